// Runs a folder's tests in one QApplication on the xcb platform (under Xvfb when
// there is no display): the 3D view needs a real GL context, which the offscreen
// platform has not. Listing the tests, as CTest discovery does, needs no display.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
