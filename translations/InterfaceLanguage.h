#pragma once

#include <QLocale>
#include <QString>

// The language of the interface: the first of the system's languages that
// Orbilite has a translation for (LANG=de_DE.UTF-8 or LANGUAGE=de: German),
// else English, the language the program is written in. Qt's own texts (the
// standard buttons, the file dialog) follow in the same language.

// Installs Orbilite's translation and Qt's own for the locale's languages on
// the application, in place of any installed before; English installs none.
// Returns whether a translation was installed.
bool UseInterfaceLanguage(const QLocale& locale);

// The code of the language in use: "de" for German, "en" for English.
QString InterfaceLanguageCode();

// The locale the interface shows numbers in: the system's own where it speaks
// the language in use (a comma in German), else the language's own; the C
// locale for English, as the program has always shown them. No group
// separators: the numbers are lengths, angles and pixel sizes.
QLocale InterfaceLocale();
