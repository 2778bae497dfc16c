#pragma once

#include <QByteArray>

class QMainWindow;

// The main window's placement and bar layout, kept between runs under the
// settings key "Northvale". What is read back is checked before Qt sees it: a
// damaged state blob can send QMainWindow::restoreState into a loop for minutes.
namespace window_settings {

// Restores what a previous run saved; anything missing, damaged, oversized or
// unreadable leaves the default placement. Returns whether it restored.
bool Restore(QMainWindow& window);
void Save(const QMainWindow& window);

// The settings file, and the largest one that is read at all.
QString FilePath();
constexpr qint64 kMaxFileBytes = 256 * 1024;

} // namespace window_settings
