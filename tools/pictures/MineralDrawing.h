#pragma once

#include "PictureTable.h"

#include <QImage>

// The picture of one row of the table, drawn at its size.
QImage DrawMineral(const MineralPicture& picture);
