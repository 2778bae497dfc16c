#pragma once

#include "StructureCell.h"

#include <string>

// The formula counted from the atoms of a cell, as CIF writes it: the sum for
// one formula unit in Hill order (C and H first where there is C, the rest
// alphabetical; a count of one left out), and how many units the cell holds.
struct ChemicalFormula {
    std::string sum;      // "Cl Na"
    int formulaUnits = 0; // 4
};
ChemicalFormula FormulaOf(const std::vector<CellAtom>& atoms);
