#pragma once

#include <QImage>
#include <QString>

// Loads a JPEG picture for the Properties sheet, or gives a null image. Anything
// but a readable regular file holding a whole JPEG of sane size fails at once:
// no named pipe can block, no claimed size can exhaust memory, and a file cut
// short shows as no picture rather than half of one.
QImage LoadPicture(const QString& path);

constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;
constexpr int kMaxPictureSide = 8192;
