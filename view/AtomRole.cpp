#include "AtomRole.h"

#include "ElementLabel.h"
#include "Lattice.h"
#include "LatticeCodes.h"

namespace {

struct SiteKind {
    int siteType;
    const char* role;
    const char* letter;
};

const SiteKind kSiteKinds[] = {
    {SiteType::Cubic, "cubic site", "C"},
    {SiteType::Octahedral, "octahedral site", "O"},
    {SiteType::Tetrahedral, "tetrahedral site", "T"},
};

// The label's word before the element: "Anion (Cl)" gives "anion"; the words
// that only say which list the atom is in ("Lattice", "Site") give nothing.
QString RoleWord(const std::wstring& label) {
    const QString text = QString::fromStdWString(label);
    const QString word = text.left(text.indexOf(QLatin1Char('('))).trimmed().toLower();
    if (word == QLatin1String("lattice") || word == QLatin1String("site"))
        return {};
    return word;
}

AtomRole RoleFrom(const std::wstring& label, const char* role, const char* letter) {
    AtomRole r;
    r.element = QString::fromStdString(ElementOfLabel(label));
    r.role = RoleWord(label);
    if (r.role.isEmpty())
        r.role = QString::fromLatin1(role);
    r.letter = QString::fromLatin1(letter);
    return r;
}

} // namespace

QString AtomRole::Name() const {
    return element.isEmpty() ? role : element + QStringLiteral(", ") + role;
}

QString AtomRole::Symbol() const {
    return element.isEmpty() ? letter : element;
}

AtomRole LatticeAtomRole(const CLattice& lattice) {
    return RoleFrom(lattice.m_latticeLabel, "lattice point", "L");
}

AtomRole SiteAtomRole(const CLattice& lattice) {
    for (const SiteKind& kind : kSiteKinds)
        if (kind.siteType == lattice.m_siteType)
            return RoleFrom(lattice.m_siteLabel, kind.role, kind.letter);
    return RoleFrom(lattice.m_siteLabel, "site", "S");
}
