#pragma once

// The atoms of a view's scene as a test finds and clicks them: by their place
// in the cell, and where the view's last frame drew them, worked out here with
// GLU from the frame's camera, apart from the view's own picking.
#include "AtomPick.h"

#include <QPointF>

#include <array>

class CLattice;
class CLatticeView;

// The atom of a list whose centre is at these fractions of the first cell
// (the block's cells go on to 2); index -1 where there is none.
AtomRef AtomAtPlace(const CLattice& lattice, int multiple, AtomRef::List list,
                    const std::array<double, 3>& fractions);

// Where the view's last frame drew the atom's centre, in logical pixels of the
// view from its top left.
QPointF DrawnCentre(const CLatticeView& view, AtomRef atom);

// The radius of the atom's outline in the last frame, in logical pixels.
double DrawnOutline(const CLatticeView& view, AtomRef atom);

// The radius of the atom's outline in the last frame, in logical pixels.
double DrawnOutline(const CLatticeView& view, AtomRef atom);

// Whether the atom's centre shows in the last frame: no sphere in front of it
// covers that point, with a few pixels to spare.
bool CentreInSight(const CLatticeView& view, AtomRef atom);
