/*
 * Starts the program's window for each test and gives the tests hands to work it and eyes for its
 * pixels. SetUp clears the settings and Start makes the frame, which Trigger, Click and Activate
 * then use without checking it, so Start has to succeed first. A fatal assertion inside these
 * helpers returns from the helper alone; the calling test goes on unless it asks HasFatalFailure.
 * The colour counters work on a finished image and need no window.
 */
#include "AppFixture.h"

#include "ModalDialogs.h"

#include "OrbiliteApp.h"
#include "PixelCount.h"
#include "WindowSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

COrbiliteApp& App() {
    return *static_cast<COrbiliteApp*>(QCoreApplication::instance());
}

bool WaitFor(const std::function<bool()>& pred, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // pred is tested before the clock, so it runs at least once even with a timeout of 0, and a
    // last time for the result.
    while (!pred() && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return pred();
}

QString SettingsFile() {
    return window_settings::FilePath();
}

void RemoveSettings() {
    const QFileInfo info(SettingsFile());
    // The link is tested first because isDir() and exists() follow it: a link to a folder would
    // count as that folder, and a dangling one as absent.
    if (info.isSymLink()) // the link alone, never what it points at
        QFile::remove(info.filePath());
    else if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else if (info.exists())
        QFile::remove(info.filePath());
}

QString TitleOfModalOpenedBy(const std::function<void()>& open, int timeoutMs) {
    QString title;
    ActOnModalOpenedBy(
        open, [&](QDialog& dialog) { title = dialog.windowTitle(); }, timeoutMs);
    return title;
}

void FrameTest::SetUp() {
    RemoveSettings();
    Start();
}

void FrameTest::TearDown() {
    if (m_frame)
        m_frame->hide(); // not closed: closing saves the placement for the next test
}

void FrameTest::Start() {
    ASSERT_TRUE(App().InitInstance());
    m_frame = App().MainFrame();
    ASSERT_NE(m_frame, nullptr);
    ASSERT_NE(m_frame->LatticeView(), nullptr);
    ASSERT_NE(m_frame->ControlPanel(), nullptr);
    m_frame->LatticeView()->m_quality = 1;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
}

void FrameTest::Activate() {
    m_frame->raise();
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
}

void FrameTest::Trigger(const QString& objectName) {
    QAction* action = m_frame->findChild<QAction*>(objectName);
    ASSERT_NE(action, nullptr) << objectName.toStdString();
    action->trigger();
}

void FrameTest::Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleTo(m_frame));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

HueCounts CountHues(const QImage& image) {
    HueCounts counts;
    pixels::ForEach(image, [&](QColor p) {
        const int r = p.red(), g = p.green(), b = p.blue();
        const int hi = std::max({r, g, b});
        if (hi < 60 || hi - std::min({r, g, b}) < 40) {
            ++counts.other; // dark, grey or white
            return;
        }
        // A channel is strong above 80% of the brightest, so even dimming keeps the class. For
        // (200, 100, 20) only red passes 160, and green passes both 60 and 50: orange. Orange is
        // tried before red, whose test it also meets.
        const bool R = r > hi * 0.8, G = g > hi * 0.8, B = b > hi * 0.8;
        if (R && G && !B)
            ++counts.yellow;
        else if (R && !G && !B && g > r * 0.3 && g > b + 30)
            ++counts.orange;
        else if (R && !G && !B)
            ++counts.red;
        else if (G && !R && !B)
            ++counts.green;
        else if (B && !R && !G)
            ++counts.blue;
        else
            ++counts.other;
    });
    return counts;
}

int CountExact(const QImage& image, QColor c, int tolerance) {
    return pixels::Count(image, [&](QColor p) { return pixels::Near(p, c, tolerance); });
}
