#include "StartupRequest.h"

#include "Catalogue.h"
#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"
#include "Material.h"

#include <QAction>
#include <QCheckBox>

void ApplyStartupRequest(CMainFrame& frame, const StartupRequest& request) {
    CLatticeView* view = frame.LatticeView();
    if (!view)
        return;
    if (request.structure)
        if (auto* load = frame.findChild<QAction*>(QString::fromLatin1(request.structure->entry)))
            load->trigger();
    if (request.block)
        if (CControlView* panel = frame.ControlPanel(); panel && !view->m_multipleCells)
            panel->m_chkMultipleCells->click();
    if (request.orientationCommand)
        if (QAction* orientation = frame.Action(*request.orientationCommand))
            orientation->trigger();
    if (request.scheme) {
        view->m_colorScheme = *request.scheme - 1;
        ApplyColorScheme(view->m_materials, view->m_colorScheme);
    }
    if (request.quality)
        view->m_quality = *request.quality;
    view->Redraw();
}
