#pragma once

#include "StartupRequest.h"

#include <optional>
#include <string>

// Options answered before any window system is touched, so that they work
// without a display: the help, the version, the list of structures and the
// export of a structure file. Returns the exit status when the program should
// end; otherwise request holds what the window should open with.
std::optional<int> HandleCommandLine(int argc, char** argv, std::string& out, std::string& err,
                                     StartupRequest& request);
