#pragma once

#include <QString>

// Draws every picture and saves it as JPEG in `folder`, which is made if need
// be. Returns an empty string on success, else what went wrong; a picture is
// either saved whole or not at all.
QString WritePictures(const QString& folder);
