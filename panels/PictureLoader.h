#pragma once

#include <QImage>
#include <QString>

// Loads a JPEG picture for the Properties sheet, or gives a null image. Anything
// but a readable regular file holding a whole JPEG of sane size fails at once:
// no named pipe can block, no claimed size can exhaust memory, no pile of scans
// can keep the decoder busy, and a file cut short shows as no picture rather
// than half of one.
QImage LoadPicture(const QString& path);

constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;
constexpr int kMaxPictureSide = 8192;
// Real progressive JPEGs have about ten scans, each a pass over the whole picture;
// the passes over all its pixels together are capped at ten of the largest picture.
constexpr int kMaxPictureScans = 100;
constexpr qint64 kMaxPictureScanPixels = qint64(10) * kMaxPictureSide * kMaxPictureSide;
