#pragma once

class CLatticeView;

// What loading a structure does besides handing it to the view.
enum class EntryKind {
    Ordinary,             // Bravais lattices, elements, compounds
    ClosePackedCubic,     // planes 1 to 4 on offer, the Vertex orientation
    ClosePackedHexagonal, // the basal planes only, the Edge orientation
};

// One structure of the menus: the twenty values of SetLattice and the two
// relation texts of the control panel. Texts are wide, as SetLattice takes them.
struct CatalogueRow {
    int command;
    const char* entry; // the view operation that loads it, e.g. "LoadSodiumChloride"
    EntryKind kind;
    const wchar_t* name;
    const wchar_t* formula;
    const wchar_t* latticeLabel;
    const wchar_t* siteLabel;
    const wchar_t* mineral;
    const wchar_t* structure;
    const wchar_t* imageFile;
    const wchar_t* caption;
    int system, centering, siteType, siteFill;
    double latticeRadius, siteRadius; // angstrom; computed for the close packings
    double a, b, c;                   // angstrom
    double alpha, beta, gamma;        // degrees
    const wchar_t* axesText;          // e.g. "a = b != c", shown as "a = b ≠ c"
    const wchar_t* angleText;         // Latin a, b, g for alpha, beta, gamma; "!=" too
};

constexpr int kCatalogueSize = 44;
extern const CatalogueRow kCatalogue[kCatalogueSize]; // in menu order, commands 32778 to 32821

// The row of a structure command, or null.
const CatalogueRow* FindCatalogueRow(int command);

// Loads the row into the view and brings the camera, the planes and the control
// panel into the state of a freshly chosen structure.
void RunCatalogueEntry(CLatticeView& view, const CatalogueRow& row);
