#pragma once

#include <optional>
#include <string>
#include <vector>

class CLattice;

// One atom of the cell: its element, a label of its own, and where it is as
// fractions of a, b and c, each in [0, 1).
struct CellAtom {
    std::string element; // "Cl"
    std::string label;   // "Cl1", "Cl2", ...: numbered per element, as P1 needs
    double fract[3];
};

// The structure on show as one conventional cell, for writing to a file.
struct StructureCell {
    std::string name;            // "Sodium chloride"
    double a, b, c;              // angstrom
    double alpha, beta, gamma;   // degrees
    double vectors[3][3];        // a, b and c in Cartesian angstrom, as the view lays them
    std::vector<CellAtom> atoms; // grouped by element, lattice atoms first
    std::string departure;       // how the model departs from the real crystal, or empty
};

// The atoms that the lattice shows, brought back from model coordinates through
// its cell to fractions in [0, 1), each atom that neighbouring cells share (or,
// in the block, each copy in another cell) written once. multiple is the block
// flag that the lattice was built with. Empty when an atom shown has no element
// in its label: the bare lattices and the close packings.
std::optional<StructureCell> CellOfLattice(const CLattice& lattice, int multiple);

// Cartesian angstrom of a fractional position in the cell.
void CartesianOf(const StructureCell& cell, const double fract[3], double cartesian[3]);
