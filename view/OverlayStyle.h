#pragma once

#include <QColor>
#include <QFont>

class CLatticeView;
struct Material;
struct OverlayFrame;

// What the legend, the cell axes and the atom labels share of their look.

// Pixels of the overlay's frame for one pixel of the view as the user sees it
// on screen: the frame's scale against the view, times the screen's device
// pixels per logical pixel, so that the overlays keep their size on a scaled
// screen and grow with a picture.
double OverlayUnit(const CLatticeView& view, const OverlayFrame& overlay);

// The colour a swatch or a label shows for a material: its diffuse colour, which
// is what a lit atom shows most of.
QColor ColourOf(const Material& material);

// The program's font at a pixel size of `pixels` logical pixels, in frame pixels.
QFont OverlayFont(double pixels, double unit, bool bold = false);

// Black or white, whichever reads better on the colour.
QColor TextColourOn(QColor background);
