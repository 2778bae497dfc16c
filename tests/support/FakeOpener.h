#pragma once

// FakeOpener stands in for the desktop's opener (xdg-open) while it lives: a script that
// writes down each link it is given and ends with the status chosen, 0 for a
// desktop that opens the link, 3 (xdg-open's "no program for it") for one that
// cannot. Gone, it leaves the opener as it was.
#include "DesktopLauncher.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class FakeOpener {
public:
    explicit FakeOpener(int status) {
        QFile script(Program());
        if (script.open(QIODevice::WriteOnly)) {
            // Nothing but the shell's own commands: the tests may empty PATH.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(Log()) +
                         "'\nexit " + QByteArray::number(status) + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        desktop_launcher::SetOpener(Program());
    }
    ~FakeOpener() { desktop_launcher::SetOpener(QString()); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString Program() const { return m_folder.filePath(QStringLiteral("opener")); }
    // The links given to the opener so far, in order.
    QStringList Links() const {
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString Log() const { return m_folder.filePath(QStringLiteral("links")); }
    QTemporaryDir m_folder;
};

// A PATH with no xdg-open on it while it lives, as on a machine without xdg-utils.
class NoOpenerOnPath {
public:
    NoOpenerOnPath() : m_path(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(m_empty.path()));
    }
    ~NoOpenerOnPath() { qputenv("PATH", m_path); }
    NoOpenerOnPath(const NoOpenerOnPath&) = delete;
    NoOpenerOnPath& operator=(const NoOpenerOnPath&) = delete;

private:
    QTemporaryDir m_empty;
    QByteArray m_path;
};
