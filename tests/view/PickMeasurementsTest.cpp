// What picked atoms measure, in the words of the status bar and the clipboard:
// the atom's role, element and place in the cell as simple fractions, its
// radius; the distance between two in angstrom from the structure's own cell
// (in units of a for the bare lattices); the angle at the middle one of three.
#include "PickMeasurements.h"
#include "AtomsOnScreen.h"
#include "CatalogueDescription.h"
#include "Lattice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Place {
    AtomRef::List list;
    std::array<double, 3> fractions;
};

const CatalogueRow& Row(const std::wstring& name) {
    for (const CatalogueRow& row : kCatalogue)
        if (name == row.name)
            return row;
    ADD_FAILURE() << "no row";
    return kCatalogue[0];
}

// The picks of the atoms at these places of the structure built as the menus build it.
std::vector<AtomRef> PicksAt(const CLattice& lattice, int multiple,
                             const std::vector<Place>& places) {
    std::vector<AtomRef> picks;
    for (const Place& place : places) {
        const AtomRef atom = AtomAtPlace(lattice, multiple, place.list, place.fractions);
        EXPECT_GE(atom.index, 0) << "no atom at " << place.fractions[0] << ", "
                                 << place.fractions[1] << ", " << place.fractions[2];
        picks.push_back(atom);
    }
    return picks;
}

constexpr AtomRef::List L = AtomRef::Lattice;
constexpr AtomRef::List S = AtomRef::Site;

} // namespace

TEST(PickMeasurements, StatusTextsOfOneTwoAndThreePicks) {
    const struct {
        const wchar_t* structure;
        int multiple;
        std::vector<Place> picks;
        const char* status;
    } cases[] = {
        {L"Sodium chloride", 0, {{S, {0.5, 0, 0}}}, "Na (cation) at 1/2, 0, 0, radius 0.97 \u00C5"},
        {L"Sodium chloride",
         0,
         {{L, {0, 0, 0}}, {S, {0.5, 0, 0}}},
         "Cl (anion) at 0, 0, 0 to Na (cation) at 1/2, 0, 0: 2.8139 \u00C5"},
        {L"Sodium chloride",
         0,
         {{L, {0, 0, 0}}, {S, {0.5, 0, 0}}, {L, {0.5, 0.5, 0}}},
         "Angle at Na (cation) at 1/2, 0, 0 between Cl (anion) at 0, 0, 0 and Cl (anion) at 1/2, "
         "1/2, 0: 90.00\u00B0"},
        // The block's cells give places in the first cell's frame, on to 2.
        {L"Sodium chloride", 1, {{S, {1.5, 1, 0}}}, "Na (cation) at 3/2, 1, 0, radius 0.97 \u00C5"},
        {L"Sodium chloride",
         1,
         {{S, {1.5, 1, 0}}, {L, {1.5, 1.5, 0}}},
         "Na (cation) at 3/2, 1, 0 to Cl (anion) at 3/2, 3/2, 0: 2.8139 \u00C5"},
        // sqrt(3)/2 a for a = 4.123.
        {L"Cesium chloride",
         0,
         {{L, {1, 1, 0}}, {S, {0.5, 0.5, 0.5}}},
         "Cl (anion) at 1, 1, 0 to Cs (cation) at 1/2, 1/2, 1/2: 3.5706 \u00C5"},
        {L"Zinc sulfide I",
         0,
         {{L, {0, 0, 0}}, {S, {0.25, 0.25, 0.25}}, {L, {0.5, 0.5, 0}}},
         "Angle at Zn (cation) at 1/4, 1/4, 1/4 between S (anion) at 0, 0, 0 and S (anion) at 1/2, "
         "1/2, 0: 109.47\u00B0"},
        // An element whose sites are its own atoms.
        {L"Carbon",
         0,
         {{L, {0.5, 0.5, 0}}, {S, {0.75, 0.75, 0.25}}},
         "C (lattice point) at 1/2, 1/2, 0 to C (tetrahedral site) at 3/4, 3/4, 1/4: 1.5446 "
         "\u00C5"},
        // A hexagonal cell: thirds, and the neighbour at a across the basal plane.
        {L"Magnesium",
         0,
         {{L, {1. / 3, 2. / 3, 0.5}}, {L, {0, 0, 0}}},
         "Mg (lattice point) at 1/3, 2/3, 1/2 to Mg (lattice point) at 0, 0, 0: 3.1970 \u00C5"},
        // The bare lattices have no angstrom: lengths in units of a (here 1.25, b 1).
        {L"Face-centered cubic",
         0,
         {{L, {0, 0, 0}}, {L, {0.5, 0.5, 0}}},
         "Lattice point at 0, 0, 0 to lattice point at 1/2, 1/2, 0: 0.7071 a"},
        {L"Primitive orthorhombic",
         0,
         {{L, {0, 0, 0}}, {L, {0, 1, 0}}},
         "Lattice point at 0, 0, 0 to lattice point at 0, 1, 0: 0.8000 a"},
        {L"Primitive orthorhombic", 0, {{L, {1, 1, 1}}}, "Lattice point at 1, 1, 1, radius 0.2 a"},
        // The triclinic cell is skewed every way; its corners stay whole numbers.
        {L"Primitive triclinic",
         0,
         {{L, {0, 1, 1}}, {L, {0, 0, 0}}, {L, {1, 0, 0}}},
         "Angle at lattice point at 0, 0, 0 between lattice point at 0, 1, 1 and lattice point at "
         "1, 0, 0: 103.26\u00B0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        CLattice lattice;
        BuildLattice(lattice, DescriptionOf(Row(c.structure)), c.multiple);
        const std::vector<AtomRef> picks = PicksAt(lattice, c.multiple, c.picks);
        const PickMeasurement m = MeasurePicks(lattice, c.multiple, picks);
        EXPECT_EQ(StatusTextOf(m).toStdString(), c.status);
    }
}

// The values behind the texts, to the precision the lesson asks.
TEST(PickMeasurements, DistancesAndAnglesOfTheLessons) {
    const struct {
        const wchar_t* structure;
        std::vector<Place> picks;
        double distance; // of the first two
        double angle;    // at the second of three; 0 with two
    } cases[] = {
        {L"Sodium chloride", {{L, {0, 0, 0}}, {S, {0, 0, 0.5}}}, 5.6278 / 2, 0},
        {L"Cesium chloride", {{S, {0.5, 0.5, 0.5}}, {L, {0, 1, 1}}}, 4.123 * std::sqrt(3.0) / 2, 0},
        {L"Carbon",
         {{L, {0, 0.5, 0.5}}, {S, {0.25, 0.25, 0.25}}, {L, {0.5, 0, 0.5}}},
         3.567 * std::sqrt(3.0) / 4,
         109.4712206},
        // Touching spheres of a face-centred packing: a = 2 sqrt(2) r, so a / sqrt 2 = 2 r.
        {L"Aluminum", {{L, {0, 0, 0}}, {L, {0, 0.5, 0.5}}}, 4.0862 / std::sqrt(2.0), 0},
    };
    for (const auto& c : cases) {
        CLattice lattice;
        BuildLattice(lattice, DescriptionOf(Row(c.structure)), 0);
        const PickMeasurement m = MeasurePicks(lattice, 0, PicksAt(lattice, 0, c.picks));
        ASSERT_EQ(m.atoms.size(), c.picks.size());
        EXPECT_TRUE(m.angstrom);
        EXPECT_NEAR(m.distances[0], c.distance, 1e-9);
        if (c.angle > 0) {
            EXPECT_NEAR(m.angle, c.angle, 1e-6);
        }
    }
}

TEST(PickMeasurements, TheClipboardHoldsEachAtomAndEveryValue) {
    CLattice lattice;
    BuildLattice(lattice, DescriptionOf(Row(L"Sodium chloride")), 0);
    const std::vector<AtomRef> picks =
        PicksAt(lattice, 0, {{L, {0, 0, 0}}, {S, {0.5, 0, 0}}, {L, {0.5, 0.5, 0}}});
    EXPECT_EQ(ClipboardTextOf(MeasurePicks(lattice, 0, picks), lattice, 0).toStdString(),
              "Sodium chloride, one cell; fractions of the first cell, positions in "
              "\u00E5ngstr\u00F6m\n"
              "Atom 1: Cl (anion) at 0, 0, 0 (0.0000, 0.0000, 0.0000 \u00C5), radius 1.81 \u00C5\n"
              "Atom 2: Na (cation) at 1/2, 0, 0 (2.8139, 0.0000, 0.0000 \u00C5), radius 0.97 "
              "\u00C5\n"
              "Atom 3: Cl (anion) at 1/2, 1/2, 0 (2.8139, 2.8139, 0.0000 \u00C5), radius 1.81 "
              "\u00C5\n"
              "Distance 1-2: 2.8139 \u00C5\n"
              "Distance 2-3: 2.8139 \u00C5\n"
              "Angle 1-2-3 (at atom 2): 90.00\u00B0\n");
    CLattice block;
    BuildLattice(block, DescriptionOf(Row(L"Face-centered cubic")), 1);
    EXPECT_EQ(
        ClipboardTextOf(MeasurePicks(block, 1, PicksAt(block, 1, {{L, {2, 1.5, 0.5}}})), block, 1)
            .toStdString(),
        "Face-centered cubic, block of 2 x 2 x 2 cells; fractions of the first cell, "
        "positions in units of a\n"
        "Atom 1: lattice point at 2, 3/2, 1/2 (2.0000, 1.5000, 0.5000 a), radius 0.25 a\n");
    EXPECT_TRUE(ClipboardTextOf(MeasurePicks(lattice, 0, {}), lattice, 0).isEmpty());
}

// A pick whose atom is gone (a list rebuilt shorter, sites hidden) is left out.
TEST(PickMeasurements, PicksOfAtomsThatAreGoneAreLeftOut) {
    CLattice lattice;
    BuildLattice(lattice, DescriptionOf(Row(L"Sodium chloride")), 0);
    const std::vector<AtomRef> picks = {{L, 0}, {S, 9999}, {L, -1}};
    EXPECT_EQ(MeasurePicks(lattice, 0, picks).atoms.size(), 1u);
    lattice.m_siteType = 0; // no sites drawn: no site atom can be picked or measured
    EXPECT_TRUE(MeasurePicks(lattice, 0, {{S, 0}}).atoms.empty());
    EXPECT_TRUE(StatusTextOf(MeasurePicks(lattice, 0, {})).isEmpty());
}

TEST(PickMeasurements, FractionsAreSimpleWhereTheyCanBe) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},          {-0.0, "0"},         {1, "1"},       {0.5, "1/2"},
        {1.5, "3/2"},      {0.25, "1/4"},       {0.75, "3/4"},  {1. / 3, "1/3"},
        {2. / 3, "2/3"},   {-1. / 3, "-1/3"},   {0.125, "1/8"}, {0.625, "5/8"},
        {5. / 12, "5/12"}, {0.381966, "0.382"}, {1e-9, "0"},    {0.1234567, "0.1235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FractionText(c.value).toStdString(), c.text) << c.value;
}
