/*
 * Passes each message to the installed handler, or shows it in a modal warning box when none is
 * set.
 */
#include "GraphicsMessages.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

GraphicsMessageHandler& Handler() {
    // Built on first use, so it exists however early a handler is set.
    static GraphicsMessageHandler handler;
    return handler;
}

} // namespace

void ShowGraphicsMessage(const QString& text) {
    if (Handler()) {
        Handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

GraphicsMessageHandler SetGraphicsMessageHandler(GraphicsMessageHandler handler) {
    // Handing back the old handler lets a caller restore it later.
    return std::exchange(Handler(), std::move(handler));
}
