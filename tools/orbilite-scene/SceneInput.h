#pragma once

#include "Description.h"

#include <optional>
#include <string>

// One structure description read from JSON, with the view's switches.
struct SceneInput {
    LatticeDescription description; // only the codes, radii, axes and angles are read
    bool multiple = false;          // the block of 2 x 2 x 2 cells
    int planeShown[4] = {0, 0, 0, 0};
    int planeLayer[4] = {1, 1, 1, 1}; // 1-based
};

// Parses and checks the JSON text of one description. On failure returns nothing
// and sets error to one line (no trailing newline) naming the field, or the JSON
// error and its byte offset.
std::optional<SceneInput> ParseSceneInput(const std::string& text, std::string& error);
