// The picture pages: where a picture lands in the framed white box, and that
// nothing but a whole JPEG of sane size is ever shown, without stalling.
#include "DialogDriver.h"
#include "HookedView.h"
#include "LatticeView.h"
#include "ModuleFolder.h"
#include "PictureBox.h"
#include "PictureLoader.h"
#include "PropsPicturePage.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <linux/capability.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// Each pixel's colour tells where it came from: red counts columns, green rows,
// blue the 200-pixel tile. No pixel is white, so the picture stands out of its box.
QImage Pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb(20 + x % 200, 20 + y % 200, 40 + 50 * ((x / 200 + y / 200) % 4)));
    return image;
}

QString WriteJpeg(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPG", 95)) << path.toStdString();
    return path;
}

QByteArray JpegBytes(QSize size) {
    QTemporaryDir dir;
    QFile file(WriteJpeg(dir, QStringLiteral("p.jpg"), Pattern(size)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A progressive JPEG as Qt writes one: a handful of scans, each refining the last.
QByteArray ProgressiveJpegBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// One colour all over: its scans take a few bytes each, however large the picture.
QImage Plain(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(70, 130, 180));
    return image;
}

int ScanCount(const QByteArray& jpeg) {
    return int(jpeg.count(QByteArray("\xFF\xDA", 2)));
}

// The same JPEG with its last scan (its SOS segment and data, up to EOI) given `extra`
// more times. Each copy is small but makes a decoder pass over the whole picture again.
QByteArray WithLastScanRepeated(const QByteArray& jpeg, int extra) {
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = jpeg.size() - 2;
    EXPECT_GT(lastScan, 0);
    EXPECT_EQ(jpeg.mid(end), QByteArray("\xFF\xD9", 2));
    return jpeg.left(end) + jpeg.mid(lastScan, end - lastScan).repeated(extra) + jpeg.mid(end);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A page on screen showing the picture file at `path`.
struct ShownPage {
    explicit ShownPage(const QString& path,
                       const QString& caption = QStringLiteral("Caption text")) {
        page.m_strPath = path;
        page.m_strCaption = caption;
        ok = ShowExposed(page);
    }
    CPropsImagePage page;
    bool ok = false;
};

// Where the picture lies in a grab of its box: the non-white pixels inside the frame.
QRect PictureArea(const QImage& box) {
    QRect area;
    for (int y = 1; y < box.height() - 1; ++y)
        for (int x = 1; x < box.width() - 1; ++x)
            if (box.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
    return area;
}

// How a picture of a given size should sit in the box, in words: centred in a
// direction where it fits, filling the box where it does not.
enum class Fit { Centred, Fills };

struct CropCase {
    const char* name;
    Fit across, down;
    // The picture's size from the box's inner size (box less its frame).
    QSize (*size)(QSize inner);
    // Which pixel of the picture shows at the top left of the area it covers.
    QPoint (*origin)(QSize picture, QSize inner);
};

// Differences from the inner size are even, so that "central" is one pixel exactly.
int Half(int n) {
    return n - 2 * (n / 4);
}

const CropCase kCropCases[] = {
    {"SmallerDrawnWhole", Fit::Centred, Fit::Centred,
     [](QSize in) { return QSize(Half(in.width()), Half(in.height())); },
     [](QSize, QSize) { return QPoint(0, 0); }},
    {"LargerShowsCentre", Fit::Fills, Fit::Fills, [](QSize in) { return in + QSize(100, 60); },
     [](QSize p, QSize in) {
         return QPoint((p.width() - in.width()) / 2, (p.height() - in.height()) / 2);
     }},
    {"WiderCroppedLeftAndRight", Fit::Fills, Fit::Centred,
     [](QSize in) { return QSize(in.width() + 80, Half(in.height())); },
     [](QSize p, QSize in) { return QPoint((p.width() - in.width()) / 2, 0); }},
    {"TallerShowsTopRows", Fit::Centred, Fit::Fills,
     [](QSize in) { return QSize(Half(in.width()), in.height() + 90); },
     [](QSize, QSize) { return QPoint(0, 0); }},
};

class PictureCrop : public testing::TestWithParam<CropCase> {};

void PrintTo(const CropCase& row, std::ostream* out) {
    *out << row.name;
}

// Margins either side of a centred picture: the box's own arithmetic leaves the
// picture at most a pixel off the middle.
void ExpectPlaced(Fit fit, int start, int length, int inner, const char* direction) {
    if (fit == Fit::Fills) {
        EXPECT_EQ(start, 1) << direction;
        EXPECT_EQ(length, inner) << direction;
    } else {
        const int before = start - 1, after = inner - before - length;
        EXPECT_GT(before, 0) << direction;
        EXPECT_LE(std::abs(before - after), 2) << direction << ": " << before << " / " << after;
    }
}

} // namespace

TEST_P(PictureCrop, ShowsTheRightPartInAFramedWhiteBox) {
    const CropCase& c = GetParam();
    // In device pixels: on a high-density screen the picture is still copied one to one.
    const CPropsImagePage measure;
    const qreal ratio = measure.m_stcPicture->devicePixelRatioF();
    const QSize box = (QSizeF(measure.m_stcPicture->size()) * ratio).toSize();
    const QByteArray expectedRatio = qgetenv("ORBILITE_EXPECT_DPR");
    if (!expectedRatio.isEmpty()) {
        ASSERT_EQ(ratio, expectedRatio.toDouble());
    }
    const QSize inner = box - QSize(2, 2);
    const QSize size = c.size(inner);
    QTemporaryDir dir;
    ShownPage shown(WriteJpeg(dir, QStringLiteral("picture.jpg"), Pattern(size)));
    ASSERT_TRUE(shown.ok);
    ASSERT_EQ(shown.page.m_image.size(), size); // its own pixel size, unscaled
    ASSERT_TRUE(shown.page.m_stcPicture->HasPicture());

    const QImage grab = Grab(*shown.page.m_stcPicture);
    ASSERT_EQ(grab.size(), box);
    int frame = 0;
    for (int x = 0; x < box.width(); ++x)
        frame += (grab.pixel(x, 0) != qRgb(0, 0, 0)) +
                 (grab.pixel(x, box.height() - 1) != qRgb(0, 0, 0));
    for (int y = 0; y < box.height(); ++y)
        frame +=
            (grab.pixel(0, y) != qRgb(0, 0, 0)) + (grab.pixel(box.width() - 1, y) != qRgb(0, 0, 0));
    EXPECT_EQ(frame, 0) << "pixels of the frame that are not black";

    const QRect area = PictureArea(grab);
    ExpectPlaced(c.across, area.left(), area.width(), inner.width(), "across");
    ExpectPlaced(c.down, area.top(), area.height(), inner.height(), "down");
    EXPECT_EQ(area.size(), size.boundedTo(inner));

    // Every pixel of the area is the picture's, one to one from the expected corner;
    // the rest inside the frame is white (PictureArea found nothing else).
    const QPoint origin = c.origin(size, inner);
    int wrong = 0;
    const QImage decoded = shown.page.m_image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            wrong += grab.pixel(area.left() + x, area.top() + y) !=
                     decoded.pixel(origin.x() + x, origin.y() + y);
    EXPECT_EQ(wrong, 0) << "pixels that are not the picture's from (" << origin.x() << ", "
                        << origin.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureCrop, testing::ValuesIn(kCropCases),
                         [](const testing::TestParamInfo<CropCase>& row) {
                             return std::string(row.param.name);
                         });

// The arithmetic alone, on a 100 x 80 box (98 x 78 inside the frame), with the
// halves rounded toward zero.
TEST(PictureBoxPlace, CropsAndCentres) {
    struct Row {
        const char* name;
        QSize box, picture;
        QRect source;
        QPoint target;
    };
    const Row rows[] = {
        {"smaller", {100, 80}, {40, 30}, {0, 0, 40, 30}, {29, 24}},
        {"smaller, odd sizes", {101, 81}, {41, 31}, {0, 0, 41, 31}, {29, 24}},
        {"inner size exactly", {100, 80}, {98, 78}, {0, 0, 98, 78}, {1, 1}},
        {"larger both ways", {100, 80}, {200, 160}, {51, 41, 98, 78}, {1, 1}},
        {"larger, odd sizes", {100, 80}, {201, 161}, {51, 41, 98, 78}, {1, 1}},
        {"wider only", {100, 80}, {200, 30}, {51, 0, 98, 30}, {1, 24}},
        {"taller only", {100, 80}, {40, 160}, {0, 0, 40, 78}, {29, 1}},
        {"taller, as wide as the box", {100, 80}, {98, 160}, {0, 0, 98, 78}, {1, 1}},
        {"taller, a pixel wider", {100, 80}, {99, 160}, {0, 41, 98, 78}, {1, 1}},
        {"one pixel", {100, 80}, {1, 1}, {0, 0, 1, 1}, {49, 39}},
        {"box as small as its frame", {2, 2}, {10, 10}, {5, 5, 0, 0}, {1, 1}},
    };
    for (const Row& row : rows) {
        const CPictureBox::Placement p = CPictureBox::Place(row.box, row.picture);
        EXPECT_EQ(p.source, row.source) << row.name;
        EXPECT_EQ(p.target, row.target) << row.name;
    }
}

// Whole JPEGs load at their own size however they are laid out: progressive scans,
// an embedded thumbnail with an end marker of its own, data after the end.
TEST(PictureLoader, LoadsWholeJpegs) {
    const QSize size(120, 90);
    const QByteArray plain = JpegBytes(size);
    const QByteArray progressive = ProgressiveJpegBytes(Pattern(size));
    const int scans = ScanCount(progressive);
    EXPECT_GT(scans, 1);
    const QByteArray thumbnail = JpegBytes({8, 8});
    QByteArray app1("\xFF\xE1", 2);
    app1 += char((thumbnail.size() + 2) >> 8);
    app1 += char((thumbnail.size() + 2) & 0xFF);
    app1 += thumbnail;
    const std::pair<const char*, QByteArray> rows[] = {
        {"baseline", plain},
        {"progressive", progressive},
        {"progressive, with the most scans allowed",
         WithLastScanRepeated(progressive, kMaxPictureScans - scans)},
        {"with a thumbnail", plain.left(2) + app1 + plain.mid(2)},
        {"with data after the end", plain + QByteArray(4096, '\x3C')},
    };
    QTemporaryDir dir;
    for (const auto& [name, bytes] : rows) {
        const QString path = dir.filePath(QStringLiteral("%1.jpg").arg(QLatin1String(name)));
        ASSERT_TRUE(WriteBytes(path, bytes));
        EXPECT_EQ(LoadPicture(path).size(), size) << name;
    }
}

// A progressive JPEG cut anywhere, inside a segment's length, a scan's header or its
// data, is no picture: the walk over its markers stops at the end of what is there.
TEST(PictureLoader, RefusesAJpegCutAnywhere) {
    const QByteArray whole = ProgressiveJpegBytes(Pattern({24, 16}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cut.jpg"));
    ASSERT_TRUE(WriteBytes(path, whole));
    ASSERT_FALSE(LoadPicture(path).isNull());
    for (qsizetype length = 1; length < whole.size(); ++length) {
        ASSERT_TRUE(WriteBytes(path, whole.left(length)));
        EXPECT_TRUE(LoadPicture(path).isNull()) << "cut after " << length << " bytes";
    }
}

namespace {

// A file that must show as no picture, made in a scratch folder.
struct BrokenInput {
    const char* name;
    QString (*make)(const QTemporaryDir& dir);
    bool unreadable = false; // read without the power to override file modes
};

// While it lives, the calling thread (only) reads files as an ordinary user would,
// even as root: the capabilities that override file modes are dropped from its
// effective set, and given back at the end.
class WithoutFileOverride {
public:
    WithoutFileOverride() {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileOverride() {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};

bool CanOpen(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

QString CutShort(const QTemporaryDir& dir) {
    const QByteArray whole = JpegBytes({160, 120});
    const QString path = dir.filePath(QStringLiteral("Short.jpg"));
    EXPECT_TRUE(WriteBytes(path, whole.left(whole.size() * 6 / 10)));
    return path;
}

// A good JPEG whose frame header claims 60000 x 60000 pixels.
QString HugeHeader(const QTemporaryDir& dir) {
    QByteArray bytes = JpegBytes({16, 16});
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(sof, 0);
    const char side[2] = {char(60000 >> 8), char(60000 & 0xFF)};
    bytes.replace(sof + 5, 2, side, 2); // height
    bytes.replace(sof + 7, 2, side, 2); // width
    const QString path = dir.filePath(QStringLiteral("Huge.jpg"));
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
}

// A good JPEG at the start of a (sparse) file over the size cap, ending in EOI.
QString OverSizeCap(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Big.jpg"));
    EXPECT_TRUE(WriteBytes(path, JpegBytes({32, 32})));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.resize(kMaxPictureFileBytes + 2));
    EXPECT_TRUE(file.seek(kMaxPictureFileBytes));
    file.write("\xFF\xD9", 2);
    return path;
}

QString WriteScanBomb(const QTemporaryDir& dir, const QString& name, QSize size, int scans) {
    const QByteArray jpeg = ProgressiveJpegBytes(Plain(size));
    const QByteArray bomb = WithLastScanRepeated(jpeg, scans - ScanCount(jpeg));
    EXPECT_LE(bomb.size(), kMaxPictureFileBytes);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteBytes(path, bomb));
    return path;
}

const BrokenInput kBrokenInputs[] = {
    {"MissingFile", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("Gone.jpg")); }},
    {"EmptyFileName", [](const QTemporaryDir& d) { return d.path() + QLatin1Char('/'); }},
    {"EmptyFile",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(QStringLiteral("Empty.jpg"));
         EXPECT_TRUE(WriteBytes(path, QByteArray()));
         return path;
     }},
    {"GarbageBytes",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(QStringLiteral("Garbage.jpg"));
         EXPECT_TRUE(WriteBytes(path, QByteArray(4096, '\x5A')));
         return path;
     }},
    {"PngNamedJpg",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(QStringLiteral("Png.jpg"));
         EXPECT_TRUE(Pattern({64, 48}).save(path, "PNG"));
         return path;
     }},
    {"JpegCutShort", CutShort},
    {"HeaderClaims60000Square", HugeHeader},
    {"Directory",
     [](const QTemporaryDir& d) {
         EXPECT_TRUE(QDir(d.path()).mkdir(QStringLiteral("Folder.jpg")));
         return d.filePath(QStringLiteral("Folder.jpg"));
     }},
    {"DanglingSymlink",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(QStringLiteral("Link.jpg"));
         EXPECT_TRUE(QFile::link(d.filePath(QStringLiteral("nowhere.jpg")), path));
         return path;
     }},
    {"NamedPipe",
     [](const QTemporaryDir& d) {
         const QString path = d.filePath(QStringLiteral("Halite.jpg"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     }},
    {"CharacterDevice", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); }},
    {"UnreadableFile",
     [](const QTemporaryDir& d) {
         const QString path = WriteJpeg(d, QStringLiteral("Locked.jpg"), Pattern({16, 16}));
         EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
         return path;
     },
     true},
    {"OverTheSizeCap", OverSizeCap},
    // Decoded, each of these would hold the window for seconds: each scan is a pass over
    // the whole picture, and the scans allowed on a small one are too many on a large one.
    {"OneScanRepeated2000Times",
     [](const QTemporaryDir& d) {
         return WriteScanBomb(d, QStringLiteral("Scans.jpg"), {2048, 2048}, 2000);
     }},
    {"MostScansAllowedOn4096Square",
     [](const QTemporaryDir& d) {
         return WriteScanBomb(d, QStringLiteral("Wide.jpg"), {4096, 4096}, kMaxPictureScans);
     }},
};

class BrokenPicture : public testing::TestWithParam<BrokenInput> {};

void PrintTo(const BrokenInput& row, std::ostream* out) {
    *out << row.name;
}

// Loads on a thread of its own, so that a load that blocks fails the test instead
// of hanging it. Returns false when it did not finish in time.
bool LoadWithin(const QString& path, bool unreadable, int milliseconds, QImage& image) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        QImage image;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, path, unreadable] {
        std::unique_ptr<WithoutFileOverride> asUser;
        if (unreadable)
            asUser = std::make_unique<WithoutFileOverride>();
        QImage loaded = LoadPicture(path);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->image = loaded;
        shared->finished = true;
        shared->done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                               [&] { return shared->finished; })) {
        // A reader stuck on a pipe is let go by a writer that opens and closes it.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    image = shared->image;
    return true;
}

} // namespace

TEST_P(BrokenPicture, ShowsNoImageAvailableAtOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BrokenInput& row = GetParam();
    const QString path = row.make(dir);
    std::unique_ptr<WithoutFileOverride> asUser;
    if (row.unreadable) {
        asUser = std::make_unique<WithoutFileOverride>();
        if (CanOpen(path))
            GTEST_SKIP() << "the file stays readable: file modes cannot be enforced here";
    }

    QElapsedTimer clock;
    clock.start();
    QImage image(1, 1, QImage::Format_RGB32);
    ASSERT_TRUE(LoadWithin(path, row.unreadable, 3000, image)) << "LoadPicture did not return";
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(image.isNull());

    ShownPage shown(path, QStringLiteral("Halite"));
    ASSERT_TRUE(shown.ok);
    EXPECT_TRUE(shown.page.m_image.isNull());
    EXPECT_FALSE(shown.page.m_stcPicture->HasPicture());
    EXPECT_EQ(shown.page.m_stcPicture->text(), QStringLiteral("No image available"));
    EXPECT_NE(Grab(*shown.page.m_stcPicture).pixel(0, 0), qRgb(0, 0, 0)) << "a frame is drawn";
    EXPECT_EQ(Find<QLabel>(shown.page, "m_strCaption")->text(), QStringLiteral("Halite"));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPicture, testing::ValuesIn(kBrokenInputs),
                         [](const testing::TestParamInfo<BrokenInput>& row) {
                             return std::string(row.param.name);
                         });

namespace {

// The pictures the build draws beside the program, through the sheet.
QString NameForScreenReaders(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

struct SheetPicture {
    const char* name;
    void (CLatticeView::*load)();
    int tab;
    const char* file; // empty: no picture
    const char* caption;
};

const SheetPicture kSheetPictures[] = {
    {"Legend", &CLatticeView::LoadPrimitiveCubic, 1, "Legend.jpg", "Unit cell axes and angles"},
    {"Halite", &CLatticeView::LoadSodiumChloride, 2, "Halite.jpg", "Halite"},
    {"NoPhotograph", &CLatticeView::LoadPlatinum, 2, "", ""},
};

class SheetPictures : public testing::TestWithParam<SheetPicture> {};

void PrintTo(const SheetPicture& row, std::ostream* out) {
    *out << row.name;
}

} // namespace

// A page loads its picture when its tab is first opened, and shows the file that
// the catalogue names under its caption.
TEST_P(SheetPictures, ShowTheirFileAndCaption) {
    const SheetPicture& row = GetParam();
    CHookedView view;
    (view.*row.load)();
    DriveModal(
        [&] { view.ShowProperties(); },
        [&](QDialog& sheet) {
            auto* tabs = sheet.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            auto* page = dynamic_cast<CPropsPicturePage*>(tabs->widget(row.tab));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->m_image.isNull()) << "loaded before its tab was opened";
            tabs->setCurrentIndex(row.tab);
            EXPECT_EQ(Find<QLabel>(*page, "m_strCaption")->text(), QString::fromUtf8(row.caption));
            if (*row.file) {
                const QImage expected = LoadPicture(
                    GetModuleFolder() + QStringLiteral("Data/Images/") + QLatin1String(row.file));
                ASSERT_FALSE(expected.isNull()) << "the build draws " << row.file;
                EXPECT_EQ(page->m_image, expected);
                EXPECT_TRUE(page->m_stcPicture->HasPicture());
                EXPECT_EQ(Grab(*page->m_stcPicture).pixel(0, 0), qRgb(0, 0, 0));
                EXPECT_EQ(NameForScreenReaders(*page->m_stcPicture), QString::fromUtf8(row.caption))
                    << "a screen reader hears what the picture shows";
            } else {
                EXPECT_TRUE(page->m_image.isNull());
                EXPECT_EQ(page->m_stcPicture->text(), QStringLiteral("No image available"));
                EXPECT_EQ(NameForScreenReaders(*page->m_stcPicture),
                          QStringLiteral("No image available"));
            }
            EXPECT_EQ(TextLayoutProblems(*page), QStringList());
            sheet.accept();
        });
}

INSTANTIATE_TEST_SUITE_P(Build, SheetPictures, testing::ValuesIn(kSheetPictures),
                         [](const testing::TestParamInfo<SheetPicture>& row) {
                             return std::string(row.param.name);
                         });

// The pictures are found beside the program, whatever the working folder; an empty
// file name names the folder itself, which loads as no picture.
TEST(PictureFolder, IsBesideTheProgram) {
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString folder = GetModuleFolder();
    const QString legend = PicturePath(QStringLiteral("Legend.jpg"));
    const QString none = PicturePath(QString());
    QDir::setCurrent(before);

    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("panels_tests")).isExecutable());
    EXPECT_EQ(legend, folder + QStringLiteral("Data/Images/Legend.jpg"));
    EXPECT_EQ(none, folder + QStringLiteral("Data/Images/"));
    EXPECT_TRUE(LoadPicture(none).isNull());
}

// An installed program keeps its data in share/orbilite beside its bin folder,
// wherever the tree was installed.
TEST(PictureFolder, InstalledDataBesideTheBinFolder) {
    const QString file =
        QStringLiteral("installed-probe-%1.txt").arg(QCoreApplication::applicationPid());
    const QString share = QDir::cleanPath(GetModuleFolder() + QStringLiteral("../share/orbilite"));
    ASSERT_TRUE(QDir().mkpath(share));
    QFile probe(share + QLatin1Char('/') + file);
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.close();
    EXPECT_EQ(DataFilePath(file), probe.fileName());
    probe.remove();
    // Nowhere at all: the place beside the program, which then fails to load.
    EXPECT_EQ(DataFilePath(file), GetModuleFolder() + file);
}
