#pragma once

#include <QString>

#include <chrono>

// Checks made on a settings file before QSettings opens it. QSettings opens with
// a plain blocking open() that follows links and reads the file whole: a FIFO
// there blocks the program for good, a link has the save replace whatever it
// points at, and a huge file is read into memory before any size check.
namespace settings_file {

enum class Kind {
    Missing,   // nothing there yet
    Usable,    // a regular file no larger than asked
    Oversized, // a regular file, but larger
    Unusable,  // a link, FIFO, device, folder, unreadable, or (if asked) another user's
};

// What is at path, found without following a link, without blocking and without
// reading it. ownOnly counts a file that belongs to another user as Unusable.
Kind Inspect(const QString& path, qint64 maxBytes, bool ownOnly);

// Removes the temporary files that a save killed half-way leaves beside path
// (path + "." + six letters of mixed case): only regular files of ours older than
// minAge, so that a save in progress in another instance keeps its file.
void RemoveSaveLeftovers(const QString& path, std::chrono::seconds minAge);

} // namespace settings_file
