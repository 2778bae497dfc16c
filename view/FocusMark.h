#pragma once

#include <QColor>
#include <QSize>

class QPainter;

// The mark of the keyboard focus on the 3D view: a frame kFocusMarkWidth logical
// pixels wide along the edges of the view's window, in the palette's highlight
// colour. Only the window's own frames carry it, never a grab or a picture.
constexpr int kFocusMarkWidth = 2;

// Paints the frame over a picture of `size` logical pixels.
void PaintFocusMark(QPainter& painter, QSize size, QColor colour);
