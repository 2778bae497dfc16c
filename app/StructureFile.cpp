/*
 * Turns the lattice into a cell and the cell into text, then writes that through QSaveFile, which
 * replaces path only on commit.
 */
#include "StructureFile.h"

#include "StructureCell.h"

#include <QSaveFile>

StructureSaveResult SaveStructureFile(const CLattice& lattice, int multiple, const QString& path,
                                      StructureFormat format, QString& error) {
    const std::optional<StructureCell> cell = CellOfLattice(lattice, multiple);
    // Leaves before any file is opened, with error untouched: callers get a reason only with
    // NotWritten.
    if (!cell)
        return StructureSaveResult::NoElements;
    const std::string text = StructureText(*cell, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return StructureSaveResult::NotWritten;
    }
    // A short count is treated as a failure, as is -1; cancelling then discards the temporary
    // file.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        error = file.errorString();
        file.cancelWriting();
        return StructureSaveResult::NotWritten;
    }
    // Flushes and renames; a full disk shows up here, and the temporary file goes.
    if (!file.commit()) {
        error = file.errorString();
        return StructureSaveResult::NotWritten;
    }
    return StructureSaveResult::Saved;
}
