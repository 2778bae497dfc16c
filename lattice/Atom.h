#pragma once

#include "Pos.h"

struct GLUquadric;

// A sphere at a lattice point or an interstitial site. The radius is not stored:
// all atoms of one list share one radius, which the renderer passes to Draw.
class CAtom {
public:
    explicit CAtom(const CPos& pos);
    CAtom(const CAtom&) = delete;
    CAtom& operator=(const CAtom&) = delete;
    virtual ~CAtom();

    // drawStyle is a GLU draw style (GLU_FILL or GLU_LINE). A GLU_LINE sphere uses
    // whatever line width the caller set.
    void Draw(int drawStyle, int slices, int stacks, double radius) const;

    CPos m_pos;
    int m_plane = 0;              // 0 unmarked, 1..4 the plane family, 5 two or more families
    int m_planeLayer = 0;         // 1-based layer of the last family that marked it, 0 unmarked
    bool m_onMillerPlane = false; // on the shown Miller plane's layer
    GLUquadric* m_quadric = nullptr;
};
