// Runs the application tests in one COrbiliteApp on the xcb platform (under Xvfb
// when there is no display), with the window settings in a fresh folder of their
// own so that no run reads or writes the user's.
#include "OrbiliteApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) // listing needs no display
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir config(QDir::tempPath() + QStringLiteral("/orbilite-app-tests-XXXXXX"));
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The tests read the program's English texts, whatever the language of the
    // system they run on; the entry that starts the program in German sets its own.
    if (!qEnvironmentVariableIsSet("ORBILITE_EXPECT_LANGUAGE")) {
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "C.UTF-8");
    }
    COrbiliteApp app(argc, argv);
    // The tests close and reopen the main window; the last one closed ends nothing.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
