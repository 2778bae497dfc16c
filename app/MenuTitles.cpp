/*
 * Looks menu titles up in the "Menu" translation context at run time, from a table that also lets
 * callers list them.
 */
#include "MenuTitles.h"

#include <QCoreApplication>

namespace {

// The macro only marks each text for Qt's translation tools and leaves the English literal, so the
// ampersand is part of the lookup key.
const char* const kMenuTitles[] = {
    QT_TRANSLATE_NOOP("Menu", "&File"),         QT_TRANSLATE_NOOP("Menu", "&View"),
    QT_TRANSLATE_NOOP("Menu", "&Rotation"),     QT_TRANSLATE_NOOP("Menu", "&Lattices"),
    QT_TRANSLATE_NOOP("Menu", "&Cubic"),        QT_TRANSLATE_NOOP("Menu", "&Tetragonal"),
    QT_TRANSLATE_NOOP("Menu", "&Orthorhombic"), QT_TRANSLATE_NOOP("Menu", "&Monoclinic"),
    QT_TRANSLATE_NOOP("Menu", "Close-&packed"), QT_TRANSLATE_NOOP("Menu", "&Elements"),
    QT_TRANSLATE_NOOP("Menu", "&Compounds"),    QT_TRANSLATE_NOOP("Menu", "&Help"),
};

} // namespace

QString MenuTitle(const QString& english) {
    return QCoreApplication::translate("Menu", english.toUtf8().constData());
}

QStringList KnownMenuTitles() {
    QStringList titles;
    for (const char* title : kMenuTitles)
        titles << QString::fromUtf8(title);
    return titles;
}
