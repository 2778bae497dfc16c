/*
 * Answers from constant tables which interstitial sites a cell shows and what polyhedron surrounds
 * each. SelectSiteAtoms and SelectSiteLines find one row by site type, cell family and fill, and
 * unroll its runs into a list of oriented sites. The caller passes the returned kind and each
 * site's orientation to CornerOffset, and joins the corners by the pairs from PolyhedronEdges.
 * Corner order therefore ties the offset tables, the edge lists and the axis drawing together:
 * renumbering corners in one place means changing the others.
 */
#include "SiteTables.h"

#include "LatticeCodes.h"

#include <iterator>

namespace {

// The site sets.
constexpr SiteFraction kCubeCentre[] = {{1. / 2, 1. / 2, 1. / 2}};
// Edge midpoints with u + v + w = 1/2 or 5/2.
constexpr SiteFraction kOctahedralFirstHalf[] = {
    {0, 0, 1. / 2}, {0, 1. / 2, 0}, {1. / 2, 0, 0}, {1. / 2, 1, 1}, {1, 1. / 2, 1}, {1, 1, 1. / 2},
};
// u + v + w = 3/2, the cube centre among them.
constexpr SiteFraction kOctahedralSecondHalf[] = {
    {0, 1. / 2, 1}, {0, 1, 1. / 2}, {1. / 2, 0, 1}, {1. / 2, 1. / 2, 1. / 2},
    {1. / 2, 1, 0}, {1, 0, 1. / 2}, {1, 1. / 2, 0},
};
// The first site of the first half on its own, for the fill that shows a single hole.
constexpr SiteFraction kTetrahedralOne[] = {{1. / 4, 1. / 4, 1. / 4}};
// An even number of fractions 3/4 in the first half, an odd number in the second.
constexpr SiteFraction kTetrahedralFirstHalf[] = {
    {1. / 4, 1. / 4, 1. / 4},
    {1. / 4, 3. / 4, 3. / 4},
    {3. / 4, 3. / 4, 1. / 4},
    {3. / 4, 1. / 4, 3. / 4},
};
constexpr SiteFraction kTetrahedralSecondHalf[] = {
    {1. / 4, 1. / 4, 3. / 4},
    {1. / 4, 3. / 4, 1. / 4},
    {3. / 4, 1. / 4, 1. / 4},
    {3. / 4, 3. / 4, 3. / 4},
};
// The two octahedral holes stand one above the other, mirror images in the plane w = 1/2.
constexpr SiteFraction kHexOctahedralFirst[] = {{2. / 3, 1. / 3, 1. / 4}};
constexpr SiteFraction kHexOctahedralSecond[] = {{2. / 3, 1. / 3, 3. / 4}};
// Below the inner lattice point.
constexpr SiteFraction kHexTetrahedralFirst[] = {{1. / 3, 2. / 3, 1. / 8}};
// Below the top face's corner atoms, on the four vertical edges.
constexpr SiteFraction kHexTetrahedralSecond[] = {
    {0, 0, 5. / 8}, {0, 1, 5. / 8}, {1, 0, 5. / 8}, {1, 1, 5. / 8}};

// A run of one site set with one orientation.
struct SiteRun {
    // Points into one of the static arrays above and owns nothing. In the unused entries of a row
    // it is null, with begin equal to end, so they yield no sites.
    const SiteFraction* set = nullptr;
    // Half-open range: end is one past the last site taken.
    int begin = 0, end = 0;
    int orientation = 1;
};

// Takes the whole set, its size deduced from the array, so a site added to a set needs no count
// changed here. Atom rows leave the orientation at its default because an atom has no polyhedron
// to turn.
template <int N> constexpr SiteRun Run(const SiteFraction (&set)[N], int orientation = 1) {
    return {set, 0, N, orientation};
}
// Takes part of a set; begin and end must lie within 0 to N. For the hexagonal tetrahedral sites,
// 0 to 2 gives the pair at u = 0 and 2 to 4 the pair at u = 1.
template <int N>
constexpr SiteRun Slice(const SiteFraction (&set)[N], int begin, int end, int orientation) {
    return {set, begin, end, orientation};
}

// The first three fields are the key and must be unique within a table, since the search stops at
// the first match. A false hexagonal flag stands for every other lattice system.
struct SelectionRow {
    int siteType;
    bool hexagonal;
    int siteFill;
    SiteKind kind;
    SiteRun runs[3];
};

using K = SiteKind;
constexpr int Oct = SiteType::Octahedral, Tet = SiteType::Tetrahedral;

// Atoms. Combinations not listed place nothing.
const SelectionRow kAtomRows[] = {
    {SiteType::Cubic, false, 1, K::None, {Run(kCubeCentre)}},
    {Oct, false, 1, K::OctahedralCubic, {Run(kCubeCentre)}},
    {Oct, false, 2, K::OctahedralCubic, {Run(kOctahedralFirstHalf)}},
    {Oct, false, 3, K::OctahedralCubic, {Run(kOctahedralSecondHalf)}},
    {Oct, false, 4, K::OctahedralCubic, {Run(kOctahedralFirstHalf), Run(kOctahedralSecondHalf)}},
    {Oct, true, 1, K::OctahedralHexagonal, {Run(kHexOctahedralFirst)}},
    {Oct, true, 2, K::OctahedralHexagonal, {Run(kHexOctahedralFirst)}},
    {Oct, true, 3, K::OctahedralHexagonal, {Run(kHexOctahedralSecond)}},
    {Oct, true, 4, K::OctahedralHexagonal, {Run(kHexOctahedralFirst), Run(kHexOctahedralSecond)}},
    {Tet, false, 1, K::TetrahedralCubic, {Run(kTetrahedralOne)}},
    {Tet, false, 2, K::TetrahedralCubic, {Run(kTetrahedralFirstHalf)}},
    {Tet, false, 3, K::TetrahedralCubic, {Run(kTetrahedralSecondHalf)}},
    {Tet, false, 4, K::TetrahedralCubic, {Run(kTetrahedralFirstHalf), Run(kTetrahedralSecondHalf)}},
    {Tet, true, 1, K::TetrahedralHexagonal, {Run(kHexTetrahedralFirst)}},
    {Tet, true, 2, K::TetrahedralHexagonal, {Run(kHexTetrahedralFirst)}},
    {Tet, true, 3, K::TetrahedralHexagonal, {Run(kHexTetrahedralSecond)}},
    {Tet,
     true,
     4,
     K::TetrahedralHexagonal,
     {Run(kHexTetrahedralFirst), Run(kHexTetrahedralSecond)}},
};

// Axes and edges. The fill "all" outlines the first half only, but for hexagonal
// tetrahedral holes it outlines all five sites, in order of u.
const SelectionRow kLineRows[] = {
    {Oct, false, 1, K::OctahedralCubic, {Run(kCubeCentre)}},
    {Oct, false, 2, K::OctahedralCubic, {Run(kOctahedralFirstHalf)}},
    {Oct, false, 3, K::OctahedralCubic, {Run(kOctahedralSecondHalf)}},
    {Oct, false, 4, K::OctahedralCubic, {Run(kOctahedralFirstHalf)}},
    {Tet, false, 1, K::TetrahedralCubic, {Run(kTetrahedralOne, +1)}},
    {Tet, false, 2, K::TetrahedralCubic, {Run(kTetrahedralFirstHalf, +1)}},
    {Tet, false, 3, K::TetrahedralCubic, {Run(kTetrahedralSecondHalf, -1)}},
    {Tet, false, 4, K::TetrahedralCubic, {Run(kTetrahedralFirstHalf, +1)}},
    {Oct, true, 2, K::OctahedralHexagonal, {Run(kHexOctahedralFirst, +1)}},
    {Oct, true, 3, K::OctahedralHexagonal, {Run(kHexOctahedralSecond, -1)}},
    {Oct, true, 4, K::OctahedralHexagonal, {Run(kHexOctahedralFirst, +1)}},
    {Tet, true, 1, K::TetrahedralHexagonal, {Run(kHexTetrahedralFirst, +1)}},
    {Tet, true, 2, K::TetrahedralHexagonal, {Run(kHexTetrahedralFirst, +1)}},
    {Tet, true, 3, K::TetrahedralHexagonal, {Run(kHexTetrahedralSecond, -1)}},
    {Tet,
     true,
     4,
     K::TetrahedralHexagonal,
     {Slice(kHexTetrahedralSecond, 0, 2, -1), Run(kHexTetrahedralFirst, +1),
      Slice(kHexTetrahedralSecond, 2, 4, -1)}},
};

// Without a matching row the result keeps kind None and no sites, so loops over it do nothing. For
// example, octahedral sites with fill 4 in a cubic cell give 6 + 7 = 13 sites from the atom table
// but 6 from the line table.
template <int N>
SiteSelection Select(const SelectionRow (&rows)[N], int siteType, int system, int siteFill) {
    const bool hexagonal = system == LatticeSystem::Hexagonal;
    SiteSelection selection;
    for (const SelectionRow& row : rows) {
        if (row.siteType != siteType || row.hexagonal != hexagonal || row.siteFill != siteFill)
            continue;
        selection.kind = row.kind;
        // Sites come out in the order of the runs and, within a run, in the order of the set.
        for (const SiteRun& run : row.runs)
            for (int i = run.begin; i < run.end; ++i)
                selection.sites.push_back({run.set[i], run.orientation});
        break;
    }
    return selection;
}

// Corner offsets. The orientation multiplies the components flagged in the mask:
// it reflects a cubic tetrahedron through its site, moves a hexagonal
// octahedron's outer layer from below to above, and turns a hexagonal
// tetrahedron's base triangle by 180 degrees about c.
struct CornerTable {
    // Tetrahedra fill the first four entries; count keeps callers off the rest.
    SiteFraction offsets[6];
    int count;
    bool flipU, flipV, flipW;
};

// Opposite corners must stay adjacent (0 and 1, 2 and 3, 4 and 5), because BuildSiteAxes draws
// each such pair as one line.
const CornerTable kOctahedralCubicCorners = {{{-1. / 2, 0, 0},
                                              {1. / 2, 0, 0},
                                              {0, -1. / 2, 0},
                                              {0, 1. / 2, 0},
                                              {0, 0, -1. / 2},
                                              {0, 0, 1. / 2}},
                                             6,
                                             false,
                                             false,
                                             false};
// Around the site (1/4, 1/4, 1/4) these give the cell corner (0, 0, 0) and the face centres (0,
// 1/2, 1/2), (1/2, 0, 1/2) and (1/2, 1/2, 0). With orientation -1 the site (3/4, 3/4, 3/4) reaches
// the corner (1, 1, 1) in the same way.
const CornerTable kTetrahedralCubicCorners = {{{-1. / 4, -1. / 4, -1. / 4},
                                               {-1. / 4, 1. / 4, 1. / 4},
                                               {1. / 4, -1. / 4, 1. / 4},
                                               {1. / 4, 1. / 4, -1. / 4}},
                                              4,
                                              true,
                                              true,
                                              true};
// Around the first site, at w = 1/4, three corners fall on w = 0 and three on w = 1/2. For the
// second, at w = 3/4, orientation -1 swaps the signs of w, so the outer three fall on w = 1 and
// the others stay on w = 1/2.
const CornerTable kOctahedralHexagonalCorners = {{{-2. / 3, -1. / 3, -1. / 4},
                                                  {-1. / 3, -2. / 3, 1. / 4},
                                                  {-1. / 3, 1. / 3, 1. / 4},
                                                  {1. / 3, 2. / 3, -1. / 4},
                                                  {1. / 3, -1. / 3, -1. / 4},
                                                  {2. / 3, 1. / 3, 1. / 4}},
                                                 6,
                                                 false,
                                                 false,
                                                 true};
// The third corner is the apex, straight above the site: from (1/3, 2/3, 1/8) it lies at (1/3,
// 2/3, 1/2). Its u and v are zero, so turning the base leaves it in place, and w is not flipped
// because the apex points up in both orientations.
const CornerTable kTetrahedralHexagonalCorners = {{{-1. / 3, -2. / 3, -1. / 8},
                                                   {-1. / 3, 1. / 3, -1. / 8},
                                                   {0, 0, 3. / 8},
                                                   {2. / 3, 1. / 3, -1. / 8}},
                                                  4,
                                                  true,
                                                  true,
                                                  false};

// Null for None, which has no polyhedron. A new kind needs a case here and in PolyhedronEdges.
const CornerTable* CornersOf(SiteKind kind) {
    switch (kind) {
    case SiteKind::OctahedralCubic:
        return &kOctahedralCubicCorners;
    case SiteKind::TetrahedralCubic:
        return &kTetrahedralCubicCorners;
    case SiteKind::OctahedralHexagonal:
        return &kOctahedralHexagonalCorners;
    case SiteKind::TetrahedralHexagonal:
        return &kTetrahedralHexagonalCorners;
    case SiteKind::None:
        break;
    }
    return nullptr;
}

// Edges, 1-based as the corners are numbered above. Every octahedron gets the
// twelve pairs of corners that are not opposite, every tetrahedron all six pairs
// (base triangle first).
constexpr CornerPair kOctahedralCubicEdges[] = {
    {1, 3}, {1, 4}, {1, 5}, {5, 3}, {5, 4}, {5, 2}, {6, 1}, {6, 3}, {6, 4}, {2, 3}, {2, 4}, {2, 6},
};
// The opposite pairs left out here are 1-6, 2-4 and 3-5, against 1-2, 3-4 and 5-6 in the cubic
// list, so the two lists are not interchangeable.
constexpr CornerPair kOctahedralHexagonalEdges[] = {
    {1, 2}, {2, 3}, {1, 3}, {6, 3}, {6, 2}, {6, 5}, {2, 5}, {1, 5}, {3, 4}, {1, 4}, {4, 5}, {4, 6},
};
// One list serves both tetrahedra, since every corner is joined to every other.
constexpr CornerPair kTetrahedralEdges[] = {{1, 2}, {2, 4}, {4, 1}, {1, 3}, {2, 3}, {4, 3}};

// Shifts the numbers to index CornerTable::offsets directly: {1, 3} becomes {0, 2}.
template <int N> std::vector<CornerPair> ZeroBased(const CornerPair (&edges)[N]) {
    std::vector<CornerPair> pairs;
    for (const CornerPair& e : edges)
        pairs.push_back({e.from - 1, e.to - 1});
    return pairs;
}

} // namespace

SiteSelection SelectSiteAtoms(int siteType, int system, int siteFill) {
    return Select(kAtomRows, siteType, system, siteFill);
}

// The cube-centre sites of type Cubic have no row in this table, so they get an atom but no lines.
SiteSelection SelectSiteLines(int siteType, int system, int siteFill) {
    return Select(kLineRows, siteType, system, siteFill);
}

// Zero for None, so a loop over the corners does not run.
int CornerCount(SiteKind kind) {
    const CornerTable* table = CornersOf(kind);
    return table ? table->count : 0;
}

// The kind must not be None, and corner must be from 0 to CornerCount(kind) - 1; neither is
// checked. With orientation -1, corner 0 of a hexagonal tetrahedron changes from (-1/3, -2/3,
// -1/8) to (1/3, 2/3, -1/8).
SiteFraction CornerOffset(SiteKind kind, int corner, int orientation) {
    const CornerTable& table = *CornersOf(kind);
    const SiteFraction& d = table.offsets[corner];
    return {table.flipU ? orientation * d.u : d.u, table.flipV ? orientation * d.v : d.v,
            table.flipW ? orientation * d.w : d.w};
}

// Builds a new vector on each call, so fetch it once before looping over cells. None gives an
// empty one.
std::vector<CornerPair> PolyhedronEdges(SiteKind kind) {
    switch (kind) {
    case SiteKind::OctahedralCubic:
        return ZeroBased(kOctahedralCubicEdges);
    case SiteKind::OctahedralHexagonal:
        return ZeroBased(kOctahedralHexagonalEdges);
    case SiteKind::TetrahedralCubic:
    case SiteKind::TetrahedralHexagonal:
        return ZeroBased(kTetrahedralEdges);
    case SiteKind::None:
        break;
    }
    return {};
}
