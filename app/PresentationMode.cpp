#include "PresentationMode.h"

#include "ControlView.h"
#include "FixedSplitterWnd.h"
#include "LatticeView.h"
#include "MainFrame.h"

#include <QAction>
#include <QEvent>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kStopAnimation = 32773; // Esc

QFont Enlarged(QFont font, double scale) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    return font;
}

} // namespace

CPresentationMode::CPresentationMode(CMainFrame& frame) : QObject(&frame), m_frame(frame) {
    if (QAction* stop = frame.Action(kStopAnimation))
        stop->installEventFilter(this);
}

void CPresentationMode::Toggle() {
    if (m_on)
        Leave();
    else
        Enter();
}

void CPresentationMode::Enter() {
    if (m_on)
        return;
    m_on = true;
    m_stateBefore = m_frame.windowState() & ~Qt::WindowActive;
    m_geometryBefore = m_frame.geometry();
    m_placementBefore = window_settings::PlacementOf(m_frame);
    if (CControlView* panel = m_frame.ControlPanel()) {
        m_panelFontBefore = panel->font();
        m_panelHadOwnFont = panel->testAttribute(Qt::WA_SetFont);
        panel->setFont(Enlarged(panel->font(), kPanelFontScale));
    }
    if (CLatticeView* view = m_frame.LatticeView()) {
        view->m_presentation = 1;
        view->Redraw();
    }
    // A window manager makes a full-screen window cover its screen; without one
    // nobody would, so the window is put there first. (Placed after, it would
    // lose the full-screen state again.)
    if (QScreen* screen = m_frame.screen())
        m_frame.setGeometry(screen->geometry());
    m_frame.showFullScreen();
    FitColumns();
    m_frame.UpdateCommandStates();
}

void CPresentationMode::Leave() {
    if (!m_on)
        return;
    m_on = false;
    if (CControlView* panel = m_frame.ControlPanel())
        // A default font inherits again, as a panel with no font of its own did.
        panel->setFont(m_panelHadOwnFont ? m_panelFontBefore : QFont());
    if (CLatticeView* view = m_frame.LatticeView()) {
        view->m_presentation = 0;
        view->Redraw();
    }
    m_frame.setWindowState(m_stateBefore);
    // Maximised, the window manager sizes the window; otherwise it goes back to
    // where it was, with or without one.
    if (!(m_stateBefore & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_frame.setGeometry(m_geometryBefore);
    FitColumns();
    m_frame.UpdateCommandStates();
}

std::optional<window_settings::Placement> CPresentationMode::NormalPlacement() const {
    if (!m_on)
        return std::nullopt;
    return m_placementBefore;
}

// The panel's width follows its font: the columns at once, whether or not the
// window's size changes with it.
void CPresentationMode::FitColumns() {
    if (m_frame.m_wndSplitter)
        m_frame.OnSize(m_frame.isMinimized(), m_frame.m_wndSplitter->width());
}

bool CPresentationMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && m_on) {
        const CLatticeView* view = m_frame.LatticeView();
        if (view && !view->m_animating) {
            Leave();
            return true; // nothing to stop: the key leaves the mode instead
        }
    }
    return QObject::eventFilter(watched, event);
}
