#pragma once

#include <QColor>
#include <QString>

// The everyday name of a colour, for screen readers: the nearest of a short
// list of names ("red", "dark blue", "orange", "grey"...), in the interface's
// language.
QString ColourName(QColor colour);
