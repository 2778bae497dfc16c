/*
 * Draws the legend, then the table's pictures in order, saving each before the next is drawn.
 * Errors travel as strings, empty meaning success. The first failure ends the run, and files saved
 * before it stay.
 */
#include "PictureFiles.h"

#include "LegendDrawing.h"
#include "MineralDrawing.h"
#include "PictureTable.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

const char* const kLegendFile = "Legend.jpg";
const QSize kLegendSize(280, 230);
constexpr int kQuality = 90;

QString Save(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kQuality);
    if (!writer.write(image)) {
        // Drops the partly written data, so a file already at this path keeps its old content.
        file.cancelWriting();
        return QStringLiteral("cannot write \"%1\": %2").arg(path, writer.errorString());
    }
    // QSaveFile writes to a temporary file, which takes the place of the target only here; without
    // this call nothing would appear at the path.
    if (!file.commit())
        return QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return {};
}

} // namespace

QString WritePictures(const QString& folder) {
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return QStringLiteral("this Qt cannot write JPEG (its imageformats plugin qjpeg is "
                              "missing)");
    const QDir dir(folder);
    // Makes the folder itself with any missing parents, and also succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot make the folder \"%1\"").arg(folder);

    const QString problem =
        Save(DrawLegend(kLegendSize), dir.filePath(QString::fromLatin1(kLegendFile)));
    if (!problem.isEmpty())
        return problem;
    for (const MineralPicture& picture : MineralPictures()) {
        const QString failure =
            Save(DrawMineral(picture), dir.filePath(QString::fromLatin1(picture.file)));
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}
