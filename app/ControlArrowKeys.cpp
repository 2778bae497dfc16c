/*
 * Lets a focused control keep the plain arrow keys by answering Qt's ShortcutOverride event, which
 * arrives before the shortcut lookup. The constructor puts the filter on the application;
 * eventFilter narrows the events by type, focus, key and window, then asks UsesArrowKeys about the
 * widget's class.
 */
#include "ControlArrowKeys.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

CControlArrowKeys::CControlArrowKeys(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

// qobject_cast also matches subclasses, so a QSpinBox passes as a QAbstractSpinBox.
bool CControlArrowKeys::UsesArrowKeys(const QWidget& widget) {
    const QObject* w = &widget;
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

bool CControlArrowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || watched != QApplication::focusWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Left, for example, still has ShiftModifier after the mask below and is left to the
    // shortcuts.
    const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                       key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    // The keypad's arrows (Num Lock off) carry the keypad modifier; Ctrl+arrow stays a command.
    if (!arrow || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The cast holds because watched equals the focus widget, tested above.
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_window || !UsesArrowKeys(*widget))
        return false;
    event->accept(); // the key goes to the control as a key press, not to the shortcut
    return true;
}
