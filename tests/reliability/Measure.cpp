#include "Measure.h"

#include "LatticeView.h"
#include "RotationMatrix.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cmath>

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long HeapInUseKiB() {
    return long(mallinfo2().uordblks / 1024);
}

double YAngle(const CLatticeView& view) {
    return std::atan2(view.m_rotation[8], view.m_rotation[0]) * 180 / 3.141592653589793;
}

double RotationDrift(const CLatticeView& view) {
    return OrthonormalityError(view.m_rotation);
}
