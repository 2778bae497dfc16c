#pragma once

#include <vector>

// The forty-four structures of the menus as the program's documentation tables
// give them, written out here on their own (not taken from the program's table),
// with the texts the Properties sheet derives from their codes.
enum class Preset { Home, Vertex, Edge };

struct ExpectedStructure {
    int id;
    const char* entry; // the catalogue entry, and the objectName of its action
    const char* menu;  // popups and item, joined by '|'
    const char* status;
    const char* name;
    const char* formula;
    const char* latticeLabel;
    const char* siteLabel;
    const char* mineral;
    const char* structure;
    const char* imageFile;
    const char* caption;
    int system, centering, siteType, siteFill; // site codes: -1 where the panel decides
    double latticeRadius, siteRadius, a, b, c, alpha, beta, gamma;
    const char* axes;        // as stored: "!=" for the sign
    const char* axesShown;   // as shown: with the sign
    const char* angles;      // as stored: Latin a, b, g
    const char* greek;       // as shown
    const char* latticeText; // as the Properties sheet shows it
    const char* siteText;    // null where the panel decides
    Preset preset;
    int morePlanes; // -1: an ordinary entry leaves it alone
};

const std::vector<ExpectedStructure>& ExpectedCatalogue();
