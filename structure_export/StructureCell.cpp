/*
 * Turns the atoms a lattice shows into one conventional cell with fractional coordinates.
 * CellOfLattice first checks that the atoms can be named, then takes the cell vectors from the
 * lattice and inverts them. Each atom then goes from model coordinates to angstrom, through the
 * inverse to fractions, and into the cell unless an equal atom is already there. The vectors must
 * be filled before any atom is added, because both the inverse and the distance test for
 * duplicates use them.
 */
#include "StructureCell.h"

#include "ElementLabel.h"
#include "Lattice.h"
#include "ModelDepartures.h"

#include <cmath>
#include <map>

namespace {

// Atoms of one element closer than this are one atom seen from two cells.
constexpr double kSameAtomAngstrom = 1e-4;

// Takes each wchar_t as one whole code point and splits it into groups of six bits behind a lead
// byte: U+00E9 becomes C3 A9.
std::string Utf8Of(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        const auto c = static_cast<unsigned long>(wc);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The inverse of the matrix whose rows are the cell vectors; false when they are flat.
bool Invert(const double m[3][3], double inverse[3][3]) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (!std::isfinite(det) || std::fabs(det) < 1e-12)
        return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cofactor of m[j][i], over the determinant.
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inverse[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    return true;
}

// Into [0, 1): a fraction a rounding step below a whole number is that number.
double Reduced(double f) {
    // Subtracting the floor also lifts negative values: -0.25 becomes 0.75. A tiny negative such
    // as -1e-12 would come out just below 1, so the next line makes it 0.
    f -= std::floor(f);
    return f >= 1 - 1e-9 ? 0.0 : f;
}

// The shortest distance in angstrom between two fractional positions, over all cells.
double PeriodicDistance(const StructureCell& cell, const double p[3], const double q[3]) {
    double d[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = p[i] - q[i];
        // Moves the difference to the nearest repeat along each axis, so that fractions 0.99999
        // and 0 are 0.00001 apart and not almost a whole cell.
        d[i] -= std::round(d[i]);
    }
    double x[3];
    CartesianOf(cell, d, x);
    return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
}

} // namespace

void CartesianOf(const StructureCell& cell, const double fract[3], double cartesian[3]) {
    for (int k = 0; k < 3; ++k)
        cartesian[k] = fract[0] * cell.vectors[0][k] + fract[1] * cell.vectors[1][k] +
                       fract[2] * cell.vectors[2][k];
}

std::optional<StructureCell> CellOfLattice(const CLattice& lattice, int multiple) {
    const std::string latticeElement = ElementOfLabel(lattice.m_latticeLabel);
    const std::string siteElement = ElementOfLabel(lattice.m_siteLabel);
    if (lattice.m_latticeAtoms.IsEmpty() && lattice.m_siteAtoms.IsEmpty())
        return std::nullopt;
    // A label needs an element only when its list holds atoms, so an empty site list does not stop
    // the export.
    if ((!lattice.m_latticeAtoms.IsEmpty() && latticeElement.empty()) ||
        (!lattice.m_siteAtoms.IsEmpty() && siteElement.empty()))
        return std::nullopt;

    StructureCell cell;
    cell.name = Utf8Of(lattice.m_name);
    cell.a = lattice.m_a;
    cell.b = lattice.m_b;
    cell.c = lattice.m_c;
    cell.alpha = lattice.m_alpha;
    cell.beta = lattice.m_beta;
    cell.gamma = lattice.m_gamma;
    // One full edge along each cell axis, carried into the view's frame, gives the Cartesian
    // vectors, so the lengths must be set by now.
    const CPos axes[3] = {lattice.CellToModel(cell.a, 0, 0), lattice.CellToModel(0, cell.b, 0),
                          lattice.CellToModel(0, 0, cell.c)};
    for (int i = 0; i < 3; ++i) {
        cell.vectors[i][0] = axes[i].x;
        cell.vectors[i][1] = axes[i].y;
        cell.vectors[i][2] = axes[i].z;
    }
    double inverse[3][3];
    if (!Invert(cell.vectors, inverse))
        return std::nullopt;
    if (const char* departure = ModelDepartureOf(lattice.m_structure))
        cell.departure = departure;

    // The frame's last two steps undone: back to angstrom, the cell's origin at 0.
    const double factor = lattice.NormalisationFactor(multiple);
    const CPos centre = lattice.BlockCentre(multiple);
    std::map<std::string, int> numbers;
    auto add = [&](const AtomList& atoms, const std::string& element) {
        for (const CAtom* atom : atoms) {
            // The division comes before the shift because the centre is in angstrom, not in scaled
            // model units.
            const double x[3] = {atom->m_pos.x / factor + centre.x,
                                 atom->m_pos.y / factor + centre.y,
                                 atom->m_pos.z / factor + centre.z};
            CellAtom found{element, {}, {}};
            // The vectors are rows, so a position is the fractions times the matrix, and the
            // fractions are the position times the inverse. That is why the sum runs down column
            // i.
            for (int i = 0; i < 3; ++i)
                found.fract[i] =
                    Reduced(x[0] * inverse[0][i] + x[1] * inverse[1][i] + x[2] * inverse[2][i]);
            bool seen = false;
            // Reduced alone does not merge all copies: rounding can leave one at 0.99999999 and
            // another at 0. The periodic distance finds them equal. Atoms of different elements
            // are kept even at the same place.
            for (const CellAtom& other : cell.atoms)
                if (other.element == element &&
                    PeriodicDistance(cell, other.fract, found.fract) < kSameAtomAngstrom)
                    seen = true;
            if (seen)
                continue;
            // The number goes up only for atoms that are kept, so labels run on without gaps: Cl1,
            // Cl2, Cl3.
            found.label = element + std::to_string(++numbers[element]);
            cell.atoms.push_back(found);
        }
    };
    // Two lists, each of one element, so the atoms come out grouped by element.
    add(lattice.m_latticeAtoms, latticeElement);
    // Both calls share the counters and the atoms found so far, so labels stay unique even if the
    // two lists have the same element.
    add(lattice.m_siteAtoms, siteElement);
    return cell;
}
