// The forty-four structures of the menus. Every value is a literal of the program.
#include "Catalogue.h"

namespace {

// Short for the kind that RunCatalogueEntry sends to RunOrdinaryEntry, where the radii and site
// codes go to SetLattice exactly as the row gives them. All rows but 32792 and 32793 have this
// kind. Those two spell out their own kind, since it selects the computed radii and also the
// orientation and the planes on offer. BRAVAIS expands to this name and to E, so both have to be
// declared before the table.
constexpr EntryKind O = EntryKind::Ordinary;
// Stands in the text fields a structure has no use for. It is a real pointer and not null, so a
// reader of a row can pass any text on without a check, as SetPanelTexts does with axesText and
// angleText. Those two are filled in for the fourteen BRAVAIS rows only. A new row should use E
// for a text it lacks, since a null would reach QString::fromWCharArray unchecked.
constexpr const wchar_t* E = L""; // an empty text

// Common values of the bare Bravais lattices: illustrative axes of 1.0, 1.25
// and 1.5, lattice points of radius 0.25, no sites.
// clang-format off
#define BRAVAIS(command, entry, name, system, centering, a, b, c, alpha, beta, gamma, axes, angles) \
    {command, entry, O, name, E, L"Lattice", E, E, E, E, E, system, centering, 0, 0, 0.25, 0,          \
     a, b, c, alpha, beta, gamma, axes, angles}

} // namespace

// Rows are filled by position, so the values must follow the field order of CatalogueRow; swapping
// two neighbouring numbers still compiles. In sodium chloride, 1, 4, 2, 4 are system, centering,
// siteType and siteFill, then come the radii 1.81 and 0.97, the edges 5.6278 and the angles 90.
// Adding a row means raising kCatalogueSize too: a surplus row fails to compile, while a missing
// one leaves a zero-filled row whose null name KeyOf would dereference. The declaration in
// Catalogue.h gives this const array external linkage, so that header must stay included here.
const CatalogueRow kCatalogue[kCatalogueSize] = {
    BRAVAIS(32778, "LoadPrimitiveCubic", L"Primitive cubic", 1, 1, 1.0, 1.0, 1.0, 90, 90, 90,
      L"a = b = c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32779, "LoadBodyCenteredCubic", L"Body-centered cubic", 1, 2, 1.0, 1.0, 1.0, 90, 90, 90,
      L"a = b = c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32780, "LoadFaceCenteredCubic", L"Face-centered cubic", 1, 4, 1.0, 1.0, 1.0, 90, 90, 90,
      L"a = b = c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32781, "LoadPrimitiveTetragonal", L"Primitive tetragonal", 2, 1, 1.0, 1.0, 1.25, 90, 90,
      90, L"a = b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32782, "LoadBodyCenteredTetragonal", L"Body-centered tetragonal", 2, 2, 1.0, 1.0, 1.25,
      90, 90, 90, L"a = b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32783, "LoadPrimitiveOrthorhombic", L"Primitive orthorhombic", 3, 1, 1.25, 1.0, 1.5, 90,
      90, 90, L"a != b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32784, "LoadBodyCenteredOrthorhombic", L"Body-centered orthorhombic", 3, 2, 1.25, 1.0,
      1.5, 90, 90, 90, L"a != b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32785, "LoadEndCenteredOrthorhombic", L"End-centered orthorhombic", 3, 3, 1.25, 1.0,
      1.5, 90, 90, 90, L"a != b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32786, "LoadFaceCenteredOrthorhombic", L"Face-centered orthorhombic", 3, 4, 1.25, 1.0,
      1.5, 90, 90, 90, L"a != b != c", L"a = b = g = 90\u00B0"),
    BRAVAIS(32787, "LoadPrimitiveHexagonal", L"Primitive hexagonal", 4, 1, 1.0, 1.0, 1.25, 90, 90,
      120, L"a = b != c", L"a = b = 90\u00B0, g = 120\u00B0"),
    BRAVAIS(32788, "LoadPrimitiveTrigonal", L"Primitive trigonal", 5, 1, 1.0, 1.0, 1.0, 60, 60, 60,
      L"a = b = c", L"a = b = g = 60\u00B0"),
    BRAVAIS(32789, "LoadPrimitiveMonoclinic", L"Primitive monoclinic", 6, 1, 1.25, 1.0, 1.5, 90, 60,
      90, L"a != b != c", L"a = g = 90\u00B0, b != 90\u00B0"),
    BRAVAIS(32790, "LoadEndCenteredMonoclinic", L"End-centered monoclinic", 6, 3, 1.25, 1.0, 1.5,
      90, 60, 90, L"a != b != c", L"a = g = 90\u00B0, b != 90\u00B0"),
    BRAVAIS(32791, "LoadPrimitiveTriclinic", L"Primitive triclinic", 7, 1, 1.25, 1.0, 1.5, 60, 90,
      120, L"a != b != c", L"a != b != g"),

    // The close packings take their radii and site codes when they are loaded.
    {32792, "LoadClosePackedCubic", EntryKind::ClosePackedCubic, L"Close-packed cubic", E,
      L"Lattice", E, E, E, E, E, 1, 4, 0, 0, 0, 0, 1.0, 1.0, 1.0, 90, 90, 90, E, E},
    {32793, "LoadClosePackedHexagonal", EntryKind::ClosePackedHexagonal, L"Close-packed hexagonal",
      E, L"Lattice", E, E, E, E, E, 4, 2, 0, 0, 0, 0, 1.0, 1.0, 1.25, 90, 90, 120, E, E},

    // Elements.
    {32794, "LoadAluminum", O, L"Aluminum", L"Al", L"Lattice (Al)", E, L"Aluminum", E,
      L"Aluminum.jpg", L"Aluminum", 1, 4, 0, 0, 1.43, 0, 4.0862, 4.0862, 4.0862, 90, 90, 90, E, E},
    {32795, "LoadCarbon", O, L"Carbon", L"C", L"Lattice (C)", L"Site (C)", L"Carbon", L"Diamond",
      L"Diamond.jpg", L"Diamond", 1, 4, 3, 2, 0.77, 0.77, 3.567, 3.567, 3.567, 90, 90, 90, E, E},
    {32796, "LoadCopper", O, L"Copper", L"Cu", L"Lattice (Cu)", E, L"Copper", E, L"Copper.jpg",
      L"Copper", 1, 4, 0, 0, 1.28, 0, 3.615, 3.615, 3.615, 90, 90, 90, E, E},
    {32797, "LoadGold", O, L"Gold", L"Au", L"Lattice (Au)", E, L"Gold", E, L"Gold.jpg", L"Gold", 1,
      4, 0, 0, 1.44, 0, 4.0786, 4.0786, 4.0786, 90, 90, 90, E, E},
    {32798, "LoadIron", O, L"Iron", L"Fe", L"Lattice (Fe)", E, L"Contained in pyrite", E,
      L"Pyrite.jpg", L"Pyrite", 1, 2, 0, 0, 1.24, 0, 2.8664, 2.8664, 2.8664, 90, 90, 90, E, E},
    {32799, "LoadMagnesium", O, L"Magnesium", L"Mg", L"Lattice (Mg)", E, L"Contained in talc", E,
      L"Talc.jpg", L"Talc", 4, 2, 0, 0, 1.6, 0, 3.2094, 3.2094, 5.2105, 90, 90, 120, E, E},
    {32800, "LoadPlatinum", O, L"Platinum", L"Pt", L"Lattice (Pt)", E, L"Platinum", E, E, E, 1, 4,
      0, 0, 1.39, 0, 3.9231, 3.9231, 3.9231, 90, 90, 90, E, E},
    {32801, "LoadSilicon", O, L"Silicon", L"Si", L"Lattice (Si)", L"Site (Si)", L"Silicon",
      L"Diamond", L"Silicon.jpg", L"Silicon", 1, 4, 3, 2, 1.18, 1.18, 5.4305, 5.4305, 5.4305, 90,
      90, 90, E, E},
    {32802, "LoadSodium", O, L"Sodium", L"Na", L"Lattice (Na)", E, L"Sodium", E, E, E, 1, 2, 0, 0,
      1.86, 0, 4.2906, 4.2906, 4.2906, 90, 90, 90, E, E},
    {32803, "LoadTungsten", O, L"Tungsten", L"W", L"Lattice (W)", E, L"Contained in huebnerite", E,
      L"Huebnerite.jpg", L"Huebnerite", 1, 2, 0, 0, 1.37, 0, 3.1647, 3.1647, 3.1647, 90, 90, 90, E,
      E},

    // Compounds: the metal is the "Cation" and the non-metal the "Anion", wherever
    // each sits (in the fluorites the metal is on the lattice points).
    {32804, "LoadBariumChloride", O, L"Barium chloride", L"BaCl2", L"Cation (Ba)", L"Anion (Cl)", E,
      L"Fluorite", E, E, 1, 4, 3, 4, 1.34, 1.81, 7.34, 7.34, 7.34, 90, 90, 90, E, E},
    {32805, "LoadBerylliumOxide", O, L"Beryllium oxide", L"BeO", L"Anion (O)", L"Cation (Be)", E,
      L"Wurtzite", E, E, 4, 2, 3, 2, 1.4, 0.35, 2.698, 2.698, 4.38, 90, 90, 120, E, E},
    {32806, "LoadCadmiumChloride", O, L"Cadmium chloride", L"CdCl2", L"Anion (Cl)", L"Cation (Cd)",
      E, L"Cadmium chloride", E, E, 1, 4, 2, 2, 1.81, 0.97, 5.6278, 5.6278, 5.6278, 90, 90, 90, E,
      E},
    {32807, "LoadCadmiumIodide", O, L"Cadmium iodide", L"CdI2", L"Anion (I)", L"Cation (Cd)", E,
      L"Cadmium iodide", E, E, 4, 2, 2, 2, 2.2, 0.97, 4.24, 4.24, 6.84, 90, 90, 120, E, E},
    {32808, "LoadCadmiumSelenide", O, L"Cadmium selenide", L"CdSe", L"Anion (Se)", L"Cation (Cd)",
      E, L"Zinc blende", E, E, 1, 4, 3, 2, 1.91, 0.97, 6.077, 6.077, 6.077, 90, 90, 90, E, E},
    {32809, "LoadCalciumFluoride", O, L"Calcium fluoride", L"CaF2", L"Cation (Ca)", L"Anion (F)",
      L"Fluorite", L"Fluorite", L"Fluorite.jpg", L"Fluorite", 1, 4, 3, 4, 0.99, 1.36, 5.463, 5.463,
      5.463, 90, 90, 90, E, E},
    {32810, "LoadCesiumChloride", O, L"Cesium chloride", L"CsCl", L"Anion (Cl)", L"Cation (Cs)", E,
      L"Cesium chloride", E, E, 1, 1, 1, 1, 1.81, 1.67, 4.123, 4.123, 4.123, 90, 90, 90, E, E},
    {32811, "LoadCesiumIodide", O, L"Cesium iodide", L"CsI", L"Anion (I)", L"Cation (Cs)", E,
      L"Cesium chloride", E, E, 1, 1, 1, 1, 2.2, 1.67, 4.5667, 4.5667, 4.5667, 90, 90, 90, E, E},
    {32812, "LoadCobaltSelenide", O, L"Cobalt selenide", L"CoSe", L"Anion (Se)", L"Cation (Co)", E,
      L"Nickel arsenide", E, E, 4, 2, 2, 4, 1.91, 0.72, 3.6294, 3.6294, 5.3006, 90, 90, 120, E, E},
    {32813, "LoadLithiumOxide", O, L"Lithium oxide", L"Li2O", L"Anion (O)", L"Cation (Li)", E,
      L"Antifluorite", E, E, 1, 4, 3, 4, 1.4, 0.68, 4.619, 4.619, 4.619, 90, 90, 90, E, E},
    {32814, "LoadMagnesiumChloride", O, L"Magnesium chloride", L"MgCl2", L"Anion (Cl)",
      L"Cation (Mg)", E, L"Cadmium chloride", E, E, 1, 4, 2, 2, 1.81, 0.66, 5.6278, 5.6278, 5.6278,
      90, 90, 90, E, E},
    {32815, "LoadNickelArsenide", O, L"Nickel arsenide", L"NiAs", L"Anion (As)", L"Cation (Ni)",
      L"Niccolite", L"Nickel arsenide", L"NickelArsenide.jpg", L"Nickel Arsenide", 4, 2, 2, 4, 1.74,
      0.77, 3.602, 3.602, 5.009, 90, 90, 120, E, E},
    {32816, "LoadPotassiumBromide", O, L"Potassium bromide", L"KBr", L"Anion (Br)", L"Cation (K)",
      E, L"Sodium chloride", E, E, 1, 4, 2, 4, 1.96, 1.33, 6.6, 6.6, 6.6, 90, 90, 90, E, E},
    {32817, "LoadPotassiumSulfide", O, L"Potassium sulfide", L"K2S", L"Anion (S)", L"Cation (K)", E,
      L"Antifluorite", E, E, 1, 4, 3, 4, 1.84, 1.33, 7.391, 7.391, 7.391, 90, 90, 90, E, E},
    {32818, "LoadSodiumChloride", O, L"Sodium chloride", L"NaCl", L"Anion (Cl)", L"Cation (Na)",
      L"Halite", L"Sodium chloride", L"Halite.jpg", L"Halite", 1, 4, 2, 4, 1.81, 0.97, 5.6278,
      5.6278, 5.6278, 90, 90, 90, E, E},
    {32819, "LoadVanadiumBromide", O, L"Vanadium bromide", L"VBr2", L"Anion (Br)", L"Cation (V)", E,
      L"Cadmium iodide", E, E, 4, 2, 2, 2, 1.96, 0.88, 3.768, 3.768, 6.18, 90, 90, 120, E, E},
    {32820, "LoadZincSulfideI", O, L"Zinc sulfide I", L"ZnS", L"Anion (S)", L"Cation (Zn)",
      L"Sphalerite", L"Zinc blende", L"RedSphalente.jpg", L"Red Sphalerite", 1, 4, 3, 2, 1.84, 0.74,
      5.4093, 5.4093, 5.4093, 90, 90, 90, E, E},
    {32821, "LoadZincSulfideII", O, L"Zinc sulfide II", L"ZnS", L"Anion (S)", L"Cation (Zn)",
      L"Wurtzite", L"Wurtzite", L"ZincSulfide.jpg", L"Zinc Sulfide", 4, 2, 3, 2, 1.84, 0.74, 3.823,
      3.823, 6.2565, 90, 90, 120, E, E},

    // clang-format on
};

// Walks the table from the top and returns the first row with this command. Commands are unique,
// so the first match is the only one; a duplicate added later would never be reached. Command
// 32818, for example, is found at index 40, after 41 comparisons. The result points into
// kCatalogue itself, so it stays valid for the whole run, the caller must not delete it, and two
// lookups of one command give the same address.
const CatalogueRow* FindCatalogueRow(int command) {
    // The loop variable has to be a reference: with a copy, &row would be the address of a local
    // that is gone once the function returns. Comparing the stored command, instead of indexing
    // with command - 32778, keeps the lookup right even if rows are reordered or the numbers get
    // gaps. With 44 rows the scan costs next to nothing.
    for (const CatalogueRow& row : kCatalogue)
        if (row.command == command)
            return &row;
    // Reached after all rows have been compared, for example with 32777 or 32822, the numbers just
    // outside the table. Null is the ordinary answer for a command that is not a structure, so a
    // caller has to test for it before dereferencing, as Run does in the view's catalogue entries.
    return nullptr;
}
