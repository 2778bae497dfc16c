#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The font of all writing on the pictures, at a size in pixels.
QFont PictureFont(double pixelSize, bool bold = false, bool italic = false);

// Writes text centred on `centre` (horizontally) with its baseline at
// centre.y(), inside a pale halo that keeps it readable over any background.
void DrawHaloText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                  QColor colour);
