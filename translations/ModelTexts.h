#pragma once

#include <QString>

#include <string>
#include <vector>

// The lattice model and the catalogue hold their texts in English, as wide
// strings without Qt. These show them in the interface's language.

// A text of a catalogue row: its name, structure type, mineral or caption
// ("Sodium chloride", "Zinc blende"), or an atom's label ("Cation (Na)"),
// whose element stays as it is.
QString CatalogueText(const std::wstring& english);

// A classification of the lattice: its Bravais lattice ("Face-centered cubic",
// "Hexagonal close-packed") or its occupied sites ("Half tetrahedral").
QString ClassificationText(const std::wstring& english);

// The English texts the two know, as the translation tools see them.
const std::vector<const char*>& CatalogueSourceTexts();
const std::vector<const char*>& ClassificationSourceTexts();
