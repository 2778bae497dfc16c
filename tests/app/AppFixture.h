#pragma once

#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

class COrbiliteApp;

COrbiliteApp& App();

// Runs the event loop until pred holds or the time is up; returns pred().
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 3000);

// The window settings file of these tests, and clearing it (file, folder or link).
QString SettingsFile();
void RemoveSettings();

// Closes the next modal dialog as soon as it shows and reports its title (empty
// when none showed within the time). Runs the given action, which opens it.
QString TitleOfModalOpenedBy(const std::function<void()>& open, int timeoutMs = 5000);

// The program as it starts: InitInstance with no settings of an earlier run, the
// window exposed, frames drawn at the lowest quality.
class FrameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs InitInstance again (a new frame, as a new run of the program would have).
    void Start();
    // Makes the frame the active window: without a window manager, shortcuts reach
    // a window only once it is active.
    void Activate();
    // Triggers the action with this objectName ("LoadSodiumChloride", "command32774").
    void Trigger(const QString& objectName);
    // A click on a panel control, as the user makes it.
    void Click(QAbstractButton* button);

    CMainFrame* Frame() const { return m_frame; }
    CLatticeView& View() const { return *m_frame->LatticeView(); }
    CControlView& Panel() const { return *m_frame->ControlPanel(); }

    CMainFrame* m_frame = nullptr;
};

// Counts of pixels by rough colour class, for lit surfaces whose brightness varies.
struct HueCounts {
    int red = 0, green = 0, blue = 0, orange = 0, yellow = 0, other = 0;
};
HueCounts CountHues(const QImage& image);
// Pixels exactly of colour c (within a small tolerance), as unlit lines draw it.
int CountExact(const QImage& image, QColor c, int tolerance = 8);
