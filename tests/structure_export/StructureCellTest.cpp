// The cell that an export writes, from the lattice as the view builds it: which
// rows have one, the atoms brought back to fractions of the cell, copies merged,
// labels, and the comment on the models that are not the real crystal.
#include "StructureCell.h"
#include "Catalogue.h"
#include "CatalogueDescription.h"
#include "ElementLabel.h"
#include "Lattice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The elements and compounds: commands 32794 (Aluminum) to 32821 (Zinc sulfide II).
bool IsElementOrCompound(const CatalogueRow& row) {
    return row.command >= 32794 && row.command <= 32821;
}

std::optional<StructureCell> CellOfRow(const CatalogueRow& row, int multiple) {
    CLattice lattice;
    BuildLattice(lattice, DescriptionOf(row), multiple);
    return CellOfLattice(lattice, multiple);
}

const CatalogueRow& RowNamed(const wchar_t* name) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::wstring(row.name) == name)
            return row;
    throw std::runtime_error("no such row");
}

double PeriodicDistance(const StructureCell& cell, const CellAtom& p, const CellAtom& q) {
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = p.fract[i] - q.fract[i] - std::round(p.fract[i] - q.fract[i]);
    double x[3];
    CartesianOf(cell, d, x);
    return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
}

// The counts of each element in a formula such as "BaCl2" or "Li2O".
std::map<std::string, int> CountsOfFormula(const std::wstring& formula) {
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < formula.size();) {
        std::string element(1, char(formula[i++]));
        while (i < formula.size() && std::islower(formula[i]))
            element += char(formula[i++]);
        int n = 0;
        while (i < formula.size() && std::isdigit(formula[i]))
            n = n * 10 + (formula[i++] - L'0');
        counts[element] += n ? n : 1;
    }
    return counts;
}

} // namespace

TEST(StructureCellTest, ElementsComeFromTheTextInParentheses) {
    const struct {
        const wchar_t* label;
        const char* element;
    } cases[] = {
        {L"Anion (Cl)", "Cl"},
        {L"Cation (Na)", "Na"},
        {L"Lattice (Al)", "Al"},
        {L"Site (Si)", "Si"},
        {L"Cation (K)", "K"},
        {L"Lattice", ""},
        {L"", ""},
        {L"Anion (cl)", ""},
        {L"Anion (Chlorine)", ""},
        {L"Anion (Cl", ""},
        {L"Anion ()", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementOfLabel(c.label), c.element) << "expected '" << c.element << "'";
}

// Every element and compound has a cell, in one cell and in the block alike;
// the bare lattices and the close packings name no element and have none.
TEST(StructureCellTest, ElementsAndCompoundsAloneHaveACellTheSameInTheBlock) {
    int cells = 0;
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.entry);
        const std::optional<StructureCell> one = CellOfRow(row, 0);
        const std::optional<StructureCell> block = CellOfRow(row, 1);
        ASSERT_EQ(one.has_value(), IsElementOrCompound(row));
        ASSERT_EQ(block.has_value(), IsElementOrCompound(row));
        if (!one)
            continue;
        ++cells;
        EXPECT_EQ(one->a, row.a);
        EXPECT_EQ(one->c, row.c);
        EXPECT_EQ(one->gamma, row.gamma);
        ASSERT_EQ(one->atoms.size(), block->atoms.size());
        for (std::size_t i = 0; i < one->atoms.size(); ++i) {
            EXPECT_EQ(one->atoms[i].label, block->atoms[i].label);
            EXPECT_LT(PeriodicDistance(*one, one->atoms[i], block->atoms[i]), 1e-9);
        }
    }
    EXPECT_EQ(cells, 28);
}

// Fractions in [0, 1), no atom twice, labels of their own numbered per element,
// and the element of each from the row's labels.
TEST(StructureCellTest, AtomsAreInTheCellOnceWithLabelsOfTheirOwn) {
    for (const CatalogueRow& row : kCatalogue) {
        if (!IsElementOrCompound(row))
            continue;
        SCOPED_TRACE(row.entry);
        const StructureCell cell = *CellOfRow(row, 0);
        const std::set<std::string> elements = {ElementOfLabel(row.latticeLabel),
                                                ElementOfLabel(row.siteLabel)};
        std::set<std::string> labels;
        std::map<std::string, int> numbers;
        for (std::size_t i = 0; i < cell.atoms.size(); ++i) {
            const CellAtom& atom = cell.atoms[i];
            for (double f : atom.fract) {
                EXPECT_GE(f, 0.0);
                EXPECT_LT(f, 1.0);
            }
            EXPECT_TRUE(elements.count(atom.element)) << atom.element;
            EXPECT_EQ(atom.label, atom.element + std::to_string(++numbers[atom.element]));
            EXPECT_TRUE(labels.insert(atom.label).second) << atom.label;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(PeriodicDistance(cell, atom, cell.atoms[j]), 0.5)
                    << atom.label << " " << cell.atoms[j].label;
        }
    }
}

// Where the cell lies: fractions of a few rows, square and hexagonal, written out.
TEST(StructureCellTest, ModelCoordinatesComeBackAsFractionsOfTheCell) {
    struct Site {
        const char* label;
        double u, v, w;
    };
    const struct {
        const wchar_t* name;
        std::vector<Site> sites;
    } cases[] = {
        {L"Sodium chloride",
         {{"Cl1", 0, 0, 0},
          {"Cl2", 0, .5, .5},
          {"Cl3", .5, 0, .5},
          {"Cl4", .5, .5, 0},
          {"Na1", 0, 0, .5},
          {"Na2", 0, .5, 0},
          {"Na3", .5, 0, 0},
          {"Na4", .5, .5, .5}}},
        {L"Cesium chloride", {{"Cl1", 0, 0, 0}, {"Cs1", .5, .5, .5}}},
        {L"Magnesium", {{"Mg1", 0, 0, 0}, {"Mg2", 1. / 3, 2. / 3, .5}}},
        {L"Zinc sulfide II",
         {{"S1", 0, 0, 0}, {"S2", 1. / 3, 2. / 3, .5}, {"Zn1", 1. / 3, 2. / 3, 1. / 8}}},
        {L"Nickel arsenide",
         {{"As1", 0, 0, 0},
          {"As2", 1. / 3, 2. / 3, .5},
          {"Ni1", 2. / 3, 1. / 3, .25},
          {"Ni2", 2. / 3, 1. / 3, .75}}},
        {L"Cadmium chloride",
         {{"Cl1", 0, 0, 0},
          {"Cl2", 0, .5, .5},
          {"Cl3", .5, 0, .5},
          {"Cl4", .5, .5, 0},
          {"Cd1", 0, 0, .5},
          {"Cd2", 0, .5, 0},
          {"Cd3", .5, 0, 0}}},
    };
    for (const auto& c : cases) {
        const StructureCell cell = *CellOfRow(RowNamed(c.name), 0);
        ASSERT_EQ(cell.atoms.size(), c.sites.size()) << cell.name;
        for (std::size_t i = 0; i < c.sites.size(); ++i) {
            SCOPED_TRACE(cell.name + " " + c.sites[i].label);
            EXPECT_EQ(cell.atoms[i].label, c.sites[i].label);
            EXPECT_NEAR(cell.atoms[i].fract[0], c.sites[i].u, 1e-12);
            EXPECT_NEAR(cell.atoms[i].fract[1], c.sites[i].v, 1e-12);
            EXPECT_NEAR(cell.atoms[i].fract[2], c.sites[i].w, 1e-12);
        }
    }
}

// A row whose cell does not hold its formula's proportions says why; the others
// say nothing, as they are the crystal.
TEST(StructureCellTest, ModelsThatAreNotTheCrystalSaySo) {
    std::set<std::string> departing;
    for (const CatalogueRow& row : kCatalogue) {
        if (!IsElementOrCompound(row))
            continue;
        SCOPED_TRACE(row.entry);
        const StructureCell cell = *CellOfRow(row, 0);
        std::map<std::string, int> counted;
        for (const CellAtom& atom : cell.atoms)
            ++counted[atom.element];
        const std::map<std::string, int> formula = CountsOfFormula(row.formula);
        ASSERT_EQ(counted.size(), formula.size());
        const int units = counted.begin()->second / formula.begin()->second;
        bool proportional = units > 0;
        for (const auto& [element, count] : formula)
            proportional = proportional && counted[element] == units * count;
        EXPECT_EQ(cell.departure.empty(), proportional) << cell.departure;
        if (!cell.departure.empty())
            departing.insert(cell.name);
    }
    EXPECT_EQ(departing, (std::set<std::string>{"Beryllium oxide", "Cadmium chloride",
                                                "Magnesium chloride", "Zinc sulfide II"}));
}
