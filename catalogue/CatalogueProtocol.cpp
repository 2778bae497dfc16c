// What choosing a structure from the menus does, step by step.
#include "Catalogue.h"

#include "ControlView.h"
#include "LatticeView.h"
#include "ModelTexts.h"
#include "SymbolFont.h"

#include <QLabel>

#include <cmath>

namespace {

void SetLatticeFromRow(CLatticeView& view, const CatalogueRow& row, int siteType, int siteFill,
                       double latticeRadius, double siteRadius) {
    view.SetLattice(row.name, row.formula, row.latticeLabel, row.siteLabel, row.mineral,
                    row.structure, row.imageFile, row.caption, row.system, row.centering, siteType,
                    siteFill, latticeRadius, siteRadius, row.a, row.b, row.c, row.alpha, row.beta,
                    row.gamma);
}

void SetPanelTexts(CControlView* panel, const CLatticeView& view, const CatalogueRow& row) {
    if (!panel)
        return;
    panel->m_stcName->setText(CatalogueText(view.m_lattice.m_name));
    panel->m_stcAxes->SetSymbolText(QString::fromWCharArray(row.axesText));
    panel->m_stcAngles->SetSymbolText(QString::fromWCharArray(row.angleText));
}

void RunOrdinaryEntry(CLatticeView& view, const CatalogueRow& row) {
    SetLatticeFromRow(view, row, row.siteType, row.siteFill, row.latticeRadius, row.siteRadius);
    view.m_closePacked = 0;
    view.SetHomeOrientation();
    for (int& shown : view.m_planeShown)
        shown = 0; // the layers stay as the user stepped them
    view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
    view.Redraw();
    CControlView* panel = view.ControlPanel();
    SetPanelTexts(panel, view, row);
    if (panel)
        panel->UpdateClosePackedOptions(0);
    view.Redraw();
}

void RunClosePackedEntry(CLatticeView& view, const CatalogueRow& row) {
    // The sites last handed over (by a compound, or by the panel) carry over.
    if (view.m_curSiteType == 0)
        view.m_curSiteType = 3;
    if (view.m_curSiteFill == 0)
        view.m_curSiteFill = 1;
    // Touching spheres on a face-centred cube of edge 1, and the octahedral hole between them.
    const double r = std::sqrt(2.0);
    const double latticeRadius = r * 0.25;
    const double siteRadius = (1.0 - r * 0.5) * 0.5;
    SetLatticeFromRow(view, row, view.m_curSiteType, view.m_curSiteFill, latticeRadius, siteRadius);
    view.m_closePacked = 1;
    const bool cubic = row.kind == EntryKind::ClosePackedCubic;
    if (cubic)
        view.SetVertexOrientation();
    else
        view.SetEdgeOrientation();
    for (int i = 0; i < 4; ++i) {
        view.m_planeShown[i] = i == 0 ? 1 : 0;
        view.m_planeLayer[i] = 1;
    }
    CControlView* panel = view.ControlPanel();
    if (!panel)
        return;
    SetPanelTexts(panel, view, row);
    panel->m_morePlanes = cubic ? 1 : 0;
    // The panel applies its own choice of planes or sites, marks and redraws.
    panel->UpdateClosePackedOptions(1);
}

} // namespace

void RunCatalogueEntry(CLatticeView& view, const CatalogueRow& row) {
    if (row.kind == EntryKind::Ordinary)
        RunOrdinaryEntry(view, row);
    else
        RunClosePackedEntry(view, row);
}
