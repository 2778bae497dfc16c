/*
 * Derives the element, role and letter of an atom list from the structure's label, with defaults
 * where the label says too little. For sites, the site type first picks a default role and letter
 * from a table; a telling word in the label then replaces that role, so an octahedral site may
 * read "anion" or "octahedral site". The letter does not depend on the label.
 */
#include "AtomRole.h"

#include "ElementLabel.h"
#include "Lattice.h"
#include "LatticeCodes.h"

#include <QCoreApplication>

namespace {

// The context of the roles' texts in the translations.
struct AtomRoleTexts {
    Q_DECLARE_TR_FUNCTIONS(AtomRole)
};

struct SiteKind {
    int siteType;
    const char* role;
    const char* letter;
};

const SiteKind kSiteKinds[] = {
    {SiteType::Cubic, QT_TRANSLATE_NOOP("AtomRole", "cubic site"),
     QT_TRANSLATE_NOOP("AtomRole", "C")},
    {SiteType::Octahedral, QT_TRANSLATE_NOOP("AtomRole", "octahedral site"),
     QT_TRANSLATE_NOOP("AtomRole", "O")},
    {SiteType::Tetrahedral, QT_TRANSLATE_NOOP("AtomRole", "tetrahedral site"),
     QT_TRANSLATE_NOOP("AtomRole", "T")},
};

// The role words of the catalogue's labels that the interface translates.
const char* const kLabelRoles[] = {QT_TRANSLATE_NOOP("AtomRole", "cation"),
                                   QT_TRANSLATE_NOOP("AtomRole", "anion")};

QString TranslatedRole(const QString& word) {
    for (const char* role : kLabelRoles)
        if (word == QLatin1String(role))
            return AtomRoleTexts::tr(role);
    // An unlisted word is shown untranslated, in the lower case that RoleWord gave it.
    return word;
}

// The label's word before the element: "Anion (Cl)" gives "anion"; the words
// that only say which list the atom is in ("Lattice", "Site") give nothing.
QString RoleWord(const std::wstring& label) {
    const QString text = QString::fromStdWString(label);
    // Without a bracket indexOf gives -1, and left(-1) returns the whole text, so plain "Lattice"
    // is recognised too. The lower case is needed to match kLabelRoles.
    const QString word = text.left(text.indexOf(QLatin1Char('('))).trimmed().toLower();
    if (word == QLatin1String("lattice") || word == QLatin1String("site"))
        return {};
    return word;
}

AtomRole RoleFrom(const std::wstring& label, const char* role, const char* letter) {
    AtomRole r;
    r.element = QString::fromStdString(ElementOfLabel(label));
    r.role = TranslatedRole(RoleWord(label));
    // An empty word, from "Lattice (Al)" or an empty label, leaves the caller's default, such as
    // "lattice point".
    if (r.role.isEmpty())
        r.role = AtomRoleTexts::tr(role);
    r.letter = AtomRoleTexts::tr(letter);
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
    return RoleFrom(lattice.m_latticeLabel, QT_TRANSLATE_NOOP("AtomRole", "lattice point"),
                    QT_TRANSLATE_NOOP("AtomRole", "L"));
}

AtomRole SiteAtomRole(const CLattice& lattice) {
    for (const SiteKind& kind : kSiteKinds)
        if (kind.siteType == lattice.m_siteType)
            return RoleFrom(lattice.m_siteLabel, kind.role, kind.letter);
    // A site type outside the table still gets a role, the plain "site" with the letter "S".
    return RoleFrom(lattice.m_siteLabel, QT_TRANSLATE_NOOP("AtomRole", "site"),
                    QT_TRANSLATE_NOOP("AtomRole", "S"));
}
