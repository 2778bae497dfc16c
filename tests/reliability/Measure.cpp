/*
 * Takes each figure afresh from the process, the allocator or the view, keeping no state.
 */
#include "Measure.h"

#include "LatticeView.h"
#include "ProcessStatus.h"
#include "RotationMatrix.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

long ResidentKiB() {
    return ProcessStatusKiB("VmRSS");
}

long HeapInUseKiB() {
    return long(mallinfo2().uordblks / 1024);
}

// The result wraps at 180 degrees, so differences need unwrapping; elements 8 and 0 holding 1 and
// 0 give 90.
double YAngle(const CLatticeView& view) {
    return std::atan2(view.m_rotation[8], view.m_rotation[0]) * 180 / 3.141592653589793;
}

double RotationDrift(const CLatticeView& view) {
    return OrthonormalityError(view.m_rotation);
}
