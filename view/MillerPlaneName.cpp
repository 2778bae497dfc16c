/*
 * Joins the index texts with spaces inside brackets, working out the third index from h and k;
 * zero takes the unsigned branch of IndexText.
 */
#include "MillerPlaneName.h"

#include <QStringList>

namespace {

QString IndexText(int index) {
    return index < 0 ? QChar(0x2212) + QString::number(-index) : QString::number(index);
}

} // namespace

QString MillerPlaneName(const MillerIndices& indices, bool fourIndex) {
    QStringList numbers{IndexText(indices.h), IndexText(indices.k)};
    if (fourIndex)
        numbers << IndexText(-(indices.h + indices.k));
    numbers << IndexText(indices.l);
    return QLatin1Char('(') + numbers.join(QLatin1Char(' ')) + QLatin1Char(')');
}
