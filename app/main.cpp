#include "CommandLine.h"
#include "OrbiliteApp.h"
#include "PictureExport.h"
#include "StartupRequest.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string out, err;
    StartupRequest request;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, out, err, request)) {
        std::cout << out;
        std::cerr << err;
        return *status;
    }
    COrbiliteApp app(argc, argv);
    if (!request.exportImage.empty())
        return ExportPicture(request); // no window is shown
    if (!app.InitInstance())
        return 1;
    // Before the event loop runs, so the first frame on screen is the one asked for.
    ApplyStartupRequest(*app.MainFrame(), request);
    return app.exec();
}
