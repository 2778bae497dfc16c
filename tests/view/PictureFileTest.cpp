// Writing a picture file: the format by the name's ending, JPEG's white where
// the picture is transparent, and a write that fails leaving no file behind.
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Transparent, with an opaque red square in the middle.
QImage Sample() {
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The square covers x 15 to 24 and y 10 to 19, so the pixel read back at (20, 15) lies well
    // inside it and (0, 0) stays transparent.
    for (int y = 10; y < 20; ++y)
        for (int x = 15; x < 25; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
    return image;
}

} // namespace

TEST(PictureFile, TheNamesEndingChoosesTheFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        const char* format; // as QImageReader names it; null: refused
        bool keepsAlpha;
    } cases[] = {{"a.png", "png", true},    {"b.PNG", "png", true},    {"c.jpg", "jpeg", false},
                 {"d.JPEG", "jpeg", false}, {"e.bmp", nullptr, false}, {"f", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const QString error = WritePictureFile(Sample(), path);
        // Asked of the refused names too, for which the answer must be false.
        EXPECT_EQ(PictureFileKeepsAlpha(path), c.keepsAlpha);
        if (!c.format) {
            EXPECT_TRUE(error.contains(QStringLiteral("ends in .png, .jpg or .jpeg")))
                << error.toStdString();
            // A refusal must come before the file is created, or an empty one would be left under
            // the refused name.
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QImage back(path, c.format);
        ASSERT_EQ(back.size(), QSize(40, 30));
        // JPEG is lossy, so the red is held to a bound instead of to exactly 255.
        EXPECT_GT(qRed(back.pixel(20, 15)), 245);
        if (c.keepsAlpha)
            EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
        else
            EXPECT_GT(qGray(back.pixel(0, 0)), 245) << "transparent goes on white";
    }
}

TEST(PictureFile, AFailedWriteLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file stands where the path below needs a directory, so the write fails whatever
    // rights the user has.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("file/picture.png"));
    const QString error = WritePictureFile(Sample(), path);
    // An empty error, meaning success, fails here as well.
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    // Listing the directory also catches a leftover under another name, though not a hidden one,
    // which these filters omit.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("file")});
}
