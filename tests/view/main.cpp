// Runs the view tests in one QApplication on the xcb platform (under Xvfb when
// there is no display): QOpenGLWidget needs a real GL context.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
