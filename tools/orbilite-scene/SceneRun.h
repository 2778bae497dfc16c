#pragma once

#include <iosfwd>
#include <string>

// Exit statuses of orbilite-scene.
enum SceneStatus : int {
    SceneOk = 0,
    SceneFailed = 1,   // the scene could not be written out (or an internal failure)
    SceneBadInput = 2, // bad description, or a file that cannot be read
};

// The whole program after reading: parses the description, builds the scene as
// the view does (the five builders, then the plane marking) and writes it to out.
// On bad input writes one line to err, nothing to out, and returns SceneBadInput.
int RunScene(const std::string& inputText, std::ostream& out, std::ostream& err);
