#pragma once

#include <QString>

class CLattice;

// What the atoms of one of the lattice's two lists stand for, read from the
// structure's labels ("Anion (Cl)", "Cation (Na)", "Lattice (Al)", "Site (C)",
// "Lattice", or none) and its site type.
struct AtomRole {
    QString element; // "Cl"; empty where the label names none (the bare lattices, the packings)
    // In the interface's language:
    QString role;   // "anion", "cation", "lattice point", "octahedral site", ...
    QString letter; // for an atom without an element: "L", "O", "T", "C"

    // "Cl, anion", or the role alone.
    QString Name() const;
    // What an atom shows as its label: the element's symbol, else the letter.
    QString Symbol() const;
};

AtomRole LatticeAtomRole(const CLattice& lattice);
AtomRole SiteAtomRole(const CLattice& lattice);
