#include "ModelDepartures.h"

namespace {

struct Departure {
    const wchar_t* structureType;
    const char* text;
};

// The space groups named here are those of the cell as written (P1 with every
// atom), as a symmetry finder reads it; the tests check them for every row.
const Departure kDepartures[] = {
    {L"Wurtzite",
     "The model departs from the real crystal: Orbilite draws one cation per cell, in the "
     "tetrahedral hole at (1/3, 2/3, 1/8), and leaves empty the hole at (0, 0, 5/8) that the "
     "real wurtzite structure fills as well. So the cell holds one cation for every two anions, "
     "and its symmetry is P3m1 (156); the real crystal has two of each per cell, in P6_3mc "
     "(186)."},
    {L"Cadmium chloride",
     "The model departs from the real crystal: Orbilite draws the cations at the cubic cell's "
     "edge midpoints with u + v + w = 1/2 or 5/2. Repeated as a crystal, that cubic cell fills "
     "three of its four octahedral holes, (1/2, 0, 0), (0, 1/2, 0) and (0, 0, 1/2), so it holds "
     "three cations for every four anions, in Pm-3m (221). The real crystal fills every other "
     "(111) layer of octahedral holes, one cation for two anions, in a rhombohedral cell, R-3m "
     "(166), which no cubic cell repeats."},
};

} // namespace

const char* ModelDepartureOf(const std::wstring& structureType) {
    for (const Departure& d : kDepartures)
        if (structureType == d.structureType)
            return d.text;
    return nullptr;
}
