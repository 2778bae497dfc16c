#pragma once

#include <string>

class CLattice;

// Writes the built scene as one JSON object: the codes, the scale, the two
// classification texts, then every scene list in the lattice's own order.
// JSON has no spelling for infinity or NaN, so a non-finite number anywhere stops
// the writing: the result is false, json is left empty and error names the
// first such number (e.g. "latticeAtoms[3].pos").
bool WriteSceneJson(const CLattice& lattice, std::string& json, std::string& error);
