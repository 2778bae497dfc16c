#pragma once

#include "Description.h"
#include "Lattice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// A cell shape with its lattice codes, for building test scenes.
struct TestCell {
    const char* name;
    int system, centering;
    double a, b, c, alpha, beta, gamma;
};

inline void PrintTo(const TestCell& cell, std::ostream* out) {
    *out << cell.name;
}

// The fourteen Bravais lattices with the illustrative cells the menus offer.
extern const std::vector<TestCell> kBravaisCells;

extern const TestCell kUnitCubic;        // primitive cubic, a = b = c = 1
extern const TestCell kClosePackedCubic; // face-centred cubic, a = b = c = 1
extern const TestCell kClosePackedHex;   // hexagonal close packing, a = b = 1, c = 1.25

void Build(CLattice& lattice, const TestCell& cell, int multiple, int siteType = 0,
           int siteFill = 0);

double Distance(const CPos& p, const CPos& q);
CPos Minus(const CPos& p, const CPos& q);
bool Near(const CPos& p, const CPos& q, double tolerance = 1e-12);
// Number of distinct positions among points, merging those closer than 1e-9.
std::size_t DistinctCount(const std::vector<CPos>& points);

std::vector<CPos> Positions(const AtomList& atoms);
// Both ends of every line.
std::vector<CPos> Ends(const LineList& lines);

// Undoes centring and normalisation: the model point before the frame's last steps.
CPos Unframed(const CLattice& lattice, int multiple, const CPos& p);

std::ostream& operator<<(std::ostream& out, const CPos& p);

// Names each row of a parameter table after its name field.
struct RowNamed {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
