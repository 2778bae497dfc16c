#pragma once

// Counting the pixels of a drawn frame, for the tests that check a picture by
// how much of it shows what colour.
#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace pixels {

// Whether p is within tolerance (per channel, 0..255) of c.
bool Near(QColor p, QColor c, int tolerance);
// The largest difference of p and q in one channel.
int ChannelDistance(QColor p, QColor q);

void ForEach(const QImage& image, const std::function<void(QColor)>& visit);
int Count(const QImage& image, const std::function<bool(QColor)>& wanted);
// The smallest rectangle holding every wanted pixel (empty when none is).
QRect Bounds(const QImage& image, const std::function<bool(QColor)>& wanted);
// Pixels of two frames of one size more than `levels` apart in some channel.
int CountDiffering(const QImage& a, const QImage& b, int levels);

} // namespace pixels
