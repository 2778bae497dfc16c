/*
 * Works a modal dialog from inside its own event loop: open() blocks there, but the 20 ms timer
 * keeps firing and hands the active modal dialog to act.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

bool ActOnModalOpenedBy(const std::function<void()>& open, const std::function<void(QDialog&)>& act,
                        int timeoutMs) {
    bool shown = false;
    QElapsedTimer timer;
    timer.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            // Stopped first, because the exposure wait and act may run events and would otherwise
            // be entered again.
            poll.stop();
            shown = true;
            if (QTest::qWaitForWindowExposed(dialog))
                act(*dialog);
            // The QPointer is null if act destroyed the dialog; rejecting one still visible lets
            // open() return.
            if (dialog && dialog->isVisible())
                dialog->reject();
        } else if (timer.elapsed() > timeoutMs) {
            poll.stop();
        }
    });
    poll.start();
    open(); // returns when the dialog is closed, or at once where none opened
    while (poll.isActive())
        QTest::qWait(20);
    return shown;
}
