#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <map>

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

// The texts that take a mnemonic already taken by an earlier one:
// "<earlier> / <later>" for each.
inline QStringList MnemonicClashes(const QStringList& texts) {
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar letter = Mnemonic(text);
        if (!letter.isNull() && !taken.emplace(letter, text).second)
            clashes << taken[letter] + QStringLiteral(" / ") + text;
    }
    return clashes;
}
