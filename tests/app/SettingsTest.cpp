// The window placement and bar layout kept between runs, and settings files that
// must not be trusted: each of those gives the default placement, quickly.
#include "AppFixture.h"

#include "WindowSettings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QToolBar>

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
    void Exit() {
        Trigger(QStringLiteral("command57665"));
        ASSERT_TRUE(WaitFor([&] { return !Frame()->isVisible(); }));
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

    QRect m_default; // the placement of a first run
};

// The next run comes up where the last one ended, toolbar hidden as it was left,
// but with the structure, the options and the camera of a first run.
TEST_F(SettingsTest, PlacementAndBarsCarryOverButTheOptionsDoNot) {
    const QRect placement(m_default.x() + 37, m_default.y() + 23, 820, 640);
    Frame()->setGeometry(placement);
    ASSERT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }));
    Frame()->Action(59392)->trigger(); // hide the toolbar
    ASSERT_TRUE(WaitFor([&] { return !ToolBar()->isVisible(); }));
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
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Primitive cubic"));
    EXPECT_EQ(View().m_multipleCells, 0);
    EXPECT_EQ(View().m_showHighlight, 0);
    EXPECT_EQ(View().m_distance, -10.0f);
    EXPECT_EQ(View().m_colorScheme, 0);
    EXPECT_FALSE(Panel().m_chkMultipleCells->isChecked());
    EXPECT_FALSE(Panel().m_chkHighlight->isChecked());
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
        Frame()->setGeometry(moved);
        ASSERT_TRUE(WaitFor([&] { return Frame()->geometry() == moved; }));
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
