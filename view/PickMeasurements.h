#pragma once

#include "AtomPick.h"

#include <QString>

#include <array>
#include <vector>

class CLattice;
class CPos;

// Where a model point of the lattice lies as fractions of a, b and c, counted
// from the origin of the first cell: the block's other cells go on to 2.
// multiple is the block flag the lattice was built with.
std::array<double, 3> CellFractionsOf(const CLattice& lattice, int multiple, const CPos& model);

// What up to three picked atoms measure. Lengths are in angstrom where the
// structure is a real one (its lattice atoms name an element); the bare
// lattices and the close packings have illustrative axes, so there they are
// in units of the cell's a.
struct PickMeasurement {
    struct Atom {
        QString name; // "Na (cation)", "lattice point", "tetrahedral site"
        std::array<double, 3> fractions;
        std::array<double, 3> cartesian; // the cell's frame: a along x, origin at the first cell's
        double radius;                   // the structure's own, not as drawn
    };
    std::vector<Atom> atoms; // in the order picked; picks of atoms that are gone are left out
    bool angstrom = true;
    std::vector<double> distances; // 1 to 2, and 2 to 3
    double angle = 0;              // degrees, at the second atom, with three
};
PickMeasurement MeasurePicks(const CLattice& lattice, int multiple,
                             const std::vector<AtomRef>& picks);

// A fraction as a student writes it where it is a simple one ("1/2", "3/2",
// "0", "-1/3"), else as a decimal.
QString FractionText(double value);
// "2.8139 Å", or "0.7071 a" in units of a.
QString LengthText(const PickMeasurement& measurement, double length);
// "109.47°".
QString AngleText(double degrees);

// One line for the status bar: the atom, its place and radius; the distance
// between two; the angle at the middle one of three. Empty without picks.
QString StatusTextOf(const PickMeasurement& measurement);
// The picks and their values, a line each, for the clipboard.
QString ClipboardTextOf(const PickMeasurement& measurement, const CLattice& lattice, int multiple);
