#pragma once

#include <QRectF>
#include <QSize>

// The part of a picture of this size that the Properties sheet shows, less a
// margin so that it also holds at somewhat smaller font sizes: the middle of a
// picture wider than the box, the top of one only taller than it.
QRectF ShownPart(QSize picture);
