#pragma once

// What the long-running tests measure of the process and of the view.
class CLatticeView;

// Resident memory of this process now, in KiB (VmRSS), or -1.
long ResidentKiB();

// Heap memory in use by malloc now, in KiB (mallinfo2).
long HeapInUseKiB();

// The turn about the screen's y axis held in the view's accumulated rotation,
// in degrees; while the spin runs it is the only turn added.
double YAngle(const CLatticeView& view);

// How far the view's accumulated rotation is from a pure rotation: the largest
// deviation of R^T R from the identity.
double RotationDrift(const CLatticeView& view);
