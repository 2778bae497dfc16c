#include "Measure.h"

#include "LatticeView.h"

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
    const float* m = view.m_rotation; // column-major: column j at m[4 j]
    double drift = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int k = 0; k < 3; ++k)
                dot += double(m[4 * i + k]) * m[4 * j + k];
            drift = std::max(drift, std::abs(dot - (i == j ? 1.0 : 0.0)));
        }
    return drift;
}
