#pragma once

#include <QString>

#include <functional>

// The graphics set-up reports its failures in message boxes with fixed texts.
// They all go through here, so that a test can take them instead of a modal box.
void ShowGraphicsMessage(const QString& text);

using GraphicsMessageHandler = std::function<void(const QString&)>;
// Replaces the message box; an empty handler restores it. Returns the previous one.
GraphicsMessageHandler SetGraphicsMessageHandler(GraphicsMessageHandler handler);
