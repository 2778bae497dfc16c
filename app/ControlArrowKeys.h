#pragma once

#include <QObject>

class QWidget;

// The rotation commands have the plain arrow keys as window-wide shortcuts, and
// Qt tries those before the focused widget sees the key. A control that moves
// or steps with the arrows itself keeps them while it has the focus: a radio
// button moves to the next of its group and checks it, a spin box or a slider
// steps. Anywhere else, the 3D view among them, the arrows turn the structure.
class CControlArrowKeys : public QObject {
public:
    // Watches the application's shortcut overrides for window, which owns the filter.
    explicit CControlArrowKeys(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether the widget uses the plain arrow keys of its own.
    static bool UsesArrowKeys(const QWidget& widget);

private:
    QWidget* m_window;
};
