#include "MainFrame.h"

#include "AboutDlg.h"
#include "Catalogue.h"
#include "CommandNames.h"
#include "CommandTable.h"
#include "ControlArrowKeys.h"
#include "ControlView.h"
#include "DesktopLauncher.h"
#include "FixedSplitterWnd.h"
#include "FixedToolBar.h"
#include "HelpDocument.h"
#include "HelpWindow.h"
#include "KeypadShortcuts.h"
#include "LatticePane.h"
#include "LatticeView.h"
#include "MenuTitles.h"
#include "PresentationMode.h"
#include "PropertiesSheet.h"
#include "WindowSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QUrl>

#include <map>

CMainFrame::CMainFrame() {
    setWindowTitle(QStringLiteral("Orbilite"));
    OnCreate();
    OnCreateClient();
    m_presentation = new CPresentationMode(*this);
    resize(960, 720); // the default placement, before any saved one
    FitHeightToPanel();
    window_settings::Restore(*this);
    // A bar that the saved layout hides is hidden before the window shows, which
    // tells nobody: the menu's checks follow them here.
    Action(59392)->setChecked(!m_wndToolBar->isHidden());
    Action(59393)->setChecked(!statusBar()->isHidden());
    UpdateCommandStates(); // the checks of the view's options as the view starts
}

CMainFrame::~CMainFrame() = default;

// The default window shows the whole control panel: where the panel's form is
// taller than the client area (a larger font), the window grows by the rest.
void CMainFrame::FitHeightToPanel() {
    layout()->activate();
    const int hidden = m_controlView->height() - m_wndSplitter->height();
    if (hidden > 0)
        resize(width(), height() + hidden);
}

void CMainFrame::OnCreate() {
    BuildMenusAndShortcuts();
    new CKeypadShortcuts(this);
    new CControlArrowKeys(this);
    BuildToolBar();
    BuildStatusBar();
}

QAction* CMainFrame::Action(int id) const {
    return findChild<QAction*>(QStringLiteral("command%1").arg(id));
}

namespace {

// The command table's texts, in the interface's language.
QString CommandText(const char* english) {
    return QCoreApplication::translate("Command", english);
}

} // namespace

void CMainFrame::BuildMenusAndShortcuts() {
    // Keyed by the English path: the menus are found by it, and show their titles translated.
    std::map<QString, QMenu*> menus;
    auto menuAt = [&](const QString& path) {
        QMenu* parent = nullptr;
        QString sofar;
        for (const QString& title : path.split(QLatin1Char('|'))) {
            sofar += (sofar.isEmpty() ? QString() : QStringLiteral("|")) + title;
            QMenu*& menu = menus[sofar];
            if (!menu)
                menu = parent ? parent->addMenu(MenuTitle(title))
                              : menuBar()->addMenu(MenuTitle(title));
            parent = menu;
        }
        return parent;
    };
    for (const CommandRow& row : CommandTable()) {
        if (row.id == 0) {
            menuAt(QString::fromUtf8(row.menuPath))->addSeparator();
            continue;
        }
        auto* action = new QAction(CommandText(row.text), this);
        action->setObjectName(row.entry ? QString::fromLatin1(row.entry)
                                        : QStringLiteral("command%1").arg(row.id));
        if (row.entry) // the structure commands are found by their entry's name, and by id
            action->setProperty("commandName", QStringLiteral("command%1").arg(row.id));
        action->setData(row.id);
        action->setStatusTip(CommandText(row.status));
        action->setToolTip(CommandText(row.tooltip));
        // Window-wide shortcuts reach the frame also while a panel control has the focus.
        action->setShortcuts(QList<QKeySequence>(row.keys.begin(), row.keys.end()));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(bool(row.checked));
        const auto handler = row.handler;
        connect(action, &QAction::triggered, this, [this, handler] { handler(*this); });
        if (row.menuPath)
            menuAt(QString::fromUtf8(row.menuPath))->addAction(action);
        else
            addAction(action); // a key without a menu item
    }
    for (const auto& [path, menu] : menus)
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::UpdateCommandStates() {
    for (const CommandRow& row : CommandTable()) {
        QAction* action = row.id ? Action(row.id) : nullptr;
        if (action && row.update)
            action->setEnabled(row.update(*this));
        if (action && row.checked)
            action->setChecked(row.checked(*this));
    }
}

void CMainFrame::BuildToolBar() {
    m_wndToolBar = new CFixedToolBar(this);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    for (int id : ToolbarCommands()) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        action->setIcon(QIcon(QString::fromLatin1(ToolbarIcon(id))));
        m_wndToolBar->addAction(action);
        // A screen reader names the button as the command, not by its menu text
        // with the mnemonic and the key; the prompt describes it.
        if (QWidget* button = m_wndToolBar->widgetForAction(action)) {
            button->setAccessibleName(PlainCommandName(action->text()));
            button->setAccessibleDescription(action->statusTip());
        }
    }
    QAction* toggle = Action(59392);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(m_wndToolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

QString CMainFrame::IdleMessage() {
    return tr("For Help, press F1.");
}

void CMainFrame::BuildStatusBar() {
    // Hidden by the status bar while a command's prompt shows.
    auto* idle = new QLabel(IdleMessage());
    idle->setObjectName(QStringLiteral("idleMessage"));
    // A long measurement there must not widen the window.
    idle->setSizePolicy(QSizePolicy::Ignored, idle->sizePolicy().verticalPolicy());
    statusBar()->addWidget(idle, 1);
    QAction* toggle = Action(59393);
    toggle->setCheckable(true);
    toggle->setChecked(true);
}

void CMainFrame::OnCreateClient() {
    m_wndSplitter = new CFixedSplitterWnd(this);
    m_wndSplitter->setObjectName(QStringLiteral("m_wndSplitter"));
    setCentralWidget(m_wndSplitter);

    m_latticePane = std::make_unique<CLatticePane>(m_wndSplitter);
    m_controlView = new CControlView;
    m_panelScroller = new QScrollArea;
    m_panelScroller->setFrameShape(QFrame::NoFrame);
    m_panelScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from control to control, and the area scrolls to each: it is no stop itself.
    m_panelScroller->setFocusPolicy(Qt::NoFocus);
    m_panelScroller->setWidget(m_controlView);
    m_wndSplitter->SetPane(0, m_latticePane->Widget());
    m_wndSplitter->SetPane(1, m_panelScroller);

    // Each pane finds the other through the frame, when it needs it.
    LatticeView()->SetControlPanelLookup([this] { return ControlPanel(); });
    m_controlView->SetViewLookup([this] { return LatticeView(); });
    // The view links neither the catalogue nor the panels: what it needs of them
    // is installed here, before the panel's first structure reaches it.
    LatticeView()->SetEntryHook([this](CLatticeView& view, const CatalogueRow& row) {
        RunCatalogueEntry(view, row);
        UpdateCommandStates();
    });
    LatticeView()->SetPropertiesHook(ShowPropertiesSheet);
    LatticeView()->SetMeasurementHook([this](const QString& text) { ShowMeasurement(text); });
    // The plane swatches show the colours the scheme gives the planes.
    LatticeView()->SetSchemeHook([this] {
        if (CControlView* panel = ControlPanel())
            panel->UpdatePlaneSwatches();
    });
    // The Miller planes' controls and the command that needs a plane follow its changes.
    LatticeView()->SetMillerHook([this] {
        if (CControlView* panel = ControlPanel())
            panel->UpdateMillerControls();
        UpdateCommandStates();
    });
    m_wndSplitter->m_onSize = [this](int cx) { OnSize(isMinimized(), cx); };
    m_bSplitterReady = 1;
}

// The measurement stands where the idle text does: a menu's prompts pass over
// it, and it is there again after them, until the picks change.
void CMainFrame::ShowMeasurement(const QString& text) {
    if (auto* idle = statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage")))
        idle->setText(text.isEmpty() ? IdleMessage() : text);
    UpdateCommandStates(); // Copy Measurements and its key follow the picks
}

CLatticeView* CMainFrame::LatticeView() const {
    return m_latticePane ? m_latticePane->View() : nullptr;
}
CControlView* CMainFrame::ControlPanel() const {
    return m_controlView;
}

void CMainFrame::OnSize(bool minimised, int cx) {
    if (!m_bSplitterReady || minimised)
        return;
    int w = m_controlView->FormWidth();
    // A window shorter than the form scrolls the panel; the bar needs room of its own.
    if (m_wndSplitter->height() < m_controlView->height())
        w += m_panelScroller->verticalScrollBar()->sizeHint().width();
    m_wndSplitter->SetColumnInfo(0, cx - w - CFixedSplitterWnd::kBarWidth, w);
    m_wndSplitter->SetColumnInfo(1, w, w);
    m_wndSplitter->RecalcLayout();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Left full screen, the window comes back next time where it was before.
    window_settings::Save(*this, m_presentation->NormalPlacement());
    QMainWindow::closeEvent(event);
}

// Whether a bar is hidden, not whether it is on screen: the window itself may not be.
void CMainFrame::ToggleToolBar() {
    m_wndToolBar->setVisible(m_wndToolBar->isHidden());
    Action(59392)->setChecked(!m_wndToolBar->isHidden());
}
void CMainFrame::ToggleStatusBar() {
    statusBar()->setVisible(statusBar()->isHidden());
    Action(59393)->setChecked(!statusBar()->isHidden());
}

// The desktop's browser shows the help; where there is none, a window of our own does.
void CMainFrame::ShowHelpTopics() {
    const QString document = HelpDocumentPath();
    desktop_launcher::Open(QUrl::fromLocalFile(document), this,
                           [this, document] { ShowHelpInside(document); });
}

void CMainFrame::ShowHelpInside(const QString& document) {
    if (!m_helpWindow)
        m_helpWindow = new CHelpWindow(document, this);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void CMainFrame::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}
