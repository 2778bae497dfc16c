#include "OrbiliteApp.h"

#include "ControlView.h"
#include "FloatingBars.h"
#include "InterfaceLanguage.h"
#include "MainFrame.h"
#include "MemoryTrim.h"
#include "OpenGLSupport.h"
#include "OrbiliteVersion.h"
#include "StartupProbe.h"

#include <QIcon>
#include <QLocale>
#include <QSurfaceFormat>

// The icons are compiled into the application library; a static library's
// resources must be registered by name.
static void InitResources() {
    Q_INIT_RESOURCE(orbilite);
}

COrbiliteApp::COrbiliteApp(int& argc, char** argv) : QApplication(argc, argv) {
    InitResources();
    // The system's language where Orbilite speaks it (LANG, LANGUAGE), else English.
    UseInterfaceLanguage(QLocale::system());
    // Every GL surface of the program in the view's format, Qt's own compositing
    // of the window among them: on a 16-bit screen a compositor of the screen's
    // 5-6-5 format shows the view's 8-8-8 picture as black.
    QSurfaceFormat::setDefaultFormat(LatticeSurfaceFormat());
    // The settings of the window placement live under this company key.
    setOrganizationName(QStringLiteral("Northvale"));
    setApplicationName(QStringLiteral("Orbilite"));
    setApplicationVersion(QStringLiteral(ORBILITE_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orbilite.svg")));
    // The desktop entry's id; Wayland compositors match the window to it by this name.
    setDesktopFileName(QStringLiteral("org.northvale.Orbilite"));
    StartMemoryTrim(this);
    // The view paces its spin to the screen itself; the update request of its
    // window would otherwise wait a further 5 ms on X11 before each frame.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

COrbiliteApp::~COrbiliteApp() {
    m_frame.reset(); // the windows go before the application object
}

bool COrbiliteApp::InitInstance() {
    m_document = std::make_unique<COrbiliteDoc>();
    m_frame = std::make_unique<CMainFrame>();
    // The panes' first updates, in order: the control panel's loads "Primitive cubic".
    if (CControlView* panel = m_frame->ControlPanel())
        panel->OnInitialUpdate();
    if (qEnvironmentVariableIsSet("ORBILITE_STARTUP_PROBE"))
        StartStartupProbe(*m_frame);
    RaiseFloatingBarsOnceShown(*m_frame);
    m_frame->show();
    return true;
}
