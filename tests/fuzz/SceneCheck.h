#pragma once

#include <string>

// What one run of orbilite-scene on the input did, checked against the program's
// contract: an accepted input prints one JSON object whose numbers are all finite,
// scaled as the model scales every scene, and nothing on standard error; a
// rejected one prints exactly one line on standard error and nothing on standard
// output.
struct SceneCheck {
    int status = -1;     // RunScene's exit status
    std::string problem; // empty when the run kept the contract
};

SceneCheck CheckScene(const std::string& input);
