#include "DesktopLauncher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace desktop_launcher {

namespace {

QString& ChosenOpener() {
    static QString program;
    return program;
}

} // namespace

QString Opener() {
    if (!ChosenOpener().isEmpty())
        return ChosenOpener();
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void SetOpener(const QString& program) {
    ChosenOpener() = program;
}

void Open(const QUrl& url, QObject* context, std::function<void()> onFailure) {
    const QPointer<QObject> guard(context);
    auto fail = [guard, onFailure] {
        if (guard)
            onFailure();
    };
    const QString program = Opener();
    if (program.isEmpty()) {
        fail();
        return;
    }
    // Owned by the application, not by the window that asked: xdg-open may wait
    // for the browser it starts, and closing that window must not end it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash also ends in finished()
                         fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             fail();
                         process->deleteLater();
                     });
    process->start(program, {url.toString(QUrl::FullyEncoded)});
    process->closeWriteChannel();
}

} // namespace desktop_launcher
