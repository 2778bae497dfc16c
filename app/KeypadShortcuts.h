#pragma once

#include <QObject>

class QWidget;

// Qt's shortcut map on X11 and Wayland matches a key press through the keyboard
// mapping, which drops the keypad modifier: the keypad's + arrives there as the
// main keyboard's +, so shortcuts that name a keypad key (Num +, Num -, the
// keypad's Enter) never fire for a real key press, though they do for synthetic
// events. This filter takes the key presses with the keypad modifier that reach
// a widget of the window unclaimed, and triggers the window's action whose
// shortcut names exactly that key.
class CKeypadShortcuts : public QObject {
public:
    // Watches the application's key presses for window, which owns the filter.
    explicit CKeypadShortcuts(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
