// The lines around each interstitial site: axes from the site to the corners of
// its polyhedron, and the polyhedron's edges.
#include "Lattice.h"
#include "SiteTables.h"

namespace {

SiteFraction Plus(const SiteFraction& site, const SiteFraction& offset) {
    return {site.u + offset.u, site.v + offset.v, site.w + offset.w};
}

// Model position of a site-relative point in the cell at the given offset.
CPos ModelPoint(const CLattice& lattice, const CPos& cellOffset, const SiteFraction& f) {
    // The fractions are scaled by the cell edges first because the cell offset is already a
    // length; both are then converted together.
    return lattice.CellToModel(f.u * lattice.m_a + cellOffset.x, f.v * lattice.m_b + cellOffset.y,
                               f.w * lattice.m_c + cellOffset.z);
}

} // namespace

// Uses the site type and fill that BuildSiteAtoms stored, so that must run first when the choice
// changes. A choice without a row in the line table leaves the list empty.
void CLattice::BuildSiteAxes(int multiple) {
    ClearSiteAxes();
    const SiteSelection selection = SelectSiteLines(m_siteType, m_system, m_siteFill);
    const int corners = CornerCount(selection.kind);
    for (int cell = 0; cell < CellCount(multiple); ++cell) {
        const CPos offset = CellOffset(cell);
        for (const OrientedSite& site : selection.sites) {
            auto corner = [&](int i) {
                return ModelPoint(
                    *this, offset,
                    Plus(site.pos, CornerOffset(selection.kind, i, site.orientation)));
            };
            // Relies on the corner table listing opposite corners next to each other: corners 0
            // and 1 lie at u = -1/2 and +1/2, so six corners give three lines.
            if (selection.kind == SiteKind::OctahedralCubic) {
                // Opposite corners pair up into the three straight axes through the site.
                for (int i = 0; i < corners; i += 2)
                    m_siteAxes.Append(new CLine(corner(i), corner(i + 1)));
            } else {
                // A tetrahedron has no opposite corners, and the hexagonal octahedron's are not
                // listed in pairs, so each corner gets its own line from the site.
                const CPos centre = ModelPoint(*this, offset, site.pos);
                for (int i = 0; i < corners; ++i)
                    m_siteAxes.Append(new CLine(centre, corner(i)));
            }
        }
    }
    // Same two steps in the same order as for the site atoms, so that the lines meet them.
    CentreOnBlock(multiple, m_siteAxes);
    Normalise(multiple, m_siteAxes);
}

// Adds twelve lines per octahedron and six per tetrahedron. An edge shared by neighbouring
// polyhedra is appended once for each of them.
void CLattice::BuildSiteEdges(int multiple) {
    ClearSiteEdges();
    const SiteSelection selection = SelectSiteLines(m_siteType, m_system, m_siteFill);
    const std::vector<CornerPair> edges = PolyhedronEdges(selection.kind);
    for (int cell = 0; cell < CellCount(multiple); ++cell) {
        const CPos offset = CellOffset(cell);
        for (const OrientedSite& site : selection.sites) {
            for (const CornerPair& edge : edges) {
                const SiteFraction from = CornerOffset(selection.kind, edge.from, site.orientation);
                const SiteFraction to = CornerOffset(selection.kind, edge.to, site.orientation);
                m_siteEdges.Append(new CLine(ModelPoint(*this, offset, Plus(site.pos, from)),
                                             ModelPoint(*this, offset, Plus(site.pos, to))));
            }
        }
    }
    CentreOnBlock(multiple, m_siteEdges);
    Normalise(multiple, m_siteEdges);
}
