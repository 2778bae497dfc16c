#pragma once

#include <QImage>
#include <QSize>

// The key to the lattice parameters: a unit cell with its axes a, b, c drawn
// from the origin corner and its angles alpha (b to c), beta (a to c) and gamma
// (a to b) marked by arcs.
QImage DrawLegend(QSize size);
