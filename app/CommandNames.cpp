/*
 * Cuts a menu text at its tab first, then drops mnemonic marks, outer spaces and one closing
 * ellipsis, written as three dots or one character.
 */
#include "CommandNames.h"

QString PlainCommandName(const QString& menuText) {
    QString name = menuText.section(QLatin1Char('\t'), 0, 0);
    // "&&" stands for one '&'; any other '&' marks the mnemonic.
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name.at(i) == QLatin1Char('&'))
            name.remove(i, 1);
    name = name.trimmed();
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    else if (name.endsWith(QChar(0x2026)))
        name.chop(1);
    return name.trimmed();
}
