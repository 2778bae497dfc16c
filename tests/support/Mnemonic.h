#pragma once

#include <QChar>
#include <QString>

// The mnemonic of a menu item's or a control's text: the letter after a single
// '&', in small letters (Alt takes either case); none where there is none.
inline QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}
