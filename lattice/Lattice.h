#pragma once

#include "Atom.h"
#include "Line.h"
#include "Object.h"
#include "OwnedList.h"
#include "Pos.h"
#include "Rod.h"

#include <string>

using AtomList = OwnedList<CAtom>;
using RodList = OwnedList<CRod>;
using LineList = OwnedList<CLine>;

// The structure on show and every scene list generated from it.
//
// Each builder follows one frame: clear its lists, generate per cell (one cell or
// the block of 2 x 2 x 2 in a fixed cell order), convert cell coordinates to model
// coordinates, centre the cell or block on the origin, and scale it so that the
// longest axis is 1/2 (one cell) or the longest block edge 2/3 (block).
class CLattice : public CObject {
public:
    CLattice() = default;
    CLattice(const CLattice&) = delete;
    CLattice& operator=(const CLattice&) = delete;
    ~CLattice() override;

    // Builders, run in this order by the view (multiple: non-zero for the block).
    void BuildLatticePoints(int system, int centering, int multiple);
    void BuildEdgeRods(int multiple);
    void BuildSiteAtoms(int siteType, int siteFill, int multiple);
    void BuildSiteAxes(int multiple);
    void BuildSiteEdges(int multiple);

    // Marks the lattice-point atoms on the shown close-packed planes.
    void MarkPlanes(int multiple, const int shown[4], const int layer[4]);
    void MarkCubicPlane(int multiple, int family, int layer);
    void MarkBasalPlane(int multiple, int layer);

    // The lattice named from its codes, as orbilite-scene reports it.
    std::wstring GetLatticeText() const;
    // The lattice as the Properties sheet names it: where the codes' phrase names
    // no Bravais lattice, the structure's own name.
    std::wstring GetShownLatticeText() const;
    std::wstring GetSiteText() const;

    // Cell coordinates (lengths along a, b, c in angstrom) to Cartesian model
    // coordinates: a along +X, b in the XY plane at gamma from a.
    CPos CellToModel(double u, double v, double w) const;

    // The frame's last two steps over one builder's lists.
    template <class List> void CentreOnBlock(int multiple, List& list) const;
    template <class List> void Normalise(int multiple, List& list) const;
    CPos BlockCentre(int multiple) const;
    double NormalisationFactor(int multiple) const;

    void ClearLatticeAtoms() { m_latticeAtoms.Clear(); }
    void ClearEdgeRods();
    void ClearSiteAtoms() { m_siteAtoms.Clear(); }
    void ClearSiteAxes() { m_siteAxes.Clear(); }
    void ClearSiteEdges() { m_siteEdges.Clear(); }

    std::wstring m_name;
    std::wstring m_formula;
    std::wstring m_latticeLabel;
    std::wstring m_siteLabel;
    std::wstring m_mineral;
    std::wstring m_structure;
    std::wstring m_imageFile;
    std::wstring m_caption;
    int m_system = 1;
    int m_centering = 1;
    double m_latticeRadius = 0.0; // angstrom
    int m_siteType = 0;
    int m_siteFill = 0;
    double m_siteRadius = 1.0;              // angstrom
    double m_a = 0.0, m_b = 0.0, m_c = 0.0; // angstrom
    double m_alpha = 0.0;                   // degrees, between b and c
    double m_beta = 0.0;                    // degrees, between a and c
    double m_gamma = 0.0;                   // degrees, between a and b
    double m_scale = 1.0;                   // angstrom to model units, for radii
    AtomList m_latticeAtoms;
    RodList m_edgeRodsA;
    RodList m_edgeRodsB;
    RodList m_edgeRodsC;
    AtomList m_siteAtoms;
    LineList m_siteAxes;
    LineList m_siteEdges;

private:
    // Cell offsets of the frame: one for a single cell, eight for the block.
    int CellCount(int multiple) const { return multiple ? 8 : 1; }
    CPos CellOffset(int cell) const;
    void MarkLayer(int multiple, int family, int layer, const CPos& corner, bool cubic);
};

namespace frame_detail {
inline void Shift(CPos& p, const CPos& by) {
    p.x -= by.x;
    p.y -= by.y;
    p.z -= by.z;
}
inline void Scale(CPos& p, double f) {
    p.x *= f;
    p.y *= f;
    p.z *= f;
}
inline void Shift(CAtom& a, const CPos& by) {
    Shift(a.m_pos, by);
}
inline void Shift(CRod& r, const CPos& by) {
    Shift(r.m_pos, by);
} // the length stays
inline void Shift(CLine& l, const CPos& by) {
    Shift(l.m_from, by);
    Shift(l.m_to, by);
}
inline void Scale(CAtom& a, double f) {
    Scale(a.m_pos, f);
}
inline void Scale(CRod& r, double f) {
    Scale(r.m_pos, f);
    r.m_length *= f;
}
inline void Scale(CLine& l, double f) {
    Scale(l.m_from, f);
    Scale(l.m_to, f);
}
} // namespace frame_detail

template <class List> void CLattice::CentreOnBlock(int multiple, List& list) const {
    const CPos centre = BlockCentre(multiple);
    for (auto* object : list)
        frame_detail::Shift(*object, centre);
}

template <class List> void CLattice::Normalise(int multiple, List& list) const {
    const double f = NormalisationFactor(multiple);
    for (auto* object : list)
        frame_detail::Scale(*object, f);
}
