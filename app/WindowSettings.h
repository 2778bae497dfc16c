#pragma once

#include <QByteArray>
#include <QRect>

#include <optional>

class QMainWindow;

// The main window's placement and bar layout, kept between runs in the settings
// file of "Northvale"/"Orbilite". What is read back is checked before Qt sees it:
// a damaged state blob can send QMainWindow::restoreState into a loop for minutes.
// Only a regular file is read, and only one of ours is written: never a link, and
// never a FIFO or device, which would block the program in open().
namespace window_settings {

// Restores what a previous run saved; anything missing, damaged, oversized or
// unreadable leaves the default placement. Returns whether it restored. Also
// clears away what a save killed half-way left beside the file.
bool Restore(QMainWindow& window);

// The window's placement as a save writes it: Qt's geometry blob, and the frame
// rectangle kept beside it.
struct Placement {
    QByteArray geometry;
    QRect frame;
};
Placement PlacementOf(const QMainWindow& window);

// Saves the window's placement, or `normal` in its stead: the placement a window
// had before it went full screen for a while, which is the one to come back to.
void Save(const QMainWindow& window, const std::optional<Placement>& normal = std::nullopt);

// The settings file, found without reading it: where QSettings puts a user's
// file on Linux, except that a relative XDG_CONFIG_HOME is ignored (as the XDG
// base directory rules ask) rather than taken from the current folder. And the
// largest file that is read at all.
QString FilePath();
constexpr qint64 kMaxFileBytes = 256 * 1024;

} // namespace window_settings
