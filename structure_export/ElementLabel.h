#pragma once

#include <string>

// The element that a catalogue label names in parentheses: "Anion (Cl)" gives
// "Cl", "Lattice (Al)" gives "Al", "Site (C)" gives "C". A label without one
// ("Lattice", or an empty text) gives an empty string.
std::string ElementOfLabel(const std::wstring& label);
