#pragma once

#include "MillerPlane.h"

#include <QString>

// The plane's indices as the legend and the controls write them: "(1 1 1)", and on
// hexagonal axes the four-index form "(1 0 -1 2)" with i = -(h + k). Negative
// indices take the minus sign U+2212, which reads better than a hyphen.
QString MillerPlaneName(const MillerIndices& indices, bool fourIndex);
