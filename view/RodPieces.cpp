#include "RodPieces.h"

#include <algorithm>
#include <cmath>

void VisibleRodPieces(const RodAxis& axis, double rodRadius, const std::vector<Ball>& balls,
                      double margin, std::vector<RodPiece>& pieces) {
    pieces.clear();
    const double d[3] = {double(axis.end[0]) - axis.start[0], double(axis.end[1]) - axis.start[1],
                         double(axis.end[2]) - axis.start[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length > 0) || !std::isfinite(length))
        return;
    // The stretches hidden by each ball: the cross-section at s lies inside
    // when its farthest point from the centre does, (s - t)^2 + (e + rho)^2 <=
    // (r - margin)^2, with t the centre's place along the axis and e its
    // distance from it.
    std::vector<RodPiece> hidden;
    for (const Ball& b : balls) {
        const double c[3] = {b.x - axis.start[0], b.y - axis.start[1], b.z - axis.start[2]};
        const double t = (c[0] * d[0] + c[1] * d[1] + c[2] * d[2]) / length;
        const double e2 = std::max(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] - t * t, 0.0);
        const double reach = b.radius - margin, across = std::sqrt(e2) + rodRadius;
        if (!(reach > across))
            continue;
        const double w = std::sqrt(reach * reach - across * across);
        if (t + w > 0 && t - w < length)
            hidden.push_back({t - w, t + w});
    }
    std::sort(hidden.begin(), hidden.end(),
              [](const RodPiece& a, const RodPiece& b) { return a.from < b.from; });
    double at = 0;
    for (const RodPiece& h : hidden) {
        if (h.from > at)
            pieces.push_back({at, std::min(h.from, length)});
        at = std::max(at, h.to);
        if (at >= length)
            return;
    }
    pieces.push_back({at, length});
}
