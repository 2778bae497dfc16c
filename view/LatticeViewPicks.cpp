// Picking atoms with the mouse, and what the picks measure.
#include "LatticeView.h"

#include "LatticeSurface.h"
#include "PickMeasurements.h"

#include <algorithm>
#include <cmath>

namespace {

// A release this close to the press (logical pixels, across and down added)
// is a click; the hand moves a little as it clicks.
constexpr int kClickSlop = 3;
constexpr std::size_t kMostPicks = 3;
// Two places closer than this, as fractions of the cell, are one.
constexpr double kSamePlace = 1e-6;

bool SamePlace(const std::array<double, 3>& p, const std::array<double, 3>& q) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(p[i] - q[i]) > kSamePlace)
            return false;
    return true;
}

} // namespace

void CLatticeView::FollowPress(QPoint point) {
    if (m_pressStill && (point - m_pressPoint).manhattanLength() > kClickSlop)
        m_pressStill = false;
}

void CLatticeView::OnLButtonUp(unsigned /*flags*/, QPoint point) {
    FollowPress(point);
    const bool click = m_pressStill;
    m_pressStill = false;
    if (click)
        PickAt(point);
}

void CLatticeView::PickAt(QPoint point) {
    const FrameInput frame = CurrentFrame();
    const double ratio = m_surface->devicePixelRatio();
    // The middle of the pixel, in device pixels from the bottom left of the frame on show.
    const int top = frame.camera.viewport[1] + frame.camera.viewport[3];
    const QPointF window((point.x() + 0.5) * ratio, top - (point.y() + 0.5) * ratio);
    const std::optional<AtomRef> hit = PickAtom(frame, window);
    if (!hit) {
        ClearPicks();
        return;
    }
    const auto same = std::find_if(m_picks.begin(), m_picks.end(),
                                   [&](const Pick& pick) { return pick.atom == *hit; });
    if (same != m_picks.end()) {
        m_picks.erase(same);
    } else {
        if (m_picks.size() == kMostPicks)
            m_picks.clear();
        const CAtom* atom = AtomOf(m_lattice, *hit);
        m_picks.push_back({*hit, CellFractionsOf(m_lattice, m_multipleCells, atom->m_pos)});
    }
    PicksChanged();
    Redraw();
}

void CLatticeView::ClearPicks() {
    if (m_picks.empty())
        return;
    DropPicks();
    Redraw();
}

void CLatticeView::DropPicks() {
    if (m_picks.empty())
        return;
    m_picks.clear();
    PicksChanged();
}

// Each atom again at its place among the new lists; a pick whose place holds no
// atom of its kind any more voids the whole measurement.
void CLatticeView::RefindPicks() {
    for (Pick& pick : m_picks) {
        const AtomList& list =
            pick.atom.list == AtomRef::Lattice ? m_lattice.m_latticeAtoms : m_lattice.m_siteAtoms;
        int index = 0, found = -1;
        for (const CAtom* atom : list) {
            if (SamePlace(CellFractionsOf(m_lattice, m_multipleCells, atom->m_pos),
                          pick.fractions)) {
                found = index;
                break;
            }
            ++index;
        }
        pick.atom.index = found;
        if (found < 0 || !AtomOf(m_lattice, pick.atom)) {
            DropPicks();
            return;
        }
    }
    if (!m_picks.empty())
        PicksChanged(); // the same atoms, and the same texts
}

std::vector<AtomRef> CLatticeView::Picks() const {
    std::vector<AtomRef> atoms;
    for (const Pick& pick : m_picks)
        atoms.push_back(pick.atom);
    return atoms;
}

QString CLatticeView::MeasurementStatus() const {
    return StatusTextOf(MeasurePicks(m_lattice, m_multipleCells, Picks()));
}

QString CLatticeView::MeasurementText() const {
    return ClipboardTextOf(MeasurePicks(m_lattice, m_multipleCells, Picks()), m_lattice,
                           m_multipleCells);
}

void CLatticeView::PicksChanged() {
    if (m_measurementHook)
        m_measurementHook(MeasurementStatus());
}
