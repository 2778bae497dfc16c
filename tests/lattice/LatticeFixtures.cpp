/*
 * Supplies the cell shapes and helper functions shared by the lattice tests. Build turns a
 * TestCell into a full description and has BuildLattice fill the caller's lattice from it.
 * Positions and Ends then copy coordinates out in list order, and Unframed takes them back to
 * model space, where they can be compared with what CellToModel gives. Near sets the tolerance for
 * such comparisons and is also what DistinctCount merges points by.
 */
#include "LatticeFixtures.h"

#include "LatticeCodes.h"

// The row order matters: the edge rod tests pick rows 9, 10 and 11 by index, so a new row belongs
// at the end.
const std::vector<TestCell> kBravaisCells = {
    {"PrimitiveCubic", 1, 1, 1.0, 1.0, 1.0, 90, 90, 90},
    {"BodyCenteredCubic", 1, 2, 1.0, 1.0, 1.0, 90, 90, 90},
    {"FaceCenteredCubic", 1, 4, 1.0, 1.0, 1.0, 90, 90, 90},
    {"PrimitiveTetragonal", 2, 1, 1.0, 1.0, 1.25, 90, 90, 90},
    {"BodyCenteredTetragonal", 2, 2, 1.0, 1.0, 1.25, 90, 90, 90},
    {"PrimitiveOrthorhombic", 3, 1, 1.25, 1.0, 1.5, 90, 90, 90},
    {"BodyCenteredOrthorhombic", 3, 2, 1.25, 1.0, 1.5, 90, 90, 90},
    {"EndCenteredOrthorhombic", 3, 3, 1.25, 1.0, 1.5, 90, 90, 90},
    {"FaceCenteredOrthorhombic", 3, 4, 1.25, 1.0, 1.5, 90, 90, 90},
    {"PrimitiveHexagonal", 4, 1, 1.0, 1.0, 1.25, 90, 90, 120},
    {"PrimitiveTrigonal", 5, 1, 1.0, 1.0, 1.0, 60, 60, 60},
    {"PrimitiveMonoclinic", 6, 1, 1.25, 1.0, 1.5, 90, 60, 90},
    {"EndCenteredMonoclinic", 6, 3, 1.25, 1.0, 1.5, 90, 60, 90},
    {"PrimitiveTriclinic", 7, 1, 1.25, 1.0, 1.5, 60, 90, 120},
};

const TestCell kUnitCubic = {"UnitCubic", 1, 1, 1.0, 1.0, 1.0, 90, 90, 90};
const TestCell kClosePackedCubic = {"ClosePackedCubic", 1, 4, 1.0, 1.0, 1.0, 90, 90, 90};
// The codes for a body-centered hexagonal cell stand for close packing, which is not a Bravais
// lattice, so this cell is kept out of the table above.
const TestCell kClosePackedHex = {"ClosePackedHexagonal", 4, 2, 1.0, 1.0, 1.25, 90, 90, 120};

void Build(CLattice& lattice, const TestCell& cell, int multiple, int siteType, int siteFill) {
    LatticeDescription d;
    d.name = L"Test";
    d.system = cell.system;
    d.centering = cell.centering;
    d.siteType = siteType;
    d.siteFill = siteFill;
    // The radii are fixed, so tests built through here vary the cell, the site codes and the block
    // flag alone.
    d.latticeRadius = 0.25;
    d.siteRadius = 0.1;
    d.a = cell.a;
    d.b = cell.b;
    d.c = cell.c;
    d.alpha = cell.alpha;
    d.beta = cell.beta;
    d.gamma = cell.gamma;
    BuildLattice(lattice, d, multiple);
}

CPos Minus(const CPos& p, const CPos& q) {
    return CPos(p.x - q.x, p.y - q.y, p.z - q.z);
}

double Distance(const CPos& p, const CPos& q) {
    const CPos d = Minus(p, q);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

bool Near(const CPos& p, const CPos& q, double tolerance) {
    // The comparison is strict, so a tolerance of zero matches nothing, and a NaN coordinate makes
    // the result false.
    return Distance(p, q) < tolerance;
}

std::size_t DistinctCount(const std::vector<CPos>& points) {
    std::vector<CPos> distinct;
    for (const CPos& p : points) {
        bool seen = false;
        // Each point is compared with the first one kept of every group, which takes quadratic
        // time but suits these short lists.
        for (const CPos& q : distinct)
            seen = seen || Near(p, q, 1e-9);
        if (!seen)
            distinct.push_back(p);
    }
    return distinct.size();
}

std::vector<CPos> Positions(const AtomList& atoms) {
    std::vector<CPos> out;
    for (const CAtom* atom : atoms)
        out.push_back(atom->m_pos);
    return out;
}

std::vector<CPos> Ends(const LineList& lines) {
    std::vector<CPos> out;
    for (const CLine* line : lines) {
        out.push_back(line->m_from);
        out.push_back(line->m_to);
    }
    return out;
}

CPos Unframed(const CLattice& lattice, int multiple, const CPos& p) {
    // Framing maps p to (p - centre) * factor, so the division comes before the addition. In the
    // unit cube, -0.25 / 0.5 + 0.5 gives back 0. The multiple must be the one the lattice was
    // built with, or both factor and centre are wrong.
    const double f = lattice.NormalisationFactor(multiple);
    const CPos c = lattice.BlockCentre(multiple);
    return CPos(p.x / f + c.x, p.y / f + c.y, p.z / f + c.z);
}

std::ostream& operator<<(std::ostream& out, const CPos& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
