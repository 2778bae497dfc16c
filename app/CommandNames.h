#pragma once

#include <QString>

// A command's name as a screen reader says it: its menu text without the
// mnemonic's '&', the key shown after the tab, and a closing "...":
// "Save &Picture...\tCtrl+Shift+S" is "Save Picture".
QString PlainCommandName(const QString& menuText);
