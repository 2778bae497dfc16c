/*
 * Hooks the view's first frameSwapped signal to report that frame, start the heavier scene and
 * leave a one-second timer that prints the peak and ends the event loop.
 */
#include "StartupProbe.h"

#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"
#include "ProcessStatus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QOpenGLWindow>
#include <QTimer>

#include <cstdio>

void StartStartupProbe(CMainFrame& frame) {
    CLatticeView* view = frame.LatticeView();
    if (!view)
        return;
    // Serves as the connection's context: deleting it inside the handler disconnects the handler,
    // so later frames do not run it again.
    auto* once = new QObject(view);
    QObject::connect(view->Surface(), &QOpenGLWindow::frameSwapped, once, [&frame, view, once] {
        std::printf("first frame\n");
        std::fflush(stdout);
        delete once;
        if (CControlView* panel = frame.ControlPanel())
            panel->m_chkMultipleCells->click();
        view->LoadSodiumChloride();
        view->StartAnimation();
        QTimer::singleShot(1000, view, [] {
            std::printf("peak rss KiB %ld\n", ProcessStatusKiB("VmHWM"));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}
