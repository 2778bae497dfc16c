#pragma once

#include "StructureCell.h"

#include <optional>
#include <string>
#include <vector>

enum class StructureFormat {
    Cif,         // CIF 1.1, P1, fractional coordinates
    ExtendedXyz, // Cartesian angstrom, the cell in the comment line
    Poscar,      // VASP 5, Direct
};

struct StructureFormatInfo {
    StructureFormat format;
    const char* name;   // "CIF", as a file dialog lists it
    const char* suffix; // "cif"
};

// The formats in the order a file dialog offers them.
const std::vector<StructureFormatInfo>& StructureFormats();

// The format a file name asks for: the suffix .cif, .xyz or .vasp in any case,
// or a file named POSCAR; the folders before it do not count.
std::optional<StructureFormat> FormatOfFileName(const std::string& path);

// The whole file, each saying in its comment that it is Orbilite's model and,
// where the model departs from the real crystal, how.
std::string StructureText(const StructureCell& cell, StructureFormat format);
