#pragma once

#include <QString>

class CLatticeView;

// What a screen reader hears of the 3D view: one canvas with a name that says
// what is on show ("3D view: Sodium chloride, block of eight cells, 216 atoms;
// spinning") and a description of its keys. Its window container is no part of
// what it hears.
QString ViewAccessibleName(const CLatticeView& view);
QString ViewAccessibleDescription();

// Gives the view its accessible interface, once for the program; the view's
// constructor calls it.
void InstallViewAccessibility();
