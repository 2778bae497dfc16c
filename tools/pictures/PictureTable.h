#pragma once

#include "CrystalDrawing.h"
#include "Solids.h"

#include <QColor>
#include <QSize>

#include <vector>

// One picture of a mineral or element: the file it is saved as, the name and
// formula written on it, and the crystal drawn.
struct MineralPicture {
    const char* file;
    const char* caption;
    const char* formula;
    SolidKind solid;
    QColor colour;
    Finish finish;
    QSize size;
};

const std::vector<MineralPicture>& MineralPictures();
