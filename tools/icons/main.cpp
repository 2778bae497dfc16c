// orbilite-icons SVG FOLDER NAME SIZE...: renders the program's SVG icon as PNG
// files FOLDER/SIZExSIZE/NAME.png, one for each SIZE, for the hicolor icon
// theme of desktops that do not scale SVG icons. The build runs it; it needs no
// display, only Qt's SVG image plugin.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const QString& problem) {
    std::fprintf(stderr, "orbilite-icons: %s\n", problem.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "Usage: orbilite-icons SVG FOLDER NAME SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);

    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024)
            return Fail(
                QStringLiteral("not an icon size: %1").arg(QString::fromLocal8Bit(argv[i])));
        // Read again at each size: the SVG is drawn at the size asked for, not scaled.
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull())
            return Fail(QStringLiteral("cannot render %1: %2").arg(svg, reader.errorString()));
        const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(sizeFolder, name);
        if (!QDir().mkpath(sizeFolder) ||
            !image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
