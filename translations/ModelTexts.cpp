/*
 * Looks up the model's English wide strings in the translators installed on the application, under
 * the context Catalogue or Classification. Both lookups pass strings known only at run time, which
 * lupdate cannot collect from the source, so the two tables mark the same texts with
 * QT_TRANSLATE_NOOP. The lookups do not read the tables: a text missing there still goes to the
 * translators and comes back in English when none of them has it. A phrase used in both contexts,
 * such as "Primitive cubic", stands in both tables and is translated separately in each.
 */
#include "ModelTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Every text of the catalogue's rows, once. An atom's label is its role word
// with the element in brackets: only the words are listed.
const std::vector<const char*> kCatalogueTexts = {
    // The structures' names, in menu order.
    QT_TRANSLATE_NOOP("Catalogue", "Primitive cubic"),
    QT_TRANSLATE_NOOP("Catalogue", "Body-centered cubic"),
    QT_TRANSLATE_NOOP("Catalogue", "Face-centered cubic"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive tetragonal"),
    QT_TRANSLATE_NOOP("Catalogue", "Body-centered tetragonal"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive orthorhombic"),
    QT_TRANSLATE_NOOP("Catalogue", "Body-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Catalogue", "End-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Catalogue", "Face-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive hexagonal"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive trigonal"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive monoclinic"),
    QT_TRANSLATE_NOOP("Catalogue", "End-centered monoclinic"),
    QT_TRANSLATE_NOOP("Catalogue", "Primitive triclinic"),
    QT_TRANSLATE_NOOP("Catalogue", "Close-packed cubic"),
    QT_TRANSLATE_NOOP("Catalogue", "Close-packed hexagonal"),
    QT_TRANSLATE_NOOP("Catalogue", "Aluminum"),
    QT_TRANSLATE_NOOP("Catalogue", "Carbon"),
    QT_TRANSLATE_NOOP("Catalogue", "Copper"),
    QT_TRANSLATE_NOOP("Catalogue", "Gold"),
    QT_TRANSLATE_NOOP("Catalogue", "Iron"),
    QT_TRANSLATE_NOOP("Catalogue", "Magnesium"),
    QT_TRANSLATE_NOOP("Catalogue", "Platinum"),
    QT_TRANSLATE_NOOP("Catalogue", "Silicon"),
    QT_TRANSLATE_NOOP("Catalogue", "Sodium"),
    QT_TRANSLATE_NOOP("Catalogue", "Tungsten"),
    QT_TRANSLATE_NOOP("Catalogue", "Barium chloride"),
    QT_TRANSLATE_NOOP("Catalogue", "Beryllium oxide"),
    QT_TRANSLATE_NOOP("Catalogue", "Cadmium chloride"),
    QT_TRANSLATE_NOOP("Catalogue", "Cadmium iodide"),
    QT_TRANSLATE_NOOP("Catalogue", "Cadmium selenide"),
    QT_TRANSLATE_NOOP("Catalogue", "Calcium fluoride"),
    QT_TRANSLATE_NOOP("Catalogue", "Cesium chloride"),
    QT_TRANSLATE_NOOP("Catalogue", "Cesium iodide"),
    QT_TRANSLATE_NOOP("Catalogue", "Cobalt selenide"),
    QT_TRANSLATE_NOOP("Catalogue", "Lithium oxide"),
    QT_TRANSLATE_NOOP("Catalogue", "Magnesium chloride"),
    QT_TRANSLATE_NOOP("Catalogue", "Nickel arsenide"),
    QT_TRANSLATE_NOOP("Catalogue", "Potassium bromide"),
    QT_TRANSLATE_NOOP("Catalogue", "Potassium sulfide"),
    QT_TRANSLATE_NOOP("Catalogue", "Sodium chloride"),
    QT_TRANSLATE_NOOP("Catalogue", "Vanadium bromide"),
    QT_TRANSLATE_NOOP("Catalogue", "Zinc sulfide I"),
    QT_TRANSLATE_NOOP("Catalogue", "Zinc sulfide II"),
    // The atoms' role words.
    QT_TRANSLATE_NOOP("Catalogue", "Lattice"),
    QT_TRANSLATE_NOOP("Catalogue", "Site"),
    QT_TRANSLATE_NOOP("Catalogue", "Cation"),
    QT_TRANSLATE_NOOP("Catalogue", "Anion"),
    // Minerals, structure types and the pictures' captions not named above.
    QT_TRANSLATE_NOOP("Catalogue", "Contained in pyrite"),
    QT_TRANSLATE_NOOP("Catalogue", "Contained in talc"),
    QT_TRANSLATE_NOOP("Catalogue", "Contained in huebnerite"),
    QT_TRANSLATE_NOOP("Catalogue", "Fluorite"),
    QT_TRANSLATE_NOOP("Catalogue", "Niccolite"),
    QT_TRANSLATE_NOOP("Catalogue", "Halite"),
    QT_TRANSLATE_NOOP("Catalogue", "Sphalerite"),
    QT_TRANSLATE_NOOP("Catalogue", "Wurtzite"),
    QT_TRANSLATE_NOOP("Catalogue", "Diamond"),
    QT_TRANSLATE_NOOP("Catalogue", "Zinc blende"),
    QT_TRANSLATE_NOOP("Catalogue", "Antifluorite"),
    QT_TRANSLATE_NOOP("Catalogue", "Pyrite"),
    QT_TRANSLATE_NOOP("Catalogue", "Talc"),
    QT_TRANSLATE_NOOP("Catalogue", "Huebnerite"),
    QT_TRANSLATE_NOOP("Catalogue", "Nickel Arsenide"),
    QT_TRANSLATE_NOOP("Catalogue", "Red Sphalerite"),
    QT_TRANSLATE_NOOP("Catalogue", "Zinc Sulfide"),
};

// Each phrase whole: German puts the words in another order ("Kubisch
// flächenzentriert"). The Bravais lattices the centering and system codes
// name, and the site fills and kinds.
const std::vector<const char*> kClassificationTexts = {
    QT_TRANSLATE_NOOP("Classification", "Primitive cubic"),
    QT_TRANSLATE_NOOP("Classification", "Body-centered cubic"),
    QT_TRANSLATE_NOOP("Classification", "Face-centered cubic"),
    QT_TRANSLATE_NOOP("Classification", "Primitive tetragonal"),
    QT_TRANSLATE_NOOP("Classification", "Body-centered tetragonal"),
    QT_TRANSLATE_NOOP("Classification", "Primitive orthorhombic"),
    QT_TRANSLATE_NOOP("Classification", "Body-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Classification", "End-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Classification", "Face-centered orthorhombic"),
    QT_TRANSLATE_NOOP("Classification", "Primitive hexagonal"),
    QT_TRANSLATE_NOOP("Classification", "Hexagonal close-packed"),
    QT_TRANSLATE_NOOP("Classification", "Primitive trigonal"),
    QT_TRANSLATE_NOOP("Classification", "Primitive monoclinic"),
    QT_TRANSLATE_NOOP("Classification", "End-centered monoclinic"),
    QT_TRANSLATE_NOOP("Classification", "Primitive triclinic"),
    QT_TRANSLATE_NOOP("Classification", "One cubic"),
    QT_TRANSLATE_NOOP("Classification", "One octahedral"),
    QT_TRANSLATE_NOOP("Classification", "One tetrahedral"),
    QT_TRANSLATE_NOOP("Classification", "Half cubic"),
    QT_TRANSLATE_NOOP("Classification", "Half octahedral"),
    QT_TRANSLATE_NOOP("Classification", "Half tetrahedral"),
    QT_TRANSLATE_NOOP("Classification", "All cubic"),
    QT_TRANSLATE_NOOP("Classification", "All octahedral"),
    QT_TRANSLATE_NOOP("Classification", "All tetrahedral"),
};

// Asks the translators at each call and keeps nothing, so a change of the installed translation
// shows in the next text fetched. Context and text must both match a marked entry exactly:
// "Close-packed hexagonal" is marked under Catalogue, but Classification has "Hexagonal
// close-packed".
QString Translated(const char* context, const QString& english) {
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

} // namespace

// Splits an atom's label so that the catalogue needs one entry for a role word and not one for
// each element it occurs with; other texts are looked up whole.
QString CatalogueText(const std::wstring& english) {
    const QString text = QString::fromStdWString(english);
    // Matches one word, one space and a bracketed symbol of a capital with at most one small
    // letter, from start to end: "Site (C)" and "Cation (Na)" fit, "Lattice" and "Zinc sulfide II"
    // do not. Being static, the pattern is built on the first call and reused.
    static const QRegularExpression label(QStringLiteral("^(\\w+) (\\([A-Z][a-z]?\\))$"));
    // For "Cation (Na)" the first group is "Cation", which is translated, and the second is
    // "(Na)", which is put back unchanged with its brackets.
    if (const QRegularExpressionMatch word = label.match(text); word.hasMatch())
        return Translated("Catalogue", word.captured(1)) + QLatin1Char(' ') + word.captured(2);
    // A label without an element, such as "Lattice", also ends here and finds its role word as an
    // entry of its own. Empty text is returned without a lookup.
    return text.isEmpty() ? text : Translated("Catalogue", text);
}

// Has no labels to split, so the phrase must match an entry in full; one spelled differently, even
// in upper or lower case, would stay English.
QString ClassificationText(const std::wstring& english) {
    const QString text = QString::fromStdWString(english);
    return text.isEmpty() ? text : Translated("Classification", text);
}

// Returns the table itself, not a copy. It is filled during static initialisation, so a static
// initialiser in another source file must not rely on its contents.
const std::vector<const char*>& CatalogueSourceTexts() {
    return kCatalogueTexts;
}

// The table lives as long as the program, as do the string literals it points to, so callers may
// keep the pointers.
const std::vector<const char*>& ClassificationSourceTexts() {
    return kClassificationTexts;
}
