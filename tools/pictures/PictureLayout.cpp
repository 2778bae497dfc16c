#include "PictureLayout.h"

#include <algorithm>

namespace {

// The inside of the picture box at common font sizes, and the part of it
// relied on.
const QSize kBox(288, 238);
const QSize kSafe(262, 212);

} // namespace

QRectF ShownPart(QSize picture) {
    const double w = picture.width(), h = picture.height();
    const double sw = std::min<double>(w, kSafe.width()), sh = std::min<double>(h, kSafe.height());
    if (picture.width() > kBox.width())
        return {(w - sw) / 2, (h - sh) / 2, sw, sh};
    return {(w - sw) / 2, 0, sw, sh};
}
