// The file texts: which name asks for which format, the formula counted in Hill
// order, the comment in every format, and numbers written the same in any locale.
// Reading the files back is for the readers of other programs (read_back.py).
#include "StructureFormats.h"
#include "Catalogue.h"
#include "CatalogueDescription.h"
#include "ChemicalFormula.h"
#include "Lattice.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>

namespace {

// Builds the single cell (multiple 0) of a catalogue row. The optional is dereferenced without a
// check, so the name must be that of a row that has a cell, as the elements and compounds do.
StructureCell CellOfRow(const wchar_t* name) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::wstring(row.name) == name) {
            CLattice lattice;
            BuildLattice(lattice, DescriptionOf(row), 0);
            return *CellOfLattice(lattice, 0);
        }
    // A misspelt name ends the test with an exception instead of a cell that belongs to another
    // row.
    throw std::runtime_error("no such row");
}

// Makes {"Na", 4} into Na1 to Na4, all at the origin, since counting needs no positions. The map
// hands the elements over alphabetically, whatever order a case lists them in.
std::vector<CellAtom> AtomsOf(const std::map<std::string, int>& counts) {
    std::vector<CellAtom> atoms;
    for (const auto& [element, count] : counts)
        for (int i = 0; i < count; ++i)
            atoms.push_back({element, element + std::to_string(i + 1), {0, 0, 0}});
    return atoms;
}

// A locale that writes 5,6278 for 5.6278, as many users' do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One byte of value 3 means groups of three digits throughout, so 1234567 would come out as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(StructureFormatsTest, TheFileNameChoosesTheFormat) {
    using F = StructureFormat;
    // The extension counts in either case, but POSCAR only in capitals and as the whole file name.
    // Folder names do not count, as in my.cif.d/POSCAR, and an extension with nothing before it,
    // as in .cif, chooses no format.
    const struct {
        const char* path;
        std::optional<StructureFormat> format;
    } cases[] = {
        {"nacl.cif", F::Cif},           {"/tmp/NaCl.CIF", F::Cif},  {"zns.xyz", F::ExtendedXyz},
        {"mg.vasp", F::Poscar},         {"POSCAR", F::Poscar},      {"runs/1/POSCAR", F::Poscar},
        {"my.cif.d/POSCAR", F::Poscar}, {"nacl.txt", std::nullopt}, {"poscar", std::nullopt},
        {"POSCAR.txt", std::nullopt},   {".cif", std::nullopt},     {"cif", std::nullopt},
        {"cif.d/nacl", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOfFileName(c.path), c.format) << c.path;
}

// In Hill order carbon comes first, then hydrogen, then the rest alphabetically; without carbon
// all are alphabetical. The counts are divided by their greatest common divisor, which is the
// number of units: C4 H12 O2 has divisor 2 and gives "C2 H6 O" with 2 units. A count of 1 is not
// written.
TEST(StructureFormatsTest, FormulaIsCountedInHillOrderPerFormulaUnit) {
    const struct {
        std::map<std::string, int> counts;
        const char* sum;
        int units;
    } cases[] = {
        {{{"Na", 4}, {"Cl", 4}}, "Cl Na", 4},
        {{{"Li", 8}, {"O", 4}}, "Li2 O", 4},
        {{{"Cd", 3}, {"Cl", 4}}, "Cd3 Cl4", 1},
        {{{"Zn", 1}, {"S", 2}}, "S2 Zn", 1},
        {{{"C", 8}}, "C", 8},
        {{{"O", 2}, {"H", 12}, {"C", 4}}, "C2 H6 O", 2},
        {{{"O", 1}, {"H", 2}}, "H2 O", 1},
        {{{"Ca", 4}, {"Cl", 4}, {"C", 4}}, "C Ca Cl", 4},
    };
    for (const auto& c : cases) {
        const ChemicalFormula formula = FormulaOf(AtomsOf(c.counts));
        EXPECT_EQ(formula.sum, c.sum);
        EXPECT_EQ(formula.formulaUnits, c.units) << c.sum;
    }
}

// Each format says that it is Orbilite's model, and the wurtzite row how it departs.
TEST(StructureFormatsTest, EveryFormatCarriesTheModelCommentAndAnyDeparture) {
    const StructureCell nacl = CellOfRow(L"Sodium chloride");
    const StructureCell wurtzite = CellOfRow(L"Zinc sulfide II");
    // Without a departure in the cell, the searches below would fail for a reason that has nothing
    // to do with the formats.
    ASSERT_FALSE(wurtzite.departure.empty());
    // Going through the list of formats brings a newly added one under this test without a change
    // here.
    for (const StructureFormatInfo& info : StructureFormats()) {
        SCOPED_TRACE(info.name);
        const std::string plain = StructureText(nacl, info.format);
        EXPECT_NE(plain.find("Sodium chloride: the model that Orbilite"), std::string::npos);
        EXPECT_EQ(plain.find("departs"), std::string::npos);
        const std::string departing = StructureText(wurtzite, info.format);
        EXPECT_NE(departing.find("The model departs from the real crystal"), std::string::npos);
        // P6_3mc is the space group of wurtzite, so the comment has to name the real structure and
        // not just say that the model differs.
        EXPECT_NE(departing.find("P6_3mc"), std::string::npos);
    }
    const std::string cif = StructureText(wurtzite, StructureFormat::Cif);
    // The block name is the row's name in lower case with underscores for spaces. The newline in
    // front makes the match start a line.
    EXPECT_NE(cif.find("\ndata_zinc_sulfide_ii\n"), std::string::npos);
    // The sum counts the model's own atoms, two S to one Zn, and not the compound's formula ZnS.
    EXPECT_NE(cif.find("_chemical_formula_sum            'S2 Zn'\n"), std::string::npos);
    // In CIF the comment is comment lines: every line before the data block starts with #.
    const std::string head = cif.substr(0, cif.find("\ndata_"));
    // Here at is the start of a line. On the last line find gives npos, and npos + 1 wraps to 0,
    // which would start the loop over for ever; the break below prevents that.
    for (std::size_t at = 0; at < head.size(); at = head.find('\n', at) + 1) {
        EXPECT_TRUE(head[at] == '#' || head[at] == '\n') << head.substr(at, 40);
        if (head.find('\n', at) == std::string::npos)
            break;
    }
}

TEST(StructureFormatsTest, NumbersAreWrittenWithAPointInAnyLocale) {
    const StructureCell nacl = CellOfRow(L"Sodium chloride");
    // These texts are made first, under the locale the test started with, as the standard to
    // compare against.
    std::map<StructureFormat, std::string> expected;
    for (const StructureFormatInfo& info : StructureFormats())
        expected[info.format] = StructureText(nacl, info.format);
    // Streams take the global locale when they are constructed, so the texts must be made again
    // after this call. The new locale owns the facet and deletes it, and the old locale is kept to
    // be put back.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::map<StructureFormat, std::string> written;
    for (const StructureFormatInfo& info : StructureFormats())
        written[info.format] = StructureText(nacl, info.format);
    // Restored before the checks, so that their messages and the tests that follow do not print
    // with a comma.
    std::locale::global(before);
    EXPECT_EQ(written, expected);
    // Equal texts could still both be wrong, so one number is checked literally; a leak of the
    // locale would write 5,6278.
    EXPECT_NE(expected[StructureFormat::Cif].find("_cell_length_a                   5.6278\n"),
              std::string::npos);
}
