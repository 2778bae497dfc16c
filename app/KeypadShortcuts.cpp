/*
 * Triggers a window's action from a keypad key press, using an application-wide filter that
 * compares the full key combination, modifiers included, with the actions' shortcuts.
 */
#include "KeypadShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CKeypadShortcuts::CKeypadShortcuts(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

bool CKeypadShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::KeypadModifier) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : m_window->findChildren<QAction*>()) {
        // A disabled action is passed over and the search goes on; with no match the key continues
        // to its widget.
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return true;
        }
    }
    return false;
}
