#pragma once

#include "StructureFormats.h"

#include <QString>

class CLattice;

enum class StructureSaveResult {
    Saved,
    NoElements, // a bare lattice or a close packing: nothing to name the atoms by
    NotWritten, // the file system refused; the reason is in error
};

// Writes the structure that the lattice shows (built with this block flag) to
// path, through a temporary file that replaces path only once it is complete:
// a failed write leaves no file and no partial one behind.
StructureSaveResult SaveStructureFile(const CLattice& lattice, int multiple, const QString& path,
                                      StructureFormat format, QString& error);
