/*
 * Counts a cell's atoms by element and writes the counts as a formula for one formula unit. The
 * counts are put in Hill order first, then divided by their greatest common divisor, which is also
 * the number of units in the cell.
 */
#include "ChemicalFormula.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Hill order: carbon, then hydrogen, then the rest alphabetically; without carbon,
// every element alphabetically.
bool HillBefore(const std::string& x, const std::string& y, bool carbon) {
    if (carbon) {
        for (const char* first : {"C", "H"}) {
            // An element compared with itself gives false here, as std::sort needs of its
            // ordering.
            if (x == first)
                return y != first;
            if (y == first)
                return false;
        }
    }
    return x < y;
}

std::vector<std::pair<std::string, int>> ElementCounts(const std::vector<CellAtom>& atoms) {
    std::map<std::string, int> counts;
    for (const CellAtom& atom : atoms)
        ++counts[atom.element];
    std::vector<std::pair<std::string, int>> ordered(counts.begin(), counts.end());
    const bool carbon = counts.count("C") > 0;
    std::sort(ordered.begin(), ordered.end(), [carbon](const auto& x, const auto& y) {
        return HillBefore(x.first, y.first, carbon);
    });
    return ordered;
}

} // namespace

ChemicalFormula FormulaOf(const std::vector<CellAtom>& atoms) {
    const auto counts = ElementCounts(atoms);
    ChemicalFormula formula;
    // The units start at 0 and gcd(0, n) is n, so the first count is taken whole: 4 Cl and 4 Na
    // give 4, and "Cl Na". Without atoms it stays 0, and the loop that divides by it does not run.
    for (const auto& [element, count] : counts)
        formula.formulaUnits = std::gcd(formula.formulaUnits, count);
    for (const auto& [element, count] : counts) {
        if (!formula.sum.empty())
            formula.sum += ' ';
        formula.sum += element;
        if (count / formula.formulaUnits != 1)
            formula.sum += std::to_string(count / formula.formulaUnits);
    }
    return formula;
}
