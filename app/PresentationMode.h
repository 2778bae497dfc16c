#pragma once

#include "WindowSettings.h"

#include <QFont>
#include <QObject>
#include <QRect>

#include <optional>

class CMainFrame;

// Presentation mode, for a projector: the main window full screen, the view in
// its presentation look (PresentationLook.h: a white or black background,
// rods and site lines twice as thick, the legend and the axes larger) and the
// control panel's text half as large again, its form laid out anew at that
// size. Leaving puts back the window's state and geometry, the panel's font
// and the view's look exactly as they were. The toolbar and the status bar stay.
//
// F11 (the View command) enters and leaves it; Esc leaves it too, but only
// while the view is still: on a spinning view Esc stops the spin, as always.
class CPresentationMode : public QObject {
public:
    explicit CPresentationMode(CMainFrame& frame);

    bool IsOn() const { return m_on; }
    void Enter();
    void Leave();
    void Toggle();

    // While on, the placement the window had before it went full screen: the
    // one the settings keep for the next run. None while off.
    std::optional<window_settings::Placement> NormalPlacement() const;

    static constexpr double kPanelFontScale = 1.5;

protected:
    // Esc's shortcut reaches the Stop animation command through here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitColumns();

    CMainFrame& m_frame;
    bool m_on = false;
    // What leaving puts back.
    Qt::WindowStates m_stateBefore;
    QRect m_geometryBefore;
    window_settings::Placement m_placementBefore;
    QFont m_panelFontBefore;
    bool m_panelHadOwnFont = false;
};
