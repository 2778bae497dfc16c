// orbilite-pictures: draws the pictures of the Properties sheet, the unit cell
// key and one picture of each mineral or element, into a folder as JPEG files.
// The build runs it; it needs no display.

#include "PictureFiles.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "Usage: orbilite-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // Drawing text needs a GUI application, but no screen.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);

    const QString problem = WritePictures(QString::fromLocal8Bit(argv[1]));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "orbilite-pictures: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
