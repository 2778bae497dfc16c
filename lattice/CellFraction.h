#pragma once

// A coordinate of a table point as a fraction num/den of its axis length.
// It is evaluated as num * length / den, which keeps a/2 and 2b/3 as exact as
// those expressions are.
struct CellFraction {
    int num;
    int den;
    double Of(double length) const { return num * length / den; }
};

struct CellPoint {
    CellFraction u, v, w;
};

namespace cell_fraction {
constexpr CellFraction Z{0, 1};  // 0
constexpr CellFraction H{1, 2};  // 1/2
constexpr CellFraction O{1, 1};  // 1
constexpr CellFraction T1{1, 3}; // 1/3
constexpr CellFraction T2{2, 3}; // 2/3
} // namespace cell_fraction
