/*
 * Scans images row by row through QImage::pixelColor and compares colours by their widest red,
 * green or blue gap, leaving alpha out.
 */
#include "PixelCount.h"

#include <algorithm>
#include <cstdlib>

namespace pixels {

bool Near(QColor p, QColor c, int tolerance) {
    return ChannelDistance(p, c) <= tolerance;
}

int ChannelDistance(QColor p, QColor q) {
    // Channels (10, 20, 30) against (12, 15, 30) differ by 2, 5 and 0, which gives 5.
    return std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                     std::abs(p.blue() - q.blue())});
}

void ForEach(const QImage& image, const std::function<void(QColor)>& visit) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            visit(image.pixelColor(x, y));
}

int Count(const QImage& image, const std::function<bool(QColor)>& wanted) {
    int count = 0;
    ForEach(image, [&](QColor p) { count += wanted(p); });
    return count;
}

QRect Bounds(const QImage& image, const std::function<bool(QColor)>& wanted) {
    // Starts null: uniting a null QRect with the first wanted pixel gives that pixel alone, so the
    // origin is not pulled in.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountDiffering(const QImage& a, const QImage& b, int levels) {
    int differing = 0;
    // The loops take their range from a alone, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += ChannelDistance(a.pixelColor(x, y), b.pixelColor(x, y)) > levels;
    return differing;
}

} // namespace pixels
