/*
 * Finds which atoms show their middle to the viewer and writes their symbols over the frame. Each
 * atom's centre is projected to the window, and that window point is then picked again: only an
 * atom that the pick returns gets a label. Painting takes this list and turns its bottom-up
 * positions into the painter's top-down ones.
 */
#include "AtomLabelOverlay.h"

#include "AtomPick.h"
#include "AtomRole.h"
#include "FrameInput.h"
#include "OverlayStyle.h"

#include <QPainter>

namespace {

constexpr double kTextSize = 12; // logical pixels

// The material an atom is drawn with, as the renderers choose it.
int MaterialOf(const CAtom& atom, AtomRef::List list) {
    if (list == AtomRef::Site)
        return kSiteAtomMaterial;
    // Planes count from 1: m_plane 3 gives kPlane1Material + 2. With m_planeLayer 0 the atom takes
    // the lattice material, whatever m_plane holds.
    return atom.m_planeLayer != 0 ? kPlane1Material + atom.m_plane - 1 : kLatticeAtomMaterial;
}

} // namespace

std::vector<AtomLabel> VisibleAtomLabels(const FrameInput& frame) {
    std::vector<AtomLabel> labels;
    const CLattice& lattice = frame.lattice;
    for (const AtomRef::List list : {AtomRef::Lattice, AtomRef::Site}) {
        if (list == AtomRef::Site && lattice.m_siteType == 0)
            continue; // no sites are drawn
        const QString text =
            (list == AtomRef::Lattice ? LatticeAtomRole(lattice) : SiteAtomRole(lattice)).Symbol();
        int index = 0;
        for (const CAtom* atom :
             list == AtomRef::Lattice ? lattice.m_latticeAtoms : lattice.m_siteAtoms) {
            // The index advances before any skip, so it stays the atom's place in the list, which
            // is how PickAtom numbers atoms.
            const AtomRef self{list, index++};
            const auto centre =
                ProjectToWindow(frame.camera, atom->m_pos.x, atom->m_pos.y, atom->m_pos.z);
            if (!centre)
                continue;
            // The first atom on the line of sight through the centre is the one seen there.
            const auto seen = PickAtom(frame, centre->at);
            if (seen && *seen == self)
                labels.push_back({text, centre->at, MaterialOf(*atom, list)});
        }
    }
    return labels;
}

void PaintAtomLabels(QPainter& painter, const FrameInput& frame, int frameHeight, double unit) {
    const std::vector<AtomLabel> labels = VisibleAtomLabels(frame);
    if (labels.empty())
        return;
    painter.save();
    painter.setFont(OverlayFont(kTextSize, unit, true));
    const double half = 2 * kTextSize * unit;
    for (const AtomLabel& label : labels) {
        // In a frame 600 high, a label 100 from the bottom is drawn at 600 - 100 = 500 from the
        // top.
        const QPointF at(label.at.x(), frameHeight - label.at.y());
        painter.setPen(TextColourOn(ColourOf(frame.materials[label.material])));
        painter.drawText(QRectF(at - QPointF(half, half), QSizeF(2 * half, 2 * half)),
                         Qt::AlignCenter, label.text);
    }
    painter.restore();
}
