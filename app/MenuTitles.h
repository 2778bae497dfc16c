#pragma once

#include <QString>
#include <QStringList>

// The menus' titles: the command table's menu paths ("&Lattices|&Cubic") name
// the menus in English, and the menu bar shows each title translated.

// The title in the interface's language; a title the list below lacks stays English.
QString MenuTitle(const QString& english);

// Every title the command table's paths may use, in English.
QStringList KnownMenuTitles();
