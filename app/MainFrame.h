#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class CControlView;
class CFixedSplitterWnd;
class CFixedToolBar;
class CHelpWindow;
class CLatticePane;
class CLatticeView;
class CPresentationMode;
class QAction;
class QScrollArea;

// The program's only top-level window: menus, toolbar and status bar from the
// command table, and the 3D view beside the control panel in two fixed columns.
class CMainFrame : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    // The panes, looked up at each use: (0, 0) the 3D view, (0, 1) the control panel.
    CLatticeView* LatticeView() const;
    CControlView* ControlPanel() const;
    // The action of a command id (every command has one), or null.
    QAction* Action(int id) const;
    // Runs every command's update handler: enables or greys out its action. Done
    // before a menu opens and whenever a structure command has run.
    void UpdateCommandStates();

    void ToggleToolBar();
    void ToggleStatusBar();
    void ShowHelpTopics();
    // The help document in a window of the program's own, opened once and raised after.
    void ShowHelpInside(const QString& document);
    void ShowAbout();
    // The view's line for the picked atoms in the status bar; empty: the idle text again.
    void ShowMeasurement(const QString& text);
    // The status bar's text while nothing else shows there.
    static QString IdleMessage();

    // The column layout for a client area of the given width.
    void OnSize(bool minimised, int cx);

    // Presentation mode (PresentationMode.h), which F11 switches.
    CPresentationMode& Presentation() const { return *m_presentation; }

    CFixedSplitterWnd* m_wndSplitter = nullptr;
    int m_bSplitterReady = 0;
    CFixedToolBar* m_wndToolBar = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCreate();
    void OnCreateClient();
    void FitHeightToPanel();
    void BuildMenusAndShortcuts();
    void BuildToolBar();
    void BuildStatusBar();

    std::unique_ptr<CLatticePane> m_latticePane;
    CControlView* m_controlView = nullptr;
    QScrollArea* m_panelScroller = nullptr;
    QPointer<CHelpWindow> m_helpWindow;
    CPresentationMode* m_presentation = nullptr; // a child of the frame
};
