#pragma once

class CMainFrame;

// File > Export Structure...: the structure on show, one conventional cell of
// it, written as CIF, extended XYZ or POSCAR. Only the elements and compounds
// name the element of every atom; for the bare lattices and the close packings
// the command is not available.
bool CanExportStructure(const CMainFrame& frame);
void ExportStructure(CMainFrame& frame);
