#pragma once

#include <vector>

// Interstitial sites: which holes a structure shows, the corners of the
// polyhedron around each, and the polyhedron's edges. Positions and corner
// offsets are fractions of a, b and c.

struct SiteFraction {
    double u, v, w;
};

enum class SiteKind {
    None,
    OctahedralCubic, // every system but the hexagonal one
    TetrahedralCubic,
    OctahedralHexagonal,
    TetrahedralHexagonal,
};

// A site with the orientation (+1 or -1) that turns its polyhedron.
struct OrientedSite {
    SiteFraction pos;
    int orientation;
};

struct SiteSelection {
    SiteKind kind = SiteKind::None;
    std::vector<OrientedSite> sites;
};

// The sites that get an atom, per cell, in order.
SiteSelection SelectSiteAtoms(int siteType, int system, int siteFill);
// The sites that get axes and polyhedron edges, per cell, in order; with the
// fill "all" these are the first half only, except for hexagonal tetrahedral holes.
SiteSelection SelectSiteLines(int siteType, int system, int siteFill);

// Corners of the polyhedron around a site of the kind, relative to the site.
int CornerCount(SiteKind kind);
SiteFraction CornerOffset(SiteKind kind, int corner, int orientation);

// Polyhedron edges as pairs of 0-based corner numbers, in drawing order.
struct CornerPair {
    int from, to;
};
std::vector<CornerPair> PolyhedronEdges(SiteKind kind);
