#pragma once

#include <optional>
#include <string>

// Options answered before any window system is touched, so that they work
// without a display. Returns the exit status when the program should end.
std::optional<int> HandleCommandLine(int argc, char** argv, std::string& out, std::string& err);
