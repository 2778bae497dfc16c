#include "FocusMark.h"

#include <QPainter>

#include <algorithm>

void PaintFocusMark(QPainter& painter, QSize size, QColor colour) {
    const int w = size.width(), h = size.height();
    const int t = std::min({kFocusMarkWidth, w, h});
    // Four bands, so that the picture inside is left as it was.
    painter.fillRect(0, 0, w, t, colour);
    painter.fillRect(0, h - t, w, t, colour);
    painter.fillRect(0, t, t, h - 2 * t, colour);
    painter.fillRect(w - t, t, t, h - 2 * t, colour);
}
