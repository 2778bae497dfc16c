/*
 * Maps a file name's ending to an image format and writes a QImage in it. One lookup serves both
 * queries and the writer, so a name that passes the check also has a format for writing. The image
 * is encoded into a QSaveFile, and the target changes only at the commit, after the encoder has
 * succeeded.
 */
#include "PictureFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

// The context of the messages' texts in the translations.
struct PictureFile {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

// Only the text after the last dot counts, so a.png.txt gives a null format.
const char* FormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "PNG";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    return nullptr;
}

} // namespace

bool IsPictureFileName(const QString& path) {
    return FormatOf(path) != nullptr;
}

bool PictureFileKeepsAlpha(const QString& path) {
    const char* format = FormatOf(path);
    return format && qstrcmp(format, "PNG") == 0;
}

QString WritePictureFile(const QImage& image, const QString& path) {
    const char* format = FormatOf(path);
    if (!format)
        return PictureFile::tr("%1: a picture file name ends in .png, .jpg or .jpeg").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    QImageWriter writer(&file, format);
    if (qstrcmp(format, "JPEG") == 0)
        writer.setQuality(95);
    // JPEG has no alpha: what is transparent goes on white, as on a page.
    QImage written = image;
    if (qstrcmp(format, "JPEG") == 0 && image.hasAlphaChannel()) {
        written = QImage(image.size(), QImage::Format_RGB32);
        written.fill(Qt::white);
        // A new image starts with the default density, so the picture's own dots per metre are
        // carried over.
        written.setDotsPerMeterX(image.dotsPerMeterX());
        written.setDotsPerMeterY(image.dotsPerMeterY());
        QPainter(&written).drawImage(0, 0, image);
    }
    if (!writer.write(written)) {
        // Drops what was written so far; a file already at the path stays as it was.
        file.cancelWriting();
        return QStringLiteral("%1: %2").arg(path, writer.errorString());
    }
    if (!file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}
