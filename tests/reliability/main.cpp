// Runs the reliability tests in one COrbiliteApp on the xcb platform (under Xvfb
// when there is no display), with the window settings in a fresh folder.
#include "GraphicsMessages.h"
#include "OrbiliteApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) // listing needs no display
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir config(QDir::tempPath() + QStringLiteral("/orbilite-reliability-XXXXXX"));
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    COrbiliteApp app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // Without OpenGL (the Properties loop runs so under LeakSanitizer, away from
    // the GL driver's own leaks) the program says so; here that goes to the log
    // instead of a message box that would wait for a click.
    SetGraphicsMessageHandler(
        [](const QString& text) { std::printf("graphics message: %s\n", qPrintable(text)); });
    return RUN_ALL_TESTS();
}
