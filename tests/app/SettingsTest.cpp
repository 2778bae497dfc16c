// The window placement and bar layout kept between runs, and settings files that
// must not be trusted: each of those gives the default placement, quickly.
#include "AppFixture.h"

#include "ProcessStatus.h"
#include "WindowSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class SettingsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_default = Frame()->geometry();
    }
    void TearDown() override {
        FrameTest::TearDown();
        RemoveSettings();
    }
    // Ends the run as the user does (File > Exit), which saves the placement.
    void Close() {
        Trigger(QStringLiteral("command57665"));
        ASSERT_TRUE(WaitFor([&] { return !Frame()->isVisible(); }));
    }
    void Exit() {
        Close();
        ASSERT_TRUE(QFileInfo(SettingsFile()).isFile());
    }
    // A new run; returns how long the start took in milliseconds.
    qint64 Restart() {
        QElapsedTimer timer;
        timer.start();
        Start();
        return timer.elapsed();
    }
    QToolBar* ToolBar() const { return Frame()->findChild<QToolBar*>(); }
    QStatusBar* StatusBar() const { return Frame()->statusBar(); }
    // Moves the frame and waits until it is there.
    void MoveTo(const QRect& placement) {
        Frame()->setGeometry(placement);
        ASSERT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }));
    }

    QRect m_default; // the placement of a first run
};

// The next run comes up where the last one ended, toolbar and status bar hidden as
// they were left, but with the structure, the options and the camera of a first run.
TEST_F(SettingsTest, PlacementAndBarsCarryOverButTheOptionsDoNot) {
    const QRect placement(m_default.x() + 37, m_default.y() + 23, 820, 640);
    MoveTo(placement);
    Frame()->Action(59392)->trigger(); // hide the toolbar
    ASSERT_TRUE(WaitFor([&] { return !ToolBar()->isVisible(); }));
    Frame()->Action(59393)->trigger(); // and the status bar
    ASSERT_TRUE(WaitFor([&] { return !StatusBar()->isVisible(); }));
    Trigger(QStringLiteral("LoadSodiumChloride"));
    Click(Panel().m_chkMultipleCells);
    Click(Panel().m_chkHighlight);
    View().ZoomIn();
    View().m_colorScheme = 3;
    ASSERT_EQ(View().m_multipleCells, 1);
    Exit();

    Restart();
    EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }))
        << Frame()->geometry().x() << "," << Frame()->geometry().y() << " "
        << Frame()->geometry().width() << "x" << Frame()->geometry().height();
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(Frame()->Action(59392)->isChecked());
    EXPECT_FALSE(StatusBar()->isVisible());
    EXPECT_FALSE(Frame()->Action(59393)->isChecked());
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Primitive cubic"));
    EXPECT_EQ(View().m_multipleCells, 0);
    EXPECT_EQ(View().m_showHighlight, 0);
    EXPECT_EQ(View().m_distance, -10.0f);
    EXPECT_EQ(View().m_colorScheme, 0);
    EXPECT_FALSE(Panel().m_chkMultipleCells->isChecked());
    EXPECT_FALSE(Panel().m_chkHighlight->isChecked());

    // Shown again, it stays shown.
    Frame()->Action(59393)->trigger();
    ASSERT_TRUE(WaitFor([&] { return StatusBar()->isVisible(); }));
    Exit();
    Restart();
    EXPECT_TRUE(StatusBar()->isVisible());
    EXPECT_TRUE(Frame()->Action(59393)->isChecked());
}

// A file as earlier versions wrote it, through QSettings's own choice of file and
// without the status bar's key, still restores, with the status bar shown.
TEST_F(SettingsTest, AFileOfAnEarlierVersionStillRestores) {
    const QRect placement(m_default.x() + 31, m_default.y() + 47, 800, 600);
    MoveTo(placement);
    Frame()->Action(59392)->trigger(); // hide the toolbar
    ASSERT_TRUE(WaitFor([&] { return !ToolBar()->isVisible(); }));
    {
        QSettings earlier(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
        ASSERT_EQ(earlier.fileName(), SettingsFile());
        const QByteArray geometry = Frame()->saveGeometry();
        const QByteArray state = Frame()->saveState(1);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        digest.addData(geometry);
        digest.addData(state);
        earlier.setValue(QStringLiteral("MainWindow/geometry"), geometry);
        earlier.setValue(QStringLiteral("MainWindow/state"), state);
        earlier.setValue(QStringLiteral("MainWindow/digest"), digest.result().toHex());
    }
    Restart(); // the frame is replaced, not closed: nothing is saved over the file
    EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }));
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_TRUE(StatusBar()->isVisible());
    EXPECT_TRUE(Frame()->Action(59393)->isChecked());
}

// QSettings keeps what it read of a file for the rest of the process, and reads
// the file again only when its size or modification time differs. A file spoilt
// within one tick of the clock after the last write, at the same size, would be
// taken from that cache; a new run has no cache. Moving the modification time
// back makes this process see the file as the next run would.
namespace {
void LookChangedToThisProcess(const QString& file) {
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadWrite))
        return;
    const QDateTime written = f.fileTime(QFileDevice::FileModificationTime);
    ASSERT_TRUE(f.setFileTime(written.addSecs(-3600), QFileDevice::FileModificationTime));
}
} // namespace

// Settings that cannot be trusted, each made from a good file of a real run.
TEST_F(SettingsTest, UntrustworthySettingsGiveTheDefaultPlacementQuickly) {
    const QRect moved(m_default.x() + 50, m_default.y() + 40, 700, 560);
    const struct {
        const char* name;
        std::function<void(const QString& file)> spoil;
    } cases[] = {
        {"state with flipped bytes",
         [](const QString&) {
             QSettings settings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
             QByteArray state = settings.value(QStringLiteral("MainWindow/state")).toByteArray();
             ASSERT_GT(state.size(), 40);
             for (int at : {9, 17, 26, 35})
                 state[at] = char(state[at] ^ 0x5A);
             settings.setValue(QStringLiteral("MainWindow/state"), state);
         }},
        {"geometry with flipped bytes",
         [](const QString&) {
             QSettings settings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
             QByteArray geometry =
                 settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();
             ASSERT_GT(geometry.size(), 20);
             geometry[12] = char(geometry[12] ^ 0x40);
             settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
         }},
        {"frame value moved",
         [](const QString&) {
             QSettings settings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
             const QVariant frame = settings.value(QStringLiteral("MainWindow/frame"));
             ASSERT_EQ(frame.typeId(), QMetaType::QRect);
             settings.setValue(QStringLiteral("MainWindow/frame"), frame.toRect().translated(8, 0));
         }},
        {"frame value that is no rectangle",
         [](const QString&) {
             QSettings settings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
             settings.setValue(QStringLiteral("MainWindow/frame"), QStringLiteral("50 40 700 560"));
         }},
        {"frame value removed, as if the file were of an earlier version",
         [](const QString&) {
             QSettings settings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
             ASSERT_TRUE(settings.contains(QStringLiteral("MainWindow/frame")));
             settings.remove(QStringLiteral("MainWindow/frame"));
         }},
        {"text of the file overwritten in the middle",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const qint64 size = f.size();
             ASSERT_TRUE(f.seek(size / 2));
             f.write(QByteArray(int(size / 4), '\x7f'));
         }},
        {"binary garbage",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             QByteArray junk(4096, '\0');
             for (int i = 0; i < junk.size(); ++i)
                 junk[i] = char((i * 131 + 7) % 256);
             f.write(junk);
         }},
        {"huge file",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::Append));
             const QByteArray line = "; " + QByteArray(1000, 'x') + "\n";
             for (int i = 0; i < 4096; ++i) // 4 MB behind a good placement
                 f.write(line);
         }},
        {"a folder in place of the file",
         [](const QString& file) {
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QDir().mkpath(file));
         }},
        {"placement off every screen",
         [](const QString&) {
             // The same run again, moved far beyond the screen and saved there.
             QMainWindow window;
             window.setGeometry(QRect(30000, 30000, 640, 480));
             window_settings::Save(window);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSettings();
        MoveTo(moved);
        Exit();
        c.spoil(SettingsFile());
        if (testing::Test::HasFatalFailure())
            return;
        LookChangedToThisProcess(SettingsFile());
        EXPECT_LT(Restart(), 3000);
        EXPECT_EQ(Frame()->geometry(), m_default)
            << Frame()->geometry().x() << "," << Frame()->geometry().y() << " "
            << Frame()->geometry().width() << "x" << Frame()->geometry().height();
        EXPECT_TRUE(ToolBar()->isVisible());
        EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Primitive cubic"));
    }
}

namespace {

// Whether path is a FIFO, without opening it.
bool IsFifo(const QString& path) {
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISFIFO(entry.st_mode);
}

// Should the program block on the FIFO at path for longer than it may, this opens
// the FIFO's other end for as long as it lives: a reader that drains what a
// blocked writer writes, and writers that give a blocked reader its end of file.
// A hang then fails the test instead of stopping it.
class FifoWatchdog {
public:
    FifoWatchdog(const QString& path, std::chrono::milliseconds patience)
        : m_path(path), m_oldPipeHandler(std::signal(SIGPIPE, SIG_IGN)),
          m_thread([this, patience] { Watch(patience); }) {}
    ~FifoWatchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
        std::signal(SIGPIPE, m_oldPipeHandler);
    }
    // Whether the program took longer than it may.
    bool Fired() const { return m_fired; }

private:
    void Watch(std::chrono::milliseconds patience) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, patience, [&] { return m_done; }))
            return;
        m_fired = true;
        const QByteArray name = QFile::encodeName(m_path);
        int reader = -1;
        do {
            if (!IsFifo(m_path))
                continue;
            if (reader < 0)
                reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            char sink[4096];
            while (reader >= 0 && ::read(reader, sink, sizeof sink) > 0) {
            }
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [&] { return m_done; }));
        if (reader >= 0)
            ::close(reader);
    }

    const QString m_path;
    void (*m_oldPipeHandler)(int);
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool Symlink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

} // namespace

// What stands in the settings file's place and is not a regular file is neither
// read nor written through, and is not waited on: the program starts at once, in
// the default placement, and its exit leaves the thing and what it points at as
// they were.
TEST_F(SettingsTest, LinksAndFifosAreNeitherFollowedNorWaitedOn) {
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/orbilite-link-targets-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    MoveTo(QRect(m_default.x() + 44, m_default.y() + 33, 760, 580));
    Exit();
    const QByteArray saved = Contents(SettingsFile()); // a good file, of a moved window
    ASSERT_FALSE(saved.isEmpty());
    const QString target = elsewhere.filePath(QStringLiteral("target.conf"));
    const QString nowhere = elsewhere.filePath(QStringLiteral("nowhere.conf"));

    const struct {
        const char* name;
        std::function<bool(const QString& file)> make;
        std::function<void(const QString& file)> checkUntouched;
    } cases[] = {
        {"link to a settings file elsewhere",
         [&](const QString& file) { return Write(target, saved) && Symlink(target, file); },
         [&](const QString& file) {
             EXPECT_TRUE(QFileInfo(file).isSymLink());
             EXPECT_EQ(Contents(target), saved);
         }},
        {"link to nothing", [&](const QString& file) { return Symlink(nowhere, file); },
         [&](const QString& file) {
             EXPECT_TRUE(QFileInfo(file).isSymLink());
             EXPECT_FALSE(QFileInfo::exists(nowhere));
         }},
        {"FIFO",
         [](const QString& file) {
             return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
         },
         [](const QString& file) { EXPECT_TRUE(IsFifo(file)); }},
    };
    const QString file = SettingsFile(); // before there is a FIFO to block on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSettings();
        ASSERT_TRUE(c.make(file));
        {
            FifoWatchdog watchdog(file, std::chrono::seconds(4));
            EXPECT_LT(Restart(), 3000);
            EXPECT_EQ(Frame()->geometry(), m_default);
            MoveTo(QRect(m_default.x() + 60, m_default.y() + 50, 700, 540));
            Close();
            EXPECT_FALSE(watchdog.Fired()) << "blocked on the FIFO";
            c.checkUntouched(file);
            RemoveSettings(); // while the watchdog still guards it
        }
        if (testing::Test::HasFatalFailure())
            return;
    }
}

namespace {

// Lets VmHWM measure from now on, where the kernel allows it.
void ResetPeakResidentMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

// A huge settings file is not even read: a sparse gigabyte costs nothing to make,
// and reading it would take seconds and its size in memory. The exit writes a
// good file in its place.
TEST_F(SettingsTest, AHugeFileIsNotRead) {
    {
        QFile huge(SettingsFile());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(huge).path()));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(1) << 30));
    }
    ResetPeakResidentMemory();
    const long residentBefore = ProcessStatusKiB("VmRSS");
    EXPECT_LT(Restart(), 1000);
    EXPECT_EQ(Frame()->geometry(), m_default);
    const QRect moved(m_default.x() + 20, m_default.y() + 30, 720, 560);
    MoveTo(moved);
    QElapsedTimer exit;
    exit.start();
    Exit();
    EXPECT_LT(exit.elapsed(), 1000);
    const long peakGrowth = ProcessStatusKiB("VmHWM") - residentBefore;
    EXPECT_LT(peakGrowth, 128 * 1024) << "KiB";
    EXPECT_LT(QFileInfo(SettingsFile()).size(), window_settings::kMaxFileBytes);
    Restart();
    EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == moved; }));
}

namespace {

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name),
          m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                : std::nullopt) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : m_old(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

} // namespace

// A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask: the
// file goes to ~/.config, and nothing into the folder the program started in.
TEST_F(SettingsTest, ARelativeConfigHomeIsIgnored) {
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/orbilite-relative-XXXXXX"));
    ASSERT_TRUE(scratch.isValid());
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString startFolder = scratch.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(startFolder));
    const QRect moved(m_default.x() + 26, m_default.y() + 39, 740, 580);
    {
        const ScopedEnvironment homeFolder("HOME", QFile::encodeName(home));
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", "relative/config");
        const ScopedCurrentFolder here(startFolder);
        Restart();
        MoveTo(moved);
        Exit();
        const QString expected = home + QStringLiteral("/.config/Northvale/Orbilite.conf");
        EXPECT_EQ(SettingsFile().toStdString(), expected.toStdString());
        EXPECT_TRUE(QFileInfo(expected).isFile());
        const QStringList written =
            QDir(startFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(written.join(QStringLiteral(", ")).toStdString(), "");
        Restart();
        EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == moved; }));
        Frame()->hide(); // the next save belongs to the tests' own settings folder
    }
}

// A save killed half-way leaves QSaveFile's temporary file beside the settings
// file; the next start removes such leftovers, but only old ones (a save in
// progress elsewhere keeps its file), only regular files, and nothing else.
TEST_F(SettingsTest, LeftoversOfAnInterruptedSaveAreRemoved) {
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/orbilite-leftovers-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    const QString folder = QFileInfo(SettingsFile()).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    ASSERT_TRUE(Write(target, "[MainWindow]\n"));
    const struct {
        const char* name;
        bool link;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {"Orbilite.conf.XmHbPy", false, 3600, true},
        {"Orbilite.conf.eYgMAj", false, 5, false},    // perhaps another run's save
        {"Orbilite.conf.WIdLyD", true, 3600, false},  // a link: neither it nor its target
        {"Orbilite.conf.backup", false, 3600, false}, // a name someone chose
        {"Orbilite.conf.lock", false, 3600, false},
        {"Orbilite.conf.AbCdEfG", false, 3600, false},
        {"Other.conf.QwErTy", false, 3600, false},
    };
    for (const auto& c : cases) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_TRUE(c.link ? Symlink(target, path) : Write(path, "[MainWindow]\n")) << c.name;
        const struct timespec times[2] = {{std::time(nullptr) - c.ageSeconds, 0},
                                          {std::time(nullptr) - c.ageSeconds, 0}};
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0);
        if (c.link) {
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0), 0);
        }
    }
    Restart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        struct stat entry {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &entry) != 0, c.removed);
        QFile::remove(path);
    }
    EXPECT_EQ(Contents(target), QByteArray("[MainWindow]\n"));
}
