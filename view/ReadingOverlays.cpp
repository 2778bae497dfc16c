/*
 * Paints the overlays that the view's flags switch on, in a fixed order so that later ones cover
 * earlier ones.
 */
#include "ReadingOverlays.h"

#include "AtomLabelOverlay.h"
#include "CellAxesOverlay.h"
#include "LatticeView.h"
#include "LegendOverlay.h"
#include "OverlayStyle.h"
#include "Overlays.h"
#include "PresentationLook.h"

#include <QPainter>

// Tests the same three flags as the painting below, so a further overlay has to be added in both.
bool HasReadingOverlays(const CLatticeView& view) {
    return view.m_showLegend || view.m_showCellAxes || view.m_showAtomLabels;
}

void PaintReadingOverlays(QPainter& painter, const CLatticeView& view,
                          const OverlayFrame& overlay) {
    // For a unit of 2, presentation mode gives the axes and legend 3, and the labels keep 2.
    const double unit = OverlayUnit(view, overlay);
    // The keys to the picture grow in presentation mode; the labels stay on their atoms' scale.
    const double keyUnit = unit * KeyOverlayScaleOf(view);
    const int height = overlay.pixels.height();
    if (view.m_showAtomLabels)
        PaintAtomLabels(painter, overlay.frame, height, unit);
    if (view.m_showCellAxes)
        PaintCellAxes(painter, overlay.frame, height, keyUnit);
    if (view.m_showLegend)
        PaintLegend(painter, overlay.frame, keyUnit);
}
