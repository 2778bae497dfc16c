/*
 * Measures the picked atoms and words the results. MeasurePicks takes each atom from model
 * coordinates back to cell coordinates, from which come the fractions, the distances between
 * neighbouring picks and, for three picks, the angle at the second. The status and clipboard texts
 * then read that PickMeasurement, whose angstrom flag decides the unit written after its lengths,
 * so its numbers must already be in that unit.
 */
#include "PickMeasurements.h"

#include "AtomRole.h"
#include "ElementLabel.h"
#include "InterfaceLanguage.h"
#include "Lattice.h"
#include "ModelTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// A simple fraction has a denominator up to this: the places in the cells go
// to eighths, and to thirds in the hexagonal ones.
constexpr int kLargestDenominator = 12;

// The solution x of m x = b, where the columns of m are the cell axes.
std::array<double, 3> Solve(const CPos axes[3], const double b[3]) {
    // The determinant of three columns, expanded along the first row.
    auto det = [](const double c0[3], const double c1[3], const double c2[3]) {
        return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
               c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
    };
    const double columns[3][3] = {{axes[0].x, axes[0].y, axes[0].z},
                                  {axes[1].x, axes[1].y, axes[1].z},
                                  {axes[2].x, axes[2].y, axes[2].z}};
    const double whole = det(columns[0], columns[1], columns[2]);
    // Axes lying in one plane have determinant 0 and no unique solution; the zeros returned avoid
    // a division by it.
    if (whole == 0 || !std::isfinite(whole))
        return {0, 0, 0};
    // Cramer's rule: each unknown is the determinant with b in place of its column, over the
    // whole. Axes (2,0,0), (0,2,0), (0,0,4) and b = (1,1,1) give 8/16, 8/16 and 4/16, so 0.5, 0.5,
    // 0.25.
    return {det(b, columns[1], columns[2]) / whole, det(columns[0], b, columns[2]) / whole,
            det(columns[0], columns[1], b) / whole};
}

// The model's last two steps undone: angstrom (or the row's units), the first
// cell's origin at 0.
std::array<double, 3> CellCartesianOf(const CLattice& lattice, int multiple, const CPos& model) {
    const double factor = lattice.NormalisationFactor(multiple);
    const CPos centre = lattice.BlockCentre(multiple);
    // The division must come before the shift. With factor 0.5 and centre 2, a model coordinate of
    // 1 gives 1 / 0.5 + 2 = 4; shifting first would give 6.
    return {model.x / factor + centre.x, model.y / factor + centre.y, model.z / factor + centre.z};
}

// The context of the measurements' texts in the translations.
struct PickMeasurements {
    Q_DECLARE_TR_FUNCTIONS(PickMeasurements)
};

// A number with the interface's decimal sign ("0.25", "0,25" in German).
QString Number(double value, int places) {
    return InterfaceLocale().toString(value, 'f', places);
}

QString Decimal(double value, int places) {
    const QLocale locale = InterfaceLocale();
    QString text = locale.toString(value, 'f', places);
    // Zeros are cut only after a decimal sign, so 2.5000 becomes 2.5 and 2.0000 becomes 2, while a
    // whole number such as 100 keeps its zeros.
    if (text.contains(locale.decimalPoint())) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(locale.decimalPoint()))
            text.chop(locale.decimalPoint().size());
    }
    // A tiny negative value can be cut down to a bare minus zero, which is written as 0.
    return text == locale.negativeSign() + QLatin1Char('0') ? QStringLiteral("0") : text;
}

// "Na (cation)", "C (tetrahedral site)"; "lattice point" where no element is named.
QString NameOf(const AtomRole& role) {
    return role.element.isEmpty() ? role.role
                                  : QStringLiteral("%1 (%2)").arg(role.element, role.role);
}

QString PlaceOf(const PickMeasurement::Atom& atom) {
    // One arg call fills all four places at once, so a percent sign inside a name is not taken for
    // a place.
    return PickMeasurements::tr("%1 at %2, %3, %4")
        .arg(atom.name, FractionText(atom.fractions[0]), FractionText(atom.fractions[1]),
             FractionText(atom.fractions[2]));
}

QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

double Distance(const std::array<double, 3>& p, const std::array<double, 3>& q) {
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// The angle at b between the lines to a and to c, in degrees.
double AngleAt(const std::array<double, 3>& a, const std::array<double, 3>& b,
               const std::array<double, 3>& c) {
    double dot = 0;
    for (int i = 0; i < 3; ++i)
        dot += (a[i] - b[i]) * (c[i] - b[i]);
    const double lengths = Distance(a, b) * Distance(c, b);
    // Coinciding points have no direction between them; the angle is then 0 instead of a division
    // by zero.
    if (!(lengths > 0))
        return 0;
    // Rounding can push the cosine of a straight line just past 1 or -1, where acos returns NaN,
    // hence the clamp.
    return std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * 180 / kPi;
}

} // namespace

std::array<double, 3> CellFractionsOf(const CLattice& lattice, int multiple, const CPos& model) {
    const std::array<double, 3> x = CellCartesianOf(lattice, multiple, model);
    const CPos axes[3] = {lattice.CellToModel(lattice.m_a, 0, 0),
                          lattice.CellToModel(0, lattice.m_b, 0),
                          lattice.CellToModel(0, 0, lattice.m_c)};
    // The fractions are not wrapped into 0 to 1: a point one and a half axes along a gives 1.5,
    // which FractionText writes as 3/2.
    return Solve(axes, x.data());
}

PickMeasurement MeasurePicks(const CLattice& lattice, int multiple,
                             const std::vector<AtomRef>& picks) {
    PickMeasurement m;
    m.angstrom = !ElementOfLabel(lattice.m_latticeLabel).empty();
    // Without an element the lengths are divided by m_a: with m_a = 4, a coordinate of 2 becomes
    // 0.5. An m_a that is not positive leaves them undivided.
    const double unit = m.angstrom || !(lattice.m_a > 0) ? 1.0 : lattice.m_a;
    for (const AtomRef& pick : picks) {
        const CAtom* atom = AtomOf(lattice, pick);
        // Picks with no atom are dropped, so indices here count the atoms found. PaintPickMarks
        // skips the same picks, which keeps its marks in step with the distances.
        if (!atom)
            continue;
        const bool site = pick.list == AtomRef::Site;
        PickMeasurement::Atom a;
        a.name = NameOf(site ? SiteAtomRole(lattice) : LatticeAtomRole(lattice));
        a.fractions = CellFractionsOf(lattice, multiple, atom->m_pos);
        a.cartesian = CellCartesianOf(lattice, multiple, atom->m_pos);
        // Scaled before the distances are taken, so those need no conversion of their own. The
        // fractions are already free of units and stay as they are.
        for (double& x : a.cartesian)
            x /= unit;
        a.radius = (site ? lattice.m_siteRadius : lattice.m_latticeRadius) / unit;
        m.atoms.push_back(a);
    }
    // Each atom is paired with the one before it: n atoms give n - 1 distances, and none or one
    // gives none.
    for (std::size_t i = 1; i < m.atoms.size(); ++i)
        m.distances.push_back(Distance(m.atoms[i - 1].cartesian, m.atoms[i].cartesian));
    if (m.atoms.size() == 3)
        m.angle = AngleAt(m.atoms[0].cartesian, m.atoms[1].cartesian, m.atoms[2].cartesian);
    return m;
}

QString FractionText(double value) {
    // Smaller denominators are tried first, so the fraction comes out in lowest terms: 0.375 fails
    // for 1 to 7, then 0.375 * 8 = 3 gives 3/8.
    for (int denominator = 1; denominator <= kLargestDenominator; ++denominator) {
        const double numerator = std::round(value * denominator);
        // Scaling the tolerance by the denominator makes it 1e-6 of the value itself. So 0.3333 is
        // not taken for 1/3 and falls through to the decimal form.
        if (std::fabs(value * denominator - numerator) < 1e-6 * denominator) {
            const auto whole = qint64(numerator);
            return denominator == 1 ? QString::number(whole)
                                    : QStringLiteral("%1/%2").arg(whole).arg(denominator);
        }
    }
    return Decimal(value, 4);
}

QString LengthText(const PickMeasurement& measurement, double length) {
    return Number(length, 4) +
           (measurement.angstrom ? QStringLiteral(" \u00C5") : QStringLiteral(" a"));
}

QString AngleText(double degrees) {
    return Number(degrees, 2) + QStringLiteral("\u00B0");
}

QString StatusTextOf(const PickMeasurement& m) {
    // MeasurePicks guarantees the distance read for two atoms and the angle read for three. For no
    // atoms, or more than three, the text is empty.
    switch (m.atoms.size()) {
    case 1:
        return Capitalised(PickMeasurements::tr("%1, radius %2")
                               .arg(PlaceOf(m.atoms[0]), Decimal(m.atoms[0].radius, 4) +
                                                             (m.angstrom ? QStringLiteral(" \u00C5")
                                                                         : QStringLiteral(" a"))));
    case 2:
        return Capitalised(
            PickMeasurements::tr("%1 to %2: %3")
                .arg(PlaceOf(m.atoms[0]), PlaceOf(m.atoms[1]), LengthText(m, m.distances[0])));
    case 3:
        return PickMeasurements::tr("Angle at %1 between %2 and %3: %4")
            .arg(PlaceOf(m.atoms[1]), PlaceOf(m.atoms[0]), PlaceOf(m.atoms[2]), AngleText(m.angle));
    default:
        return {};
    }
}

QString ClipboardTextOf(const PickMeasurement& m, const CLattice& lattice, int multiple) {
    if (m.atoms.empty())
        return {};
    const QString unit = m.angstrom ? QStringLiteral("\u00C5") : QStringLiteral("a");
    QStringList lines;
    lines << PickMeasurements::tr("%1, %2; fractions of the first cell, positions in %3")
                 .arg(CatalogueText(lattice.m_name),
                      multiple ? PickMeasurements::tr("block of 2 x 2 x 2 cells")
                               : PickMeasurements::tr("one cell"),
                      m.angstrom ? PickMeasurements::tr("\u00E5ngstr\u00F6m")
                                 : PickMeasurements::tr("units of a"));
    for (std::size_t i = 0; i < m.atoms.size(); ++i) {
        const PickMeasurement::Atom& a = m.atoms[i];
        // The first arg fills %1 and the second the remaining places in order; %6, the unit,
        // stands twice in the text and is filled in both.
        lines << PickMeasurements::tr("Atom %1: %2 (%3, %4, %5 %6), radius %7 %6")
                     .arg(i + 1)
                     .arg(PlaceOf(a), Number(a.cartesian[0], 4), Number(a.cartesian[1], 4),
                          Number(a.cartesian[2], 4), unit, Decimal(a.radius, 4));
    }
    // Distance i joins atoms i and i + 1 counted from 0, so the first is labelled 1-2.
    for (std::size_t i = 0; i < m.distances.size(); ++i)
        lines << PickMeasurements::tr("Distance %1-%2: %3")
                     .arg(i + 1)
                     .arg(i + 2)
                     .arg(LengthText(m, m.distances[i]));
    if (m.atoms.size() == 3)
        lines << PickMeasurements::tr("Angle 1-2-3 (at atom 2): %1").arg(AngleText(m.angle));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
