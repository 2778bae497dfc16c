/*
 * Finds the everyday name nearest to a colour by measuring its distance to each entry of a fixed
 * table and keeping the smallest. The winning English word is translated at the call, so the table
 * holds source words only.
 */
#include "ColourNames.h"

#include <QCoreApplication>

#include <limits>

namespace {

struct NamedColour {
    int red, green, blue;
    // The English source word. The macro around it in the table only marks it for extraction;
    // ColourName looks up the translation under the same context.
    const char* name;
};

// Names a student would use, each at a typical shade; the nearest one names a colour.
const NamedColour kNamedColours[] = {
    {0, 0, 0, QT_TRANSLATE_NOOP("ColourNames", "black")},
    {128, 128, 128, QT_TRANSLATE_NOOP("ColourNames", "grey")},
    {200, 200, 200, QT_TRANSLATE_NOOP("ColourNames", "light grey")},
    {255, 255, 255, QT_TRANSLATE_NOOP("ColourNames", "white")},
    {255, 0, 0, QT_TRANSLATE_NOOP("ColourNames", "red")},
    {139, 0, 0, QT_TRANSLATE_NOOP("ColourNames", "dark red")},
    {255, 140, 0, QT_TRANSLATE_NOOP("ColourNames", "orange")},
    {255, 255, 0, QT_TRANSLATE_NOOP("ColourNames", "yellow")},
    {0, 255, 0, QT_TRANSLATE_NOOP("ColourNames", "green")},
    {0, 128, 0, QT_TRANSLATE_NOOP("ColourNames", "dark green")},
    {0, 255, 255, QT_TRANSLATE_NOOP("ColourNames", "cyan")},
    {0, 128, 128, QT_TRANSLATE_NOOP("ColourNames", "teal")},
    {0, 0, 255, QT_TRANSLATE_NOOP("ColourNames", "blue")},
    {0, 0, 139, QT_TRANSLATE_NOOP("ColourNames", "dark blue")},
    {100, 170, 255, QT_TRANSLATE_NOOP("ColourNames", "light blue")},
    {128, 0, 128, QT_TRANSLATE_NOOP("ColourNames", "purple")},
    {255, 0, 255, QT_TRANSLATE_NOOP("ColourNames", "magenta")},
    {255, 170, 200, QT_TRANSLATE_NOOP("ColourNames", "pink")},
    {139, 69, 19, QT_TRANSLATE_NOOP("ColourNames", "brown")},
};

// The squared "redmean" distance: RGB weighted as the eye weighs it, near enough
// for naming without a conversion to a perceptual space.
long Distance(const QColor& a, const NamedColour& b) {
    // Red's weight runs from 2 to about 3 as meanRed rises, blue's the other way, and green's
    // stays at 4. For (250, 0, 0) against red, meanRed is 252 and the result is 764 * 25 >> 8 =
    // 74.
    const long meanRed = (a.red() + b.red) / 2;
    const long dr = a.red() - b.red, dg = a.green() - b.green, db = a.blue() - b.blue;
    return ((512 + meanRed) * dr * dr >> 8) + 4 * dg * dg + ((767 - meanRed) * db * db >> 8);
}

} // namespace

QString ColourName(QColor colour) {
    const QColor rgb = colour.toRgb();
    const NamedColour* nearest = &kNamedColours[0];
    long best = std::numeric_limits<long>::max();
    for (const NamedColour& named : kNamedColours) {
        const long d = Distance(rgb, named);
        // On a tie the earlier entry wins: (164, 164, 164) is 11658 from both grey and light grey
        // and is called grey.
        if (d < best) {
            best = d;
            nearest = &named;
        }
    }
    return QCoreApplication::translate("ColourNames", nearest->name);
}
