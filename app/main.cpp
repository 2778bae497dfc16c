#include "CommandLine.h"
#include "OrbiliteApp.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string out, err;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, out, err)) {
        std::cout << out;
        std::cerr << err;
        return *status;
    }
    COrbiliteApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
