#pragma once

#include <QByteArray>
#include <QFile>

// A figure in KiB from /proc/self/status, such as "VmRSS" (resident now) or
// "VmHWM" (the peak), or -1 where there is none. Header-only, so that the
// benchmark's bare widget can use it without linking the program.
inline long ProcessStatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}
