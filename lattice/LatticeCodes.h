#pragma once

// The structure codes, stored as plain ints in the lattice and handed around as such.

namespace LatticeSystem {
enum : int {
    None = 0,
    Cubic = 1,
    Tetragonal = 2,
    Orthorhombic = 3,
    Hexagonal = 4,
    Trigonal = 5,
    Monoclinic = 6,
    Triclinic = 7,
};
}

namespace Centering {
enum : int {
    None = 0, // no lattice points are generated
    Primitive = 1,
    BodyCentered = 2, // in the hexagonal system: the interior point of the close packing
    EndCentered = 3,  // centres of the two faces spanned by b and c
    FaceCentered = 4,
};
}

namespace SiteType {
enum : int {
    None = 0,
    Cubic = 1,
    Octahedral = 2,
    Tetrahedral = 3,
};
}

namespace SiteFill {
enum : int {
    None = 0,
    One = 1,
    FirstHalf = 2,
    SecondHalf = 3,
    All = 4,
};
}
