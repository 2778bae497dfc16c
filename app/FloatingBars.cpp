/*
 * Raises a main window's visible floating toolbars on its first activation, through a one-shot
 * event filter that the window owns.
 */
#include "FloatingBars.h"

#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

namespace {

class FloatingBarRaiser : public QObject {
public:
    explicit FloatingBarRaiser(QMainWindow& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowActivate) {
            for (QToolBar* bar : m_window.findChildren<QToolBar*>())
                if (bar->isFloating() && bar->isVisible())
                    bar->raise();
            // Deletion waits for the event loop, as the filter is still running here; destroying
            // it also uninstalls it.
            deleteLater(); // once: later the user stacks the windows
        }
        return false;
    }

private:
    QMainWindow& m_window;
};

} // namespace

void RaiseFloatingBarsOnceShown(QMainWindow& window) {
    new FloatingBarRaiser(window);
}
