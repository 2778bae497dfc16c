#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Greek letters are stored as the Latin a, b, g and shown as alpha, beta, gamma.
// There is no Symbol font to do that here, so the text is mapped instead; the
// relation signs are mapped with them (see RelationText).
QString SymbolText(const QString& latin);

// Relations are stored as "!=" and shown with the sign: "a = b != c" reads
// "a = b ≠ c". The letters stay as they are.
QString RelationText(const QString& plain);

// Formulas are stored with plain digits and shown with subscript ones: "BaCl2"
// reads "BaCl₂".
QString FormulaText(const QString& plain);

// A copy of the window's font for the Greek labels, at normal weight; the caller
// owns it. Null when it cannot be made.
QFont* CreateSymbolFont(const QWidget* window);

#include <QLabel>

// A label that keeps its stored text and shows it mapped: by SymbolText (the
// angles), or by another mapping such as RelationText (the axes).
class CSymbolLabel : public QLabel {
public:
    using Mapping = QString (*)(const QString&);
    explicit CSymbolLabel(QWidget* parent, Mapping shown = SymbolText)
        : QLabel(parent), m_shown(shown) {}
    void SetSymbolText(const QString& stored) {
        m_latin = stored;
        setText(m_shown(stored));
    }
    QString SymbolSource() const { return m_latin; }

private:
    Mapping m_shown;
    QString m_latin;
};
