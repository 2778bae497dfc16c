#include "SymbolFont.h"

#include <QWidget>

#include <new>

QString SymbolText(const QString& latin) {
    QString greek = latin;
    for (QChar& c : greek) {
        if (c == QLatin1Char('a'))
            c = QChar(0x03B1);
        else if (c == QLatin1Char('b'))
            c = QChar(0x03B2);
        else if (c == QLatin1Char('g'))
            c = QChar(0x03B3);
    }
    return greek;
}

QFont* CreateSymbolFont(const QWidget* window) {
    auto* font = new (std::nothrow) QFont(window->font());
    if (font)
        font->setWeight(QFont::Normal);
    return font;
}
