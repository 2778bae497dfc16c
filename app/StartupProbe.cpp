#include "StartupProbe.h"

#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

void StartStartupProbe(CMainFrame& frame) {
    CLatticeView* view = frame.LatticeView();
    if (!view)
        return;
    auto* once = new QObject(view);
    QObject::connect(view, &QOpenGLWidget::frameSwapped, once, [&frame, view, once] {
        std::printf("first frame\n");
        std::fflush(stdout);
        delete once;
        if (CControlView* panel = frame.ControlPanel())
            panel->m_chkMultipleCells->click();
        view->LoadSodiumChloride();
        view->StartAnimation();
        QTimer::singleShot(1000, view, [] {
            std::printf("peak rss KiB %ld\n", PeakResidentKiB());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}
