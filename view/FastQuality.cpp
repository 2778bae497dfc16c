#include "FastQuality.h"

#include <algorithm>

namespace {

using Outlines = FastQuality::Outlines;

// Step 5, the default, fades only the outlines against the background, which
// costs the one pass little; the second pass of steps 6 to 10 costs about half
// a frame more on a software renderer. The help describes each step
// (resources/help/index.html, Preferences).
// clang-format off
const FastQuality kSteps[10] = {
    {Outlines::Hard,           0.0f,  false}, // 1
    {Outlines::OverBackground, 0.4f,  false}, // 2
    {Outlines::OverBackground, 0.6f,  false}, // 3
    {Outlines::OverBackground, 0.8f,  false}, // 4
    {Outlines::OverBackground, 1.0f,  false}, // 5
    {Outlines::All,            1.0f,  true},  // 6
    {Outlines::All,            1.25f, true},  // 7
    {Outlines::All,            1.5f,  true},  // 8
    {Outlines::All,            1.75f, true},  // 9
    {Outlines::All,            2.0f,  true},  // 10
};
// clang-format on

} // namespace

FastQuality FastQualityOf(int quality) {
    return kSteps[std::clamp(quality, 1, 10) - 1];
}
