// File > Save Picture and Copy Picture from the menus and keys: the dialog's
// choices reach the file, the clipboard gets the view's picture, and a file that
// cannot be written leaves a message and nothing behind.
#include "AppFixture.h"
#include "PictureExport.h"
#include "SavePictureDlg.h"
#include "StartupRequest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

// Answers each modal dialog that opens while `run` runs with the next handler.
void AnswerDialogs(const std::function<void()>& run,
                   std::vector<std::function<void(QWidget*)>> answers) {
    // Index of the handler to use next. run() blocks inside each dialog's event loop, and the
    // timer ticks there to reach the dialog from within.
    size_t next = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || next >= answers.size())
            return;
        // Each handler has to close its dialog: one left open is still the active modal widget 20
        // ms later and would be passed to the handler meant for the following dialog.
        answers[next++](modal);
    });
    poll.start();
    run();
    EXPECT_EQ(next, answers.size()) << "not every expected dialog opened";
}

void ChooseFile(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    dialog->selectFile(path);
    // The call through QDialog is still virtual, so QFileDialog's override runs and takes the
    // selected path.
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own is protected
}

} // namespace

// Loads sodium chloride before each test, so that the picture has known colours to count, and
// gives each test a folder of its own that is removed with the fixture.
class PictureCommandTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Trigger(QStringLiteral("LoadSodiumChloride"));
    }
    QTemporaryDir m_dir;
};

TEST_F(PictureCommandTest, SavePictureWritesTheSizeAndResolutionChosen) {
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("nacl.png"));
    // The command opens two dialogs in turn, the picture's settings and then the file's name, so
    // the handlers stand in that order.
    AnswerDialogs([&] { Trigger(QStringLiteral("command32835")); },
                  {[](QWidget* modal) {
                       auto* dialog = dynamic_cast<CSavePictureDlg*>(modal);
                       ASSERT_NE(dialog, nullptr);
                       dialog->m_cmbSize->setCurrentIndex(3); // custom
                       dialog->m_spnWidth->setValue(640);
                       dialog->m_spnHeight->setValue(480);
                       dialog->m_chkTransparent->setChecked(true);
                       dialog->m_cmbResolution->setCurrentIndex(3); // 600 dpi
                       dialog->accept();
                   },
                   [&](QWidget* modal) { ChooseFile(modal, path); }});
    QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << "no picture at " << path.toStdString();
    EXPECT_EQ(saved.size(), QSize(640, 480));
    // The corner lies outside the model, so with a transparent background its alpha is 0.
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    // The image holds its resolution in dots per metre: 600 dpi / 0.0254 m = 23622.05, rounded to
    // 23622.
    EXPECT_EQ(saved.dotsPerMeterX(), std::lround(600 / 0.0254));
}

TEST_F(PictureCommandTest, AFileThatCannotBeWrittenLeavesAMessageAndNothingElse) {
    ASSERT_TRUE(m_dir.isValid());
    // A path below a regular file cannot be opened by any user, whereas a write-protected folder
    // would not stop a test run as root.
    QFile blocker(m_dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
    blocker.close();
    const QString path = m_dir.filePath(QStringLiteral("not-a-folder/picture.png"));
    QString message;
    // Three dialogs this time: the settings accepted as they stand, the file's name, and the
    // message box that reports the failure.
    AnswerDialogs([&] { Trigger(QStringLiteral("command32835")); },
                  {[](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); },
                   [&](QWidget* modal) { ChooseFile(modal, path); },
                   [&](QWidget* modal) {
                       auto* box = qobject_cast<QMessageBox*>(modal);
                       ASSERT_NE(box, nullptr);
                       // Copied out before the box closes, since the checks run only after the
                       // command has returned.
                       message = box->text();
                       box->accept();
                   }});
    EXPECT_TRUE(message.startsWith(QStringLiteral("The picture was not saved.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    // The blocker is the sole entry, so neither a partial picture nor a temporary file stayed in
    // the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("not-a-folder")});
}

TEST_F(PictureCommandTest, CtrlCCopiesThePictureAtTheViewsSize) {
    Activate();
    // Emptied first, so that a picture left by an earlier copy cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Frame(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The view's size is in logical pixels and the picture's in device pixels: at a ratio of 2, a
    // view 400 wide gives a picture 800 wide.
    EXPECT_EQ(copied.size(), View().size() * View().devicePixelRatioF());
    // The size alone would also fit a blank picture; the two hues show that both kinds of atom
    // were drawn.
    const HueCounts hues = CountHues(copied);
    EXPECT_GT(hues.orange, 1000); // chloride
    EXPECT_GT(hues.green, 200);   // sodium
}

// --export-image draws the picture with no window and exits; a file that cannot
// be written is a failure with a message, and leaves nothing behind.
TEST(PictureCommandLine, ExportImageWritesThePictureAsked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program is expected in the same folder as the test's own executable.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/orbilite");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Three runs that succeed and one that fails because its folder is the blocker file. Where no
    // size is given, the picture is expected at 800 x 600.
    const struct {
        const char* arguments;
        const char* file; // in the folder
        int status;
        QSize size; // of the picture written; empty: none
        bool transparent;
    } cases[] = {
        {"SodiumChloride --block --size=240x180 --transparent --dpi=300",
         "nacl.png",
         0,
         {240, 180},
         true},
        {"\"Close-packed cubic\" --orientation=edge", "ccp.jpg", 0, {800, 600}, false},
        {"", "start.png", 0, {800, 600}, false},
        {"Gold", "file/gold.png", 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Honours the quotes, so "Close-packed cubic" stays one argument; the empty string gives
        // no arguments at all, leaving --export-image alone.
        QStringList arguments = QProcess::splitCommand(QString::fromLatin1(c.arguments));
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        arguments << QStringLiteral("--export-image=") + path;
        QProcess run;
        run.start(program, arguments);
        // Also fails if the program could not be started, so the exit code below comes from a real
        // run.
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), c.status) << err.toStdString();
        const QImage written(path);
        // A default QSize is -1 x -1, which counts as empty and marks the case that must fail.
        if (c.size.isEmpty()) {
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(err.contains(QStringLiteral("orbilite: cannot write ") + path))
                << err.toStdString();
            continue;
        }
        ASSERT_EQ(written.size(), c.size);
        // JPEG has no alpha channel, so its pixels read as 255, like those of an opaque PNG.
        EXPECT_EQ(qAlpha(written.pixel(0, 0)), c.transparent ? 0 : 255);
        EXPECT_GT(CountHues(written).orange, 500);
    }
    // Checked outside the loop because only the first case asks for a resolution: 300 / 0.0254 =
    // 11811.02, rounded to 11811.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("nacl.png"))).dotsPerMeterX(),
              std::lround(300 / 0.0254));
}

namespace {

// Counts the windows that come on screen while it lives.
class ShowCounter : public QObject {
public:
    // A filter on the application object sees events before their receivers do, whichever window
    // they are for.
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose reaches a QWindow, even one without a widget; Show counts only for top-level
        // widgets, not their children. One window may be counted several times, so only zero
        // against non-zero is meaningful.
        if (event->type() == QEvent::Expose ||
            (event->type() == QEvent::Show && watched->isWidgetType() &&
             static_cast<QWidget*>(watched)->isWindow()))
            ++shown;
        // Lets the event go on to its receiver, so counting changes nothing.
        return false;
    }
};

} // namespace

// Calls the export inside the test's process, since an event filter cannot see the windows of a
// program run separately.
TEST(PictureCommandLine, ExportShowsNoWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StartupRequest request;
    request.exportImage = dir.filePath(QStringLiteral("cubic.png")).toStdString();
    request.imageWidth = 320;
    request.imageHeight = 240;
    // Has to exist before the export starts, or a window shown during it would go uncounted.
    ShowCounter counter;
    EXPECT_EQ(ExportPicture(request), 0);
    // Delivers events still queued, so that a late one is counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.shown, 0);
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("cubic.png"))).size(), QSize(320, 240));
}
