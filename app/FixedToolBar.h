#pragma once

#include <QCoreApplication>
#include <QToolBar>

// The toolbar: movable and floatable, titled "Toolbar" while it floats. A button's
// tooltip is its command's short name; a command without one shows none.
class CFixedToolBar : public QToolBar {
public:
    explicit CFixedToolBar(QWidget* parent)
        : QToolBar(QCoreApplication::translate("CFixedToolBar", "Toolbar"), parent) {
        setObjectName(QStringLiteral("Toolbar"));
        setMovable(true);
        setFloatable(true);
        setIconSize(QSize(16, 16));
    }
};
