#pragma once

#include <optional>
#include <string>

class CMainFrame;
struct CatalogueRow;

// What the command line asks of the window it opens: a structure and the
// display options, each left as the program starts where not given.
struct StartupRequest {
    const CatalogueRow* structure = nullptr; // null: primitive cubic, as always
    bool block = false;
    bool presentation = false; // presentation mode: the window full screen, for a projector
    std::optional<int> orientationCommand; // the Rotation menu's command, 32774 to 32777
    std::optional<int> scheme;             // 1 to 7, as Preferences lists them
    std::optional<int> quality;            // 1 to 10
    // A picture to draw and write instead of opening the window.
    std::string exportImage; // the file; empty: none
    int imageWidth = 800;    // pixels
    int imageHeight = 600;
    bool transparent = false; // PNG only
    std::optional<int> dotsPerInch;
};

// Carries the request out on a window that has run its first updates, as the
// user would: the structure's command, the panel's block box, the orientation
// command, then the scheme and quality that Preferences sets, and last
// presentation mode.
void ApplyStartupRequest(CMainFrame& frame, const StartupRequest& request);
