#pragma once

#include <QImage>
#include <QString>

// Writes a picture as PNG or JPEG, by the file name's ending (.png, .jpg,
// .jpeg, in any case), through a temporary file that replaces the target only
// when whole: a full disk or a folder that cannot be written leaves nothing
// half-written behind. Returns the reason for a message when it fails, else an
// empty text.
QString WritePictureFile(const QImage& image, const QString& path);

// Whether the name ends in a picture format that WritePictureFile knows.
bool IsPictureFileName(const QString& path);
// Whether the format keeps transparency (PNG does, JPEG does not).
bool PictureFileKeepsAlpha(const QString& path);
