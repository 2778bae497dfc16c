#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Greek letters are stored as the Latin a, b, g and shown as alpha, beta, gamma.
// There is no Symbol font to do that here, so the text is mapped instead.
QString SymbolText(const QString& latin);

// A copy of the window's font for the Greek labels, at normal weight; the caller
// owns it. Null when it cannot be made.
QFont* CreateSymbolFont(const QWidget* window);

#include <QLabel>

// A label whose stored text uses the Latin a, b, g for the Greek letters; it shows
// them as alpha, beta, gamma.
class CSymbolLabel : public QLabel {
public:
    using QLabel::QLabel;
    void SetSymbolText(const QString& latin) {
        m_latin = latin;
        setText(SymbolText(latin));
    }
    QString SymbolSource() const { return m_latin; }

private:
    QString m_latin;
};
