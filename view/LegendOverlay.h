#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
struct FrameInput;

// The legend: a key in the top left corner of the picture to the colours that
// the frame draws, each row a swatch in the colour as it is now (the scheme's,
// a plane's) and what it stands for.
struct LegendEntry {
    enum class Swatch { Sphere, Ring, Line };
    Swatch swatch;
    QColor colour;
    QString text; // "Cl, anion", "lattice point", "plane 1 (layer 2)"

    bool operator==(const LegendEntry& other) const {
        return swatch == other.swatch && colour == other.colour && text == other.text;
    }
};

// A row for each kind of object the frame draws, in the order the renderers
// draw them: the lattice atoms on no shown plane, the site atoms, the atoms of
// each shown plane's layer, those on two or more, the Miller plane with the
// atoms on its layer ("(1 1 1) plane, layer 1"), the highlight, the site axes
// and the polyhedron edges. The cell edges are the cell axes' to explain.
std::vector<LegendEntry> LegendEntries(const FrameInput& frame);

// Where the legend lies in a frame, in its pixels from the top left.
QRect LegendRect(const std::vector<LegendEntry>& entries, double unit);

// Draws the legend of the frame; unit as OverlayUnit gives it.
void PaintLegend(QPainter& painter, const FrameInput& frame, double unit);
