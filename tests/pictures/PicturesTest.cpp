#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Expected {
    const char* file;
    QSize size;
};

// Every picture the Properties sheet may ask for, at the size it is drawn.
const Expected kPictures[] = {
    {"Legend.jpg", {280, 230}},         {"Aluminum.jpg", {240, 200}},
    {"Copper.jpg", {220, 180}},         {"Talc.jpg", {250, 190}},
    {"Silicon.jpg", {230, 200}},        {"Diamond.jpg", {480, 400}},
    {"Gold.jpg", {400, 330}},           {"Halite.jpg", {480, 400}},
    {"Fluorite.jpg", {420, 360}},       {"Pyrite.jpg", {420, 200}},
    {"NickelArsenide.jpg", {400, 210}}, {"ZincSulfide.jpg", {440, 190}},
    {"Huebnerite.jpg", {220, 360}},     {"RedSphalente.jpg", {240, 340}},
};

// The picture box at common font sizes, inside its one-pixel frame.
const QSize kBox(288, 238);

// How far, as the sum over red, green and blue, a pixel must be from the
// backdrop to count as part of the subject.
constexpr double kStandsOut = 80;

QString PicturePath(const char* file) {
    return QStringLiteral(ORBILITE_PICTURES_FOLDER "/") + QString::fromLatin1(file);
}

QImage ReadJpeg(const QString& path, QString* problem) {
    QImageReader reader(path, "jpeg");
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (image.isNull())
        *problem = reader.errorString();
    return image;
}

// The part of the picture the box shows: the middle of one wider than the
// box, the top rows of one only taller.
QRect ShownPart(QSize picture) {
    const int w = std::min(kBox.width(), picture.width());
    const int h = std::min(kBox.height(), picture.height());
    if (picture.width() > kBox.width())
        return {(picture.width() - w) / 2, (picture.height() - h) / 2, w, h};
    return {0, 0, w, h};
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean MeanColour(const QImage& image, const QRect& area) {
    Mean mean;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            mean.r += c.red();
            mean.g += c.green();
            mean.b += c.blue();
        }
    const double n = static_cast<double>(area.width()) * area.height();
    return {mean.r / n, mean.g / n, mean.b / n};
}

double Distance(Mean p, Mean q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
}

TEST(Pictures, EachIsAJpegOfItsSize) {
    for (const Expected& picture : kPictures) {
        SCOPED_TRACE(picture.file);
        const QString path = PicturePath(picture.file);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(QImageReader::imageFormat(path), QByteArray("jpeg"));
        QString problem;
        const QImage image = ReadJpeg(path, &problem);
        ASSERT_FALSE(image.isNull()) << problem.toStdString();
        EXPECT_EQ(image.size(), picture.size);
    }
}

TEST(Pictures, SizesCoverEveryWayTheBoxPlacesThem) {
    bool smaller = false, larger = false, widerOnly = false, tallerOnly = false;
    for (const Expected& picture : kPictures) {
        const QSize size = QImageReader(PicturePath(picture.file), "jpeg").size();
        const bool wide = size.width() > kBox.width(), tall = size.height() > kBox.height();
        smaller |= !wide && !tall;
        larger |= wide && tall;
        widerOnly |= wide && !tall;
        tallerOnly |= !wide && tall;
    }
    EXPECT_TRUE(smaller);
    EXPECT_TRUE(larger);
    EXPECT_TRUE(widerOnly);
    EXPECT_TRUE(tallerOnly);
    // The key to the cell must show whole.
    const QSize legend = QImageReader(PicturePath("Legend.jpg"), "jpeg").size();
    EXPECT_LE(legend.width(), kBox.width());
    EXPECT_LE(legend.height(), kBox.height());
}

// A picture is drawn, not blank, and its subject lies in the part the box
// shows: there, the middle differs from the corners.
TEST(Pictures, EachShowsItsSubjectWhereTheBoxShowsIt) {
    for (const Expected& picture : kPictures) {
        SCOPED_TRACE(picture.file);
        QString problem;
        const QImage image =
            ReadJpeg(PicturePath(picture.file), &problem).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << problem.toStdString();

        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y) & 0xf0f0f0);
        EXPECT_GE(colours.size(), 30);

        // Within the shown part, a good share of the middle third stands out
        // from the mean of the four corners, by more than the backdrop's own
        // shading.
        const QRect shown = ShownPart(image.size());
        const int k = std::min(shown.width(), shown.height()) / 10;
        const QRect corners[] = {
            {shown.left(), shown.top(), k, k},
            {shown.right() - k + 1, shown.top(), k, k},
            {shown.left(), shown.bottom() - k + 1, k, k},
            {shown.right() - k + 1, shown.bottom() - k + 1, k, k},
        };
        Mean background;
        for (const QRect& corner : corners) {
            const Mean m = MeanColour(image, corner);
            background = {background.r + m.r / 4, background.g + m.g / 4, background.b + m.b / 4};
        }
        const QRect middle(shown.left() + shown.width() / 3, shown.top() + shown.height() / 3,
                           shown.width() / 3, shown.height() / 3);
        int standingOut = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (Distance({double(c.red()), double(c.green()), double(c.blue())}, background) >
                    kStandsOut)
                    ++standingOut;
            }
        const double share = standingOut / (double(middle.width()) * middle.height());
        EXPECT_GT(share, 0.1);
    }
}

struct Outcome {
    int status;
    QString errors;
};

Outcome RunGenerator(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ORBILITE_PICTURES_PROGRAM), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// The build relies on the generator failing whenever a picture is not saved.
TEST(PicturesProgram, FailsWithAMessageWhenItCannotSave) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    // A file where the folder would be made.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder where one picture would be saved.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("taken/Gold.jpg")));

    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"no folder", {}, 2, "Usage: orbilite-pictures OUTPUT_FOLDER"},
        {"two folders", {dir.filePath("a"), dir.filePath("b")}, 2, "Usage:"},
        {"folder under a file", {dir.filePath("file/Images")}, 1, "cannot make the folder"},
        {"picture blocked", {dir.filePath("taken")}, 1, "Gold.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunGenerator(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.message)))
            << run.errors.toStdString();
    }
    // Nothing half written is left behind: the picture saved before the
    // blocked one is whole, and no temporary file remains.
    const QStringList left = QDir(dir.filePath("taken")).entryList(QDir::Files);
    EXPECT_FALSE(left.isEmpty());
    for (const QString& file : left) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.endsWith(QStringLiteral(".jpg")));
        QString problem;
        EXPECT_FALSE(ReadJpeg(dir.filePath("taken/" + file), &problem).isNull())
            << problem.toStdString();
    }
}

} // namespace
