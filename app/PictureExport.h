#pragma once

struct StartupRequest;

// --export-image: the request's structure set up as its window options say, in
// a view that is never shown, drawn off screen into the picture file. Needs the
// application (and so a display) to exist. Prints a one-line message on failure;
// returns the exit status: 0 written, 1 not.
int ExportPicture(const StartupRequest& request);
