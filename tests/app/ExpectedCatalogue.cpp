/*
 * Builds a fixed table of expected crystal structures, one row per loadable entry, and hands it
 * out read-only. Make lists the rows: plain lattices go through Bravais and elements and compounds
 * through Substance, each of which fills in the fields its kind of row doesn't vary, while the two
 * close packings are spelled out field by field. All of them rely on positional initialization, so
 * the order of values must follow the order of the members of ExpectedStructure. ExpectedCatalogue
 * runs Make once and returns the same vector on each later call. The rows hold bare pointers to
 * string literals, so nothing needs freeing.
 */
#include "ExpectedCatalogue.h"

namespace {

// Here a, b and g are angles, unlike in the axis texts further down, where a, b and c are edge
// lengths. Despite the name, the tetragonal and orthorhombic rows use this text too, since their
// angles are also 90, 90, 90. The degree sign is written as an escape, which keeps the source
// ASCII; its bytes follow the compiler's execution character set, UTF-8 by default in GCC and
// Clang.
const char* const kCubic90 = "a = b = g = 90\u00B0";
// Each angle text has such a twin with alpha, beta and gamma for a, b and g. Bravais takes the
// Latin one first and the Greek one last; both are plain char pointers, so a swap would compile
// without a warning.
const char* const kCubic90Greek = "\u03B1 = \u03B2 = \u03B3 = 90\u00B0";
// Goes with the angles 90, 90, 120 of the primitive hexagonal row. The hexagonal substances have
// the same angles but don't carry this text, because Substance leaves all four relation texts
// empty.
const char* const kHexagonal = "a = b = 90\u00B0, g = 120\u00B0";
// Must state the same values as the Latin text above; the two are separate literals, so a change
// to one has to be made in the other by hand.
const char* const kHexagonalGreek = "\u03B1 = \u03B2 = 90\u00B0, \u03B3 = 120\u00B0";
// The 60 is the number the primitive trigonal row passes for all three angles. Changing the angles
// there means changing this text and its Greek twin as well.
const char* const kTrigonal = "a = b = g = 60\u00B0";
const char* const kTrigonalGreek = "\u03B1 = \u03B2 = \u03B3 = 60\u00B0";
// Only b departs from 90: the two monoclinic rows pass 90, 60, 90. The text says what b is not,
// rather than giving the 60, so it would still hold for another oblique value.
const char* const kMonoclinic = "a = g = 90\u00B0, b != 90\u00B0";
// Two substitutions apply here: Greek letters for Latin ones, and the single character U+2260 for
// the two characters "!=".
const char* const kMonoclinicGreek = "\u03B1 = \u03B3 = 90\u00B0, \u03B2 \u2260 90\u00B0";
// Read as a chain, this compares only neighbours, a with b and b with g. The triclinic row goes
// further and passes 60, 90, 120, so a and g differ as well.
const char* const kTriclinic = "a != b != g";
// No degree sign appears in this pair, since the text gives a relation between the angles and no
// value.
const char* const kTriclinicGreek = "\u03B1 \u2260 \u03B2 \u2260 \u03B3";

// Has no "Shown" twin: without a "!=" the stored and the shown form are the same, so the cubic
// rows and the trigonal one pass this constant twice, for axes and for axesShown.
const char* const kEqualAxes = "a = b = c";
// Fits the edges 1.0, 1.0, 1.25 of the tetragonal rows and of the primitive hexagonal one. The
// system code doesn't settle the axis text alone: hexagonal and tetragonal share this one and
// differ in their angle texts.
const char* const kTwoEqualAxes = "a = b != c";
// Differs from the stored form in the sign alone; axis letters stay Latin in both, as only angles
// are given Greek letters.
const char* const kTwoEqualAxesShown = "a = b \u2260 c";
// Used by the orthorhombic, monoclinic and triclinic rows, all with the edges 1.25, 1.0, 1.5. As
// those three numbers differ pairwise, a mix-up of two edges shows up as a different value, which
// the cubic rows, with 1.0 throughout, could not reveal.
const char* const kUnequalAxes = "a != b != c";
// Passed straight after kUnequalAxes in each row that has it, as the form with the real sign.
const char* const kUnequalAxesShown = "a \u2260 b \u2260 c";

// A bare Bravais lattice: lattice points of radius 0.25, no sites, no texts but the
// name and "Lattice"; its lattice text is its name.
ExpectedStructure Bravais(int id, const char* entry, const char* menu, const char* status,
                          const char* name, int system, int centering, double a, double b, double c,
                          double alpha, double beta, double gamma, const char* axes,
                          const char* axesShown, const char* angles, const char* greek) {
    // clang-format off
    return {id, entry, menu,
            status, name, "",
            "Lattice", "", "", "", "", "",
            system, centering, 0, 0, 0.25, 0, a, b, c, alpha, beta, gamma,
            axes, axesShown, angles, greek, name, "", Preset::Home, -1};
    // clang-format on
}

// An element or a compound: no relation texts in the panel.
ExpectedStructure Substance(int id, const char* entry, const char* menu, const char* status,
                            const char* name, const char* formula, const char* latticeLabel,
                            const char* siteLabel, const char* mineral, const char* structure,
                            const char* imageFile, const char* caption, int system, int centering,
                            int siteType, int siteFill, double latticeRadius, double siteRadius,
                            double a, double c, double gamma, const char* latticeText,
                            const char* siteText) {
    // clang-format off
    return {id, entry, menu,
            status, name, formula,
            latticeLabel, siteLabel, mineral, structure, imageFile, caption,
            system, centering, siteType, siteFill, latticeRadius, siteRadius,
            a, a, c, 90, 90, gamma,
            "", "", "", "", latticeText, siteText, Preset::Home, -1};
    // clang-format on
}

// This is the square root of 2 divided by 4, the radius at which spheres touch in a face-centered
// cubic cell of edge 1: the face diagonal, 1.41421, holds one whole sphere and two halves, so four
// radii, and 1.41421 / 4 = 0.35355. The relation belongs to the cubic row; the hexagonal row takes
// the same number with its own edges 1.0, 1.0, 1.25.
const double kR = 0.3535533905932738;  // lattice radius of both close packings
// Equals 0.5 - kR, the radius of a sphere that just fits at the middle of a cube edge between two
// corner spheres: 0.35355 + 2 * 0.14645 + 0.35355 = 1, the edge. It is a literal of its own and
// not computed, so it must be changed together with kR.
const double kSR = 0.1464466094067262; // their site radius

// The lattice text for system 1 with centering 4, in the close-packed cubic row and the substances
// with those codes. The Bravais row of the same codes doesn't use it, as its lattice text is its
// own name, spelled the same.
const char* const kFcc = "Face-centered cubic";
// The lattice text for system 1 with centering 2, which iron, sodium and tungsten have.
const char* const kBcc = "Body-centered cubic";
// The lattice text for system 4 with centering 2. A centering code has to be read along with its
// system: 2 goes with body-centered names in the cubic, tetragonal and orthorhombic rows, but with
// close packing here.
const char* const kHcp = "Hexagonal close-packed";

std::vector<ExpectedStructure> Make() {
    // clang-format off
    return {
        // Each row by groups, a line each: id, entry and menu; status text, name (and
        // formula); the texts; codes, radii and cell; what the sheet derives.
        Bravais(32778, "LoadPrimitiveCubic", "&Lattices|&Cubic|&Primitive",
                "Display a primitive cubic lattice.", "Primitive cubic",
                1, 1, 1.0, 1.0, 1.0, 90, 90, 90,
                kEqualAxes, kEqualAxes, kCubic90, kCubic90Greek),
        Bravais(32779, "LoadBodyCenteredCubic", "&Lattices|&Cubic|&Body-centered",
                "Display a body-centered cubic lattice.", "Body-centered cubic",
                1, 2, 1.0, 1.0, 1.0, 90, 90, 90,
                kEqualAxes, kEqualAxes, kCubic90, kCubic90Greek),
        Bravais(32780, "LoadFaceCenteredCubic", "&Lattices|&Cubic|&Face-centered",
                "Display a face-centered cubic lattice.", "Face-centered cubic",
                1, 4, 1.0, 1.0, 1.0, 90, 90, 90,
                kEqualAxes, kEqualAxes, kCubic90, kCubic90Greek),
        Bravais(32781, "LoadPrimitiveTetragonal", "&Lattices|&Tetragonal|&Primitive",
                "Display a primitive tetragonal lattice.", "Primitive tetragonal",
                2, 1, 1.0, 1.0, 1.25, 90, 90, 90,
                kTwoEqualAxes, kTwoEqualAxesShown, kCubic90, kCubic90Greek),
        Bravais(32782, "LoadBodyCenteredTetragonal", "&Lattices|&Tetragonal|&Body-centered",
                "Display a body-centered tetragonal lattice.", "Body-centered tetragonal",
                2, 2, 1.0, 1.0, 1.25, 90, 90, 90,
                kTwoEqualAxes, kTwoEqualAxesShown, kCubic90, kCubic90Greek),
        Bravais(32783, "LoadPrimitiveOrthorhombic", "&Lattices|&Orthorhombic|&Primitive",
                "Display a primitive orthorhombic lattice.", "Primitive orthorhombic",
                3, 1, 1.25, 1.0, 1.5, 90, 90, 90,
                kUnequalAxes, kUnequalAxesShown, kCubic90, kCubic90Greek),
        Bravais(32784, "LoadBodyCenteredOrthorhombic", "&Lattices|&Orthorhombic|&Body-centered",
                "Display a body-centered orthorhombic lattice.", "Body-centered orthorhombic",
                3, 2, 1.25, 1.0, 1.5, 90, 90, 90,
                kUnequalAxes, kUnequalAxesShown, kCubic90, kCubic90Greek),
        Bravais(32785, "LoadEndCenteredOrthorhombic", "&Lattices|&Orthorhombic|&End-centered",
                "Display an end-centered orthorhombic lattice.", "End-centered orthorhombic",
                3, 3, 1.25, 1.0, 1.5, 90, 90, 90,
                kUnequalAxes, kUnequalAxesShown, kCubic90, kCubic90Greek),
        Bravais(32786, "LoadFaceCenteredOrthorhombic", "&Lattices|&Orthorhombic|&Face-centered",
                "Display a face-centered orthorhombic lattice.", "Face-centered orthorhombic",
                3, 4, 1.25, 1.0, 1.5, 90, 90, 90,
                kUnequalAxes, kUnequalAxesShown, kCubic90, kCubic90Greek),
        Bravais(32787, "LoadPrimitiveHexagonal", "&Lattices|&Hexagonal",
                "Display a hexagonal lattice.", "Primitive hexagonal",
                4, 1, 1.0, 1.0, 1.25, 90, 90, 120,
                kTwoEqualAxes, kTwoEqualAxesShown, kHexagonal, kHexagonalGreek),
        Bravais(32788, "LoadPrimitiveTrigonal", "&Lattices|T&rigonal",
                "Display a trigonal lattice.", "Primitive trigonal",
                5, 1, 1.0, 1.0, 1.0, 60, 60, 60,
                kEqualAxes, kEqualAxes, kTrigonal, kTrigonalGreek),
        Bravais(32789, "LoadPrimitiveMonoclinic", "&Lattices|&Monoclinic|&Primitive",
                "Display a primitive monoclinic lattice.", "Primitive monoclinic",
                6, 1, 1.25, 1.0, 1.5, 90, 60, 90,
                kUnequalAxes, kUnequalAxesShown, kMonoclinic, kMonoclinicGreek),
        Bravais(32790, "LoadEndCenteredMonoclinic", "&Lattices|&Monoclinic|&End-centered",
                "Display an end-centered monoclinic lattice.", "End-centered monoclinic",
                6, 3, 1.25, 1.0, 1.5, 90, 60, 90,
                kUnequalAxes, kUnequalAxesShown, kMonoclinic, kMonoclinicGreek),
        Bravais(32791, "LoadPrimitiveTriclinic", "&Lattices|Tricli&nic",
                "Display a triclinic lattice.", "Primitive triclinic",
                7, 1, 1.25, 1.0, 1.5, 60, 90, 120,
                kUnequalAxes, kUnequalAxesShown, kTriclinic, kTriclinicGreek),

        {32792, "LoadClosePackedCubic", "Close-&packed|&Cubic",
         "Display a close packed cubic lattice.", "Close-packed cubic", "",
         "Lattice", "", "", "", "", "",
         1, 4, -1, -1, kR, kSR, 1.0, 1.0, 1.0, 90, 90, 90,
         "", "", "", "", kFcc, nullptr, Preset::Vertex, 1},
        {32793, "LoadClosePackedHexagonal", "Close-&packed|&Hexagonal",
         "Display a close packed hexagonal lattice.", "Close-packed hexagonal", "",
         "Lattice", "", "", "", "", "",
         4, 2, -1, -1, kR, kSR, 1.0, 1.0, 1.25, 90, 90, 120,
         "", "", "", "", kHcp, nullptr, Preset::Edge, 0},

        Substance(32794, "LoadAluminum", "&Elements|&Aluminum",
                  "Display an aluminum lattice.", "Aluminum", "Al",
                  "Lattice (Al)", "", "Aluminum", "", "Aluminum.jpg", "Aluminum",
                  1, 4, 0, 0, 1.43, 0, 4.0862, 4.0862, 90, kFcc, ""),
        Substance(32795, "LoadCarbon", "&Elements|&Carbon",
                  "Display a carbon lattice.", "Carbon", "C",
                  "Lattice (C)", "Site (C)", "Carbon", "Diamond", "Diamond.jpg", "Diamond",
                  1, 4, 3, 2, 0.77, 0.77, 3.567, 3.567, 90, kFcc, "Half tetrahedral"),
        Substance(32796, "LoadCopper", "&Elements|C&opper",
                  "Display a copper lattice.", "Copper", "Cu",
                  "Lattice (Cu)", "", "Copper", "", "Copper.jpg", "Copper",
                  1, 4, 0, 0, 1.28, 0, 3.615, 3.615, 90, kFcc, ""),
        Substance(32797, "LoadGold", "&Elements|&Gold",
                  "Display a gold lattice.", "Gold", "Au",
                  "Lattice (Au)", "", "Gold", "", "Gold.jpg", "Gold",
                  1, 4, 0, 0, 1.44, 0, 4.0786, 4.0786, 90, kFcc, ""),
        Substance(32798, "LoadIron", "&Elements|&Iron",
                  "Display an iron lattice.", "Iron", "Fe",
                  "Lattice (Fe)", "", "Contained in pyrite", "", "Pyrite.jpg", "Pyrite",
                  1, 2, 0, 0, 1.24, 0, 2.8664, 2.8664, 90, kBcc, ""),
        Substance(32799, "LoadMagnesium", "&Elements|&Magnesium",
                  "Display a magnesium lattice.", "Magnesium", "Mg",
                  "Lattice (Mg)", "", "Contained in talc", "", "Talc.jpg", "Talc",
                  4, 2, 0, 0, 1.6, 0, 3.2094, 5.2105, 120, kHcp, ""),
        Substance(32800, "LoadPlatinum", "&Elements|&Platinum",
                  "Display a platinum lattice.", "Platinum", "Pt",
                  "Lattice (Pt)", "", "Platinum", "", "", "",
                  1, 4, 0, 0, 1.39, 0, 3.9231, 3.9231, 90, kFcc, ""),
        Substance(32801, "LoadSilicon", "&Elements|&Silicon",
                  "Display a silicon lattice.", "Silicon", "Si",
                  "Lattice (Si)", "Site (Si)", "Silicon", "Diamond", "Silicon.jpg", "Silicon",
                  1, 4, 3, 2, 1.18, 1.18, 5.4305, 5.4305, 90, kFcc, "Half tetrahedral"),
        Substance(32802, "LoadSodium", "&Elements|So&dium",
                  "Display a sodium lattice.", "Sodium", "Na",
                  "Lattice (Na)", "", "Sodium", "", "", "",
                  1, 2, 0, 0, 1.86, 0, 4.2906, 4.2906, 90, kBcc, ""),
        Substance(32803, "LoadTungsten", "&Elements|&Tungsten",
                  "Display a tungsten lattice.", "Tungsten", "W",
                  "Lattice (W)", "", "Contained in huebnerite", "", "Huebnerite.jpg", "Huebnerite",
                  1, 2, 0, 0, 1.37, 0, 3.1647, 3.1647, 90, kBcc, ""),
        Substance(32804, "LoadBariumChloride", "&Compounds|&Barium chloride",
                  "Display a barium chloride lattice.", "Barium chloride", "BaCl2",
                  "Cation (Ba)", "Anion (Cl)", "", "Fluorite", "", "",
                  1, 4, 3, 4, 1.34, 1.81, 7.34, 7.34, 90, kFcc, "All tetrahedral"),
        Substance(32805, "LoadBerylliumOxide", "&Compounds|Beryllium o&xide",
                  "Display a beryllium oxide lattice.", "Beryllium oxide", "BeO",
                  "Anion (O)", "Cation (Be)", "", "Wurtzite", "", "",
                  4, 2, 3, 2, 1.4, 0.35, 2.698, 4.38, 120, kHcp, "Half tetrahedral"),
        Substance(32806, "LoadCadmiumChloride", "&Compounds|&Cadmium chloride",
                  "Display a cadmium chloride lattice.", "Cadmium chloride", "CdCl2",
                  "Anion (Cl)", "Cation (Cd)", "", "Cadmium chloride", "", "",
                  1, 4, 2, 2, 1.81, 0.97, 5.6278, 5.6278, 90, kFcc, "Half octahedral"),
        Substance(32807, "LoadCadmiumIodide", "&Compounds|Cadmium &iodide",
                  "Display a cadmium iodide lattice.", "Cadmium iodide", "CdI2",
                  "Anion (I)", "Cation (Cd)", "", "Cadmium iodide", "", "",
                  4, 2, 2, 2, 2.2, 0.97, 4.24, 6.84, 120, kHcp, "Half octahedral"),
        Substance(32808, "LoadCadmiumSelenide", "&Compounds|Cadmium &selenide",
                  "Display a cadmium selenide lattice.", "Cadmium selenide", "CdSe",
                  "Anion (Se)", "Cation (Cd)", "", "Zinc blende", "", "",
                  1, 4, 3, 2, 1.91, 0.97, 6.077, 6.077, 90, kFcc, "Half tetrahedral"),
        Substance(32809, "LoadCalciumFluoride", "&Compounds|Calcium &fluoride",
                  "Display a calcium fluoride lattice.", "Calcium fluoride", "CaF2",
                  "Cation (Ca)", "Anion (F)", "Fluorite", "Fluorite", "Fluorite.jpg", "Fluorite",
                  1, 4, 3, 4, 0.99, 1.36, 5.463, 5.463, 90, kFcc, "All tetrahedral"),
        Substance(32810, "LoadCesiumChloride", "&Compounds|Cesium c&hloride",
                  "Display a cesium chloride lattice.", "Cesium chloride", "CsCl",
                  "Anion (Cl)", "Cation (Cs)", "", "Cesium chloride", "", "",
                  1, 1, 1, 1, 1.81, 1.67, 4.123, 4.123, 90, "Primitive cubic", "One cubic"),
        Substance(32811, "LoadCesiumIodide", "&Compounds|Cesium i&odide",
                  "Display a cesium iodide lattice.", "Cesium iodide", "CsI",
                  "Anion (I)", "Cation (Cs)", "", "Cesium chloride", "", "",
                  1, 1, 1, 1, 2.2, 1.67, 4.5667, 4.5667, 90, "Primitive cubic", "One cubic"),
        Substance(32812, "LoadCobaltSelenide", "&Compounds|Cobalt s&elenide",
                  "Display a cobalt selenide lattice.", "Cobalt selenide", "CoSe",
                  "Anion (Se)", "Cation (Co)", "", "Nickel arsenide", "", "",
                  4, 2, 2, 4, 1.91, 0.72, 3.6294, 5.3006, 120, kHcp, "All octahedral"),
        Substance(32813, "LoadLithiumOxide", "&Compounds|&Lithium oxide",
                  "Display a lithium oxide lattice.", "Lithium oxide", "Li2O",
                  "Anion (O)", "Cation (Li)", "", "Antifluorite", "", "",
                  1, 4, 3, 4, 1.4, 0.68, 4.619, 4.619, 90, kFcc, "All tetrahedral"),
        Substance(32814, "LoadMagnesiumChloride", "&Compounds|&Magnesium chloride",
                  "Display a magnesium chloride lattice.", "Magnesium chloride", "MgCl2",
                  "Anion (Cl)", "Cation (Mg)", "", "Cadmium chloride", "", "",
                  1, 4, 2, 2, 1.81, 0.66, 5.6278, 5.6278, 90, kFcc, "Half octahedral"),
        Substance(32815, "LoadNickelArsenide", "&Compounds|Nic&kel arsenide",
                  "Display a nickel arsenide lattice.", "Nickel arsenide", "NiAs",
                  "Anion (As)", "Cation (Ni)", "Niccolite", "Nickel arsenide",
                  "NickelArsenide.jpg", "Nickel Arsenide",
                  4, 2, 2, 4, 1.74, 0.77, 3.602, 5.009, 120, kHcp, "All octahedral"),
        Substance(32816, "LoadPotassiumBromide", "&Compounds|Potassium b&romide",
                  "Display a potassium bromide lattice.", "Potassium bromide", "KBr",
                  "Anion (Br)", "Cation (K)", "", "Sodium chloride", "", "",
                  1, 4, 2, 4, 1.96, 1.33, 6.6, 6.6, 90, kFcc, "All octahedral"),
        Substance(32817, "LoadPotassiumSulfide", "&Compounds|Potassium s&ulfide",
                  "Display a potassium sulfide lattice.", "Potassium sulfide", "K2S",
                  "Anion (S)", "Cation (K)", "", "Antifluorite", "", "",
                  1, 4, 3, 4, 1.84, 1.33, 7.391, 7.391, 90, kFcc, "All tetrahedral"),
        Substance(32818, "LoadSodiumChloride", "&Compounds|So&dium chloride",
                  "Display a sodium chloride lattice.", "Sodium chloride", "NaCl",
                  "Anion (Cl)", "Cation (Na)", "Halite", "Sodium chloride", "Halite.jpg", "Halite",
                  1, 4, 2, 4, 1.81, 0.97, 5.6278, 5.6278, 90, kFcc, "All octahedral"),
        Substance(32819, "LoadVanadiumBromide", "&Compounds|&Vanadium bromide",
                  "Display a vanadium bromide lattice.", "Vanadium bromide", "VBr2",
                  "Anion (Br)", "Cation (V)", "", "Cadmium iodide", "", "",
                  4, 2, 2, 2, 1.96, 0.88, 3.768, 6.18, 120, kHcp, "Half octahedral"),
        Substance(32820, "LoadZincSulfideI", "&Compounds|&Zinc sulfide I",
                  "Display a zinc sulfide I lattice.", "Zinc sulfide I", "ZnS",
                  "Anion (S)", "Cation (Zn)", "Sphalerite", "Zinc blende",
                  "RedSphalente.jpg", "Red Sphalerite",
                  1, 4, 3, 2, 1.84, 0.74, 5.4093, 5.4093, 90, kFcc, "Half tetrahedral"),
        Substance(32821, "LoadZincSulfideII", "&Compounds|Zi&nc sulfide II",
                  "Display a zinc sulfide II lattice.", "Zinc sulfide II", "ZnS",
                  "Anion (S)", "Cation (Zn)", "Wurtzite", "Wurtzite",
                  "ZincSulfide.jpg", "Zinc Sulfide",
                  4, 2, 3, 2, 1.84, 0.74, 3.823, 6.2565, 120, kHcp, "Half tetrahedral"),
    };
    // clang-format on
}

} // namespace

// Callers get a reference to the shared rows, not a copy. The vector is const and never grows, so
// references and pointers to single rows stay good as long as the vector lives, until static
// objects are destroyed at exit.
const std::vector<ExpectedStructure>& ExpectedCatalogue() {
    // A local static is built on the first call, and since C++11 that is safe with several threads
    // calling at once. It also lets other static initializers ask for the rows: a namespace-scope
    // vector might not be built yet at that point, whereas the constants Make reads are set at
    // compile time.
    static const std::vector<ExpectedStructure> rows = Make();
    // Returning a reference is sound only because rows is static; without that keyword it would
    // dangle as soon as the function ended.
    return rows;
}
