#pragma once

#include <QPointF>

#include <optional>

class CAtom;
class CLattice;
struct FrameCamera;
struct FrameInput;

// An atom of the scene as drawn: one of the lattice atoms or one of the site
// atoms, by its place in its list.
struct AtomRef {
    enum List { Lattice, Site } list;
    int index;
    bool operator==(const AtomRef& other) const {
        return list == other.list && index == other.index;
    }
};

// The atom a reference names, or null where its list has no such atom (or,
// for the sites, where none are drawn).
const CAtom* AtomOf(const CLattice& lattice, AtomRef atom);

// The radius, in model units, that the renderers give the atoms of a list in this frame.
double DrawnRadius(const FrameInput& frame, AtomRef::List list);

// The drawn atom that the ray through a point of the frame's window meets
// first: every lattice atom and every site atom on show, at its radius as
// drawn. The point is in window pixels as OpenGL counts them (device pixels
// from the bottom left). None where the ray meets no atom, or before the
// first frame gave the camera a projection.
std::optional<AtomRef> PickAtom(const FrameInput& frame, QPointF windowPoint);

// Where a model point lies in the frame's window (device pixels from the
// bottom left) and how far it is in front of the eye; nothing for a point at
// or behind the eye.
struct WindowPoint {
    QPointF at;
    double depth; // eye-space distance along the view axis, model units
};
std::optional<WindowPoint> ProjectToWindow(const FrameCamera& camera, double x, double y, double z);
