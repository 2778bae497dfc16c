// The lattice and site texts, looked up from the stored codes.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

namespace {

// The text from the codes (what orbilite-scene reports) and the one the
// Properties sheet shows; null where both are the same.
struct LatticeTextCase {
    const char* name;
    int system, centering;
    const wchar_t* text;
    const wchar_t* shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name with it;
// without it a failure would show the struct as raw bytes.
void PrintTo(const LatticeTextCase& row, std::ostream* out) {
    *out << row.name;
}

class LatticeTextTest : public testing::TestWithParam<LatticeTextCase> {};

TEST_P(LatticeTextTest, NamesTheBravaisLattice) {
    // The codes go straight into the fields and no scene is built, so values outside the tables
    // can be tried as well.
    CLattice lattice;
    lattice.m_system = GetParam().system;
    lattice.m_centering = GetParam().centering;
    // A null shown text means the sheet repeats the code text, as for codes 1 and 4. Codes 4 and 2
    // differ: the sheet says "Hexagonal close-packed" while the code text stays "Body-centered
    // hexagonal".
    const std::wstring shown = GetParam().shown ? GetParam().shown : GetParam().text;
    EXPECT_EQ(lattice.GetLatticeText(), GetParam().text);
    EXPECT_EQ(lattice.GetShownLatticeText(), shown);
    EXPECT_EQ(lattice.GetLatticeText(), GetParam().text); // unchanged by asking
}

// The last four rows fix the edge cases. A centering of 0 or 12 empties the whole text even with a
// valid system, while a system of 0 or -1 drops just the second word, so "Primitive " keeps its
// trailing space.
INSTANTIATE_TEST_SUITE_P(
    Codes, LatticeTextTest,
    testing::Values(
        LatticeTextCase{"FaceCenteredCubic", 1, 4, L"Face-centered cubic", nullptr},
        LatticeTextCase{"ClosePackedHexagonal", 4, 2, L"Body-centered hexagonal",
                        L"Hexagonal close-packed"},
        LatticeTextCase{"PrimitiveHexagonal", 4, 1, L"Primitive hexagonal", nullptr},
        LatticeTextCase{"EndCenteredOrthorhombic", 3, 3, L"End-centered orthorhombic", nullptr},
        LatticeTextCase{"PrimitiveTriclinic", 7, 1, L"Primitive triclinic", nullptr},
        LatticeTextCase{"PrimitiveTrigonal", 5, 1, L"Primitive trigonal", nullptr},
        LatticeTextCase{"BodyCenteredTetragonal", 2, 2, L"Body-centered tetragonal", nullptr},
        LatticeTextCase{"EndCenteredMonoclinic", 6, 3, L"End-centered monoclinic", nullptr},
        LatticeTextCase{"NoCenteringWithSystem", 1, 0, L"", nullptr},
        LatticeTextCase{"NoSystem", 0, 1, L"Primitive ", nullptr},
        LatticeTextCase{"CenteringBeyondTable", 1, 12, L"", nullptr},
        LatticeTextCase{"NegativeSystem", -1, 1, L"Primitive ", nullptr}),
    RowNamed());

struct SiteTextCase {
    const char* name;
    int siteType, siteFill;
    const wchar_t* text;
};

void PrintTo(const SiteTextCase& row, std::ostream* out) {
    *out << row.name;
}

class SiteTextTest : public testing::TestWithParam<SiteTextCase> {};

TEST_P(SiteTextTest, NamesTheOccupiedSites) {
    CLattice lattice;
    lattice.m_siteType = GetParam().siteType;
    lattice.m_siteFill = GetParam().siteFill;
    EXPECT_EQ(lattice.GetSiteText(), GetParam().text);
}

// Fills 2 and 3 both read "Half", so the text does not tell the two halves apart. As with the
// lattice text, the first word decides: fill 0 or 5 gives an empty text, but type 0 with fill 4
// leaves "All " with its space.
INSTANTIATE_TEST_SUITE_P(
    Codes, SiteTextTest,
    testing::Values(SiteTextCase{"OneCubic", 1, 1, L"One cubic"},
                    SiteTextCase{"FirstHalfTetrahedral", 3, 2, L"Half tetrahedral"},
                    SiteTextCase{"SecondHalfOctahedral", 2, 3, L"Half octahedral"},
                    SiteTextCase{"AllOctahedral", 2, 4, L"All octahedral"},
                    SiteTextCase{"AllTetrahedral", 3, 4, L"All tetrahedral"},
                    SiteTextCase{"NoFill", 2, 0, L""},
                    SiteTextCase{"NoTypeWithFill", 0, 4, L"All "},
                    SiteTextCase{"FillBeyondTable", 2, 5, L""}),
    RowNamed());

// The constructor's defaults must already give a valid lattice text, with no build and no codes
// set.
TEST(ClassificationTextsTest, NewLatticeReadsAsPrimitiveCubicWithoutSites) {
    CLattice lattice;
    EXPECT_EQ(lattice.GetLatticeText(), L"Primitive cubic");
    EXPECT_EQ(lattice.GetSiteText(), L"");
}

} // namespace
