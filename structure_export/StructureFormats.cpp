/*
 * Writes a cell as the text of a CIF, extended XYZ or POSCAR file, and picks the format from a
 * file name. StructureText hands the cell to one writer, which builds its text in a Text stream
 * and returns it as a string; nothing here opens a file. CIF and POSCAR write the stored
 * fractions, while extended XYZ turns them into Cartesian positions. A new format needs an
 * enumerator, a row in the StructureFormats table, which also drives the suffix search, and a case
 * in StructureText.
 */
#include "StructureFormats.h"

#include "ChemicalFormula.h"
#include "OrbiliteVersion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// A text with numbers written with a point, whatever the user's locale.
class Text {
public:
    // The classic locale also keeps out digit grouping, so 1000 is not written as 1,000.
    Text() { m_out.imbue(std::locale::classic()); }
    template <class T> Text& operator<<(const T& value) {
        m_out << value;
        return *this;
    }
    // Fixed decimals, right-aligned in width; a zero that rounding made negative is zero.
    Text& Fixed(double value, int decimals, int width = 0) {
        // Half a unit of the last decimal is the rounding limit: with six decimals, -0.0000003
        // would print as -0.000000 and is set to 0 first.
        if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
            value = 0.0;
        // The width holds for one value only, but fixed notation would stay on, so it is switched
        // off again: Short relies on the default notation to drop trailing zeros.
        m_out << std::fixed << std::setprecision(decimals) << std::setw(width) << value
              << std::defaultfloat;
        return *this;
    }
    // As short as the value allows, up to ten digits: 5.6278, 90.
    Text& Short(double value) {
        m_out << std::setprecision(10) << value;
        return *this;
    }
    // A tag padded to the column where the values start.
    Text& Tag(const char* tag) {
        // The longest tag written here has 30 characters, so at least three spaces follow it.
        // Right alignment is restored because Fixed and the POSCAR columns count on it.
        m_out << std::left << std::setw(33) << tag << std::right;
        return *this;
    }
    std::string str() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

constexpr int kFractionDecimals = 6;
constexpr int kAngstromDecimals = 8;

std::string ModelSentence(const StructureCell& cell) {
    return cell.name + ": the model that Orbilite " ORBILITE_VERSION
                       " shows, one conventional cell with every atom in it once.";
}

// The comment of the one-line formats: the model sentence and any departure.
std::string OneLineComment(const StructureCell& cell) {
    return ModelSentence(cell) + (cell.departure.empty() ? "" : " " + cell.departure);
}

// Words wrapped to lines of at most width characters, each after the prefix.
std::string Wrapped(const std::string& text, const std::string& prefix, std::size_t width) {
    std::istringstream words(text);
    std::string word, line, out;
    while (words >> word) {
        // The 1 is the space before the word. The width leaves out the prefix, so 76 with "# "
        // gives lines of up to 78 characters. A word longer than the width gets a line to itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += prefix + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        out += prefix + line + "\n";
    return out;
}

// A CIF value in quotes; the names here hold no quote of their own kind.
std::string Quoted(const std::string& value) {
    return value.find('\'') == std::string::npos ? "'" + value + "'" : "\"" + value + "\"";
}

// A data block name: small letters and digits, the rest as underscores.
std::string BlockName(const std::string& name) {
    std::string block;
    // The test for ASCII comes first, so each byte of a multi-byte UTF-8 character becomes an
    // underscore, whatever the C locale says of it. "Sodium chloride" gives "sodium_chloride".
    for (unsigned char c : name)
        block += c < 0x80 && std::isalnum(c) ? char(std::tolower(c)) : '_';
    return block.empty() ? "structure" : block;
}

std::string CifText(const StructureCell& cell) {
    const ChemicalFormula formula = FormulaOf(cell.atoms);
    Text t;
    // CIF 1.1 is recognised by this line, so it must stay the first; the doubled backslash writes
    // a single one.
    t << "#\\#CIF_1.1\n";
    t << Wrapped(ModelSentence(cell) +
                     " Space group P1 with fractional coordinates in [0, 1); an atom that "
                     "neighbouring cells share is written once.",
                 "# ", 76);
    if (!cell.departure.empty())
        t << "#\n" << Wrapped(cell.departure, "# ", 76);
    t << "\ndata_" << BlockName(cell.name) << "\n";
    t.Tag("_audit_creation_method") << Quoted("Orbilite " ORBILITE_VERSION) << "\n";
    t.Tag("_chemical_name_common") << Quoted(cell.name) << "\n";
    t.Tag("_chemical_formula_sum") << Quoted(formula.sum) << "\n";
    t.Tag("_cell_formula_units_Z") << formula.formulaUnits << "\n";
    const struct {
        const char* tag;
        double value;
    } cellItems[] = {
        {"_cell_length_a", cell.a},      {"_cell_length_b", cell.b},
        {"_cell_length_c", cell.c},      {"_cell_angle_alpha", cell.alpha},
        {"_cell_angle_beta", cell.beta}, {"_cell_angle_gamma", cell.gamma},
    };
    for (const auto& item : cellItems)
        t.Tag(item.tag).Short(item.value) << "\n";
    // The space group is given under the current tags and again under the older _symmetry_ ones,
    // for programs that read only one set. The two must agree.
    t.Tag("_space_group_name_H-M_alt") << "'P 1'\n";
    t.Tag("_space_group_IT_number") << "1\n";
    t.Tag("_symmetry_space_group_name_H-M") << "'P 1'\n";
    t.Tag("_symmetry_Int_Tables_number") << "1\n";
    // The identity is the only operation because the atom list is already complete; any further
    // operation would make copies of atoms that are written out.
    t << "\nloop_\n_space_group_symop_operation_xyz\n'x, y, z'\n";
    t << "\nloop_\n_atom_site_label\n_atom_site_type_symbol\n_atom_site_fract_x\n"
         "_atom_site_fract_y\n_atom_site_fract_z\n_atom_site_occupancy\n";
    // The values in each row must follow the order of the tags in the loop header above; the
    // closing 1 is the occupancy.
    for (const CellAtom& atom : cell.atoms) {
        t << std::left << std::setw(6) << atom.label << std::setw(3) << atom.element << std::right;
        t.Fixed(atom.fract[0], kFractionDecimals) << " ";
        t.Fixed(atom.fract[1], kFractionDecimals) << " ";
        t.Fixed(atom.fract[2], kFractionDecimals) << " 1\n";
    }
    return t.str();
}

std::string ExtendedXyzText(const StructureCell& cell) {
    Text t;
    // The format has the atom count on line one and all the cell data on line two, so no line
    // break may come before the closing quote of the comment.
    t << cell.atoms.size() << "\n";
    t << "Lattice=\"";
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            // Nine numbers in a row: x, y, z of a, then of b, then of c. The last has no space
            // after it, so the closing quote follows directly.
            t.Fixed(cell.vectors[i][k], kAngstromDecimals);
            t << (i == 2 && k == 2 ? "" : " ");
        }
    // Properties describes the columns below: one text column for the element, then three real
    // numbers for the position. The comment stands in double quotes, so its text must hold none.
    t << "\" Properties=species:S:1:pos:R:3 pbc=\"T T T\" comment=\"" << OneLineComment(cell)
      << "\"\n";
    for (const CellAtom& atom : cell.atoms) {
        double x[3];
        CartesianOf(cell, atom.fract, x);
        t << std::left << std::setw(3) << atom.element << std::right;
        for (double v : x)
            t.Fixed(v, kAngstromDecimals, 16);
        t << "\n";
    }
    return t.str();
}

std::string PoscarText(const StructureCell& cell) {
    // POSCAR lists each element once, its atoms together, in the order of the symbols line.
    std::vector<std::string> elements;
    // Elements are kept in order of first appearance, which a std::set would replace by
    // alphabetical order.
    for (const CellAtom& atom : cell.atoms)
        if (std::find(elements.begin(), elements.end(), atom.element) == elements.end())
            elements.push_back(atom.element);
    Text t;
    // The second line is the scale of the vectors and stays at 1.0 because they are already in
    // angstrom.
    t << OneLineComment(cell) << "\n1.0\n";
    for (const auto& vector : cell.vectors) {
        for (double v : vector)
            t.Fixed(v, kAngstromDecimals, 16);
        t << "\n";
    }
    // The atom rows are assigned to elements by position alone, so the symbols, the counts and the
    // rows must follow the same element order. With symbols Na Cl and counts 4 4, rows one to four
    // are Na and five to eight Cl.
    std::vector<const CellAtom*> ordered;
    for (const std::string& element : elements) {
        t << std::setw(5) << element;
        for (const CellAtom& atom : cell.atoms)
            if (atom.element == element)
                ordered.push_back(&atom);
    }
    t << "\n";
    for (const std::string& element : elements) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const CellAtom& atom : cell.atoms)
            count += atom.element == element;
        t << std::setw(5) << count;
    }
    // Direct says that the rows hold fractions of the cell vectors, not Cartesian positions.
    t << "\nDirect\n";
    for (const CellAtom* atom : ordered) {
        for (double f : atom->fract)
            t.Fixed(f, kFractionDecimals, 11);
        t << "  " << atom->label << "\n";
    }
    return t.str();
}

bool EndsWithSuffix(const std::string& name, const char* suffix) {
    const std::string dotted = std::string(".") + suffix;
    // A name that is only the suffix, such as ".cif", does not count. The check also keeps the
    // index below from going under zero for short names.
    if (name.size() <= dotted.size())
        return false;
    // Only the name is put in small letters, so the suffixes in the table must be written in small
    // letters: "NaCl.CIF" matches "cif".
    for (std::size_t i = 0; i < dotted.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - dotted.size() + i])) !=
            dotted[i])
            return false;
    return true;
}

} // namespace

const std::vector<StructureFormatInfo>& StructureFormats() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<StructureFormatInfo> formats = {
        {StructureFormat::Cif, "CIF", "cif"},
        {StructureFormat::ExtendedXyz, "Extended XYZ", "xyz"},
        {StructureFormat::Poscar, "VASP POSCAR", "vasp"},
    };
    return formats;
}

std::optional<StructureFormat> FormatOfFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // This name has no suffix and is matched in capitals only; "poscar" goes on to the suffix
    // search and finds no format.
    if (name == "POSCAR")
        return StructureFormat::Poscar;
    for (const StructureFormatInfo& info : StructureFormats())
        if (EndsWithSuffix(name, info.suffix))
            return info.format;
    return std::nullopt;
}

std::string StructureText(const StructureCell& cell, StructureFormat format) {
    switch (format) {
    case StructureFormat::Cif:
        return CifText(cell);
    case StructureFormat::ExtendedXyz:
        return ExtendedXyzText(cell);
    case StructureFormat::Poscar:
        return PoscarText(cell);
    }
    // Reached only by a value that is none of the enumerators, which gives an empty text.
    return {};
}
