/*
 * Builds display strings from stored plain text by swapping characters in a copy, so the caller's
 * text keeps its stored form.
 */
#include "SymbolFont.h"

#include <QWidget>

#include <new>

QString SymbolText(const QString& latin) {
    QString greek = latin;
    // Letters are replaced wherever they stand, so this suits symbols and not prose: "a != b" ends
    // as "α ≠ β", but "angle" would change too.
    for (QChar& c : greek) {
        if (c == QLatin1Char('a'))
            c = QChar(0x03B1);
        else if (c == QLatin1Char('b'))
            c = QChar(0x03B2);
        else if (c == QLatin1Char('g'))
            c = QChar(0x03B3);
    }
    return RelationText(greek);
}

QString RelationText(const QString& plain) {
    QString shown = plain;
    return shown.replace(QStringLiteral("!="), QStringLiteral("\u2260"));
}

QString FormulaText(const QString& plain) {
    QString shown = plain;
    for (QChar& c : shown)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(0x2080 + (c.unicode() - '0')); // subscript zero to nine
    return shown;
}

QFont* CreateSymbolFont(const QWidget* window) {
    auto* font = new (std::nothrow) QFont(window->font());
    if (font)
        font->setWeight(QFont::Normal);
    return font;
}
