#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// Opens documents and links with the desktop's opener (xdg-open), which hands
// them to the user's browser or mail program, and tells the caller when that
// fails: the opener is missing or cannot start, or it ends with a failure status
// because nothing on the desktop takes the link.
namespace desktop_launcher {

// Starts opening url. onFailure runs later on this thread if opening fails,
// unless context has been destroyed by then.
void Open(const QUrl& url, QObject* context, std::function<void()> onFailure);

// The opener's program: xdg-open as found on PATH (empty when there is none),
// unless SetOpener named another.
QString Opener();
// Names the opener's program; an empty name goes back to xdg-open on PATH.
void SetOpener(const QString& program);

} // namespace desktop_launcher
