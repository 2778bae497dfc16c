#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>

class QDialog;

// Runs `open`, which shows a modal dialog and returns when it closes, and calls
// `act` with the dialog once it is open and exposed. The test fails, rather than
// hangs, when no dialog opens or when `act` leaves it open: the dialog is then
// rejected after a grace period.
void DriveModal(const std::function<void()>& open, const std::function<void(QDialog&)>& act);

// Shows a top-level widget and waits until it is exposed; false if it never is.
bool ShowExposed(QWidget& widget);

// The texts of the window's labels and buttons that are clipped by their own box
// or overlap another text, one line each ("<text>: clipped" or "<a> / <b>").
QStringList TextLayoutProblems(const QWidget& window);

// The child of `parent` with the object name, of the given type, or null.
template <class T> T* Find(const QWidget& parent, const char* name) {
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '(' << texts.join(QStringLiteral(", ")).toStdString() << ')';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y()
         << ')';
}
