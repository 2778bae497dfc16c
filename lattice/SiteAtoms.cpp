// One atom on every shown interstitial site of each cell.
#include "Lattice.h"
#include "LatticeCodes.h"
#include "SiteTables.h"

void CLattice::BuildSiteAtoms(int siteType, int siteFill, int multiple) {
    ClearSiteAtoms();
    m_siteType = siteType;
    m_siteFill = siteFill;
    if (siteType == SiteType::None)
        return;

    // Sites on shared faces, edges and corners are stored once per cell.
    const SiteSelection selection = SelectSiteAtoms(m_siteType, m_system, m_siteFill);
    for (int cell = 0; cell < CellCount(multiple); ++cell) {
        const CPos offset = CellOffset(cell);
        for (const OrientedSite& site : selection.sites)
            m_siteAtoms.Append(
                new CAtom(CellToModel(site.pos.u * m_a + offset.x, site.pos.v * m_b + offset.y,
                                      site.pos.w * m_c + offset.z)));
    }
    CentreOnBlock(multiple, m_siteAtoms);
    Normalise(multiple, m_siteAtoms);
}
