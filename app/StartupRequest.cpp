/*
 * Replays command-line options through the window's own actions and controls where it can, then
 * redraws once for values written straight into the view.
 */
#include "StartupRequest.h"

#include "Catalogue.h"
#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"
#include "PresentationMode.h"

#include <QAction>
#include <QCheckBox>

void ApplyStartupRequest(CMainFrame& frame, const StartupRequest& request) {
    CLatticeView* view = frame.LatticeView();
    if (!view)
        return;
    if (request.structure)
        if (auto* load = frame.findChild<QAction*>(QString::fromLatin1(request.structure->entry)))
            load->trigger();
    // A click toggles the box, so it is skipped when the view already shows the block.
    if (request.block)
        if (CControlView* panel = frame.ControlPanel(); panel && !view->m_multipleCells)
            panel->m_chkMultipleCells->click();
    if (request.orientationCommand)
        if (QAction* orientation = frame.Action(*request.orientationCommand))
            orientation->trigger();
    // Schemes count from 1 in the request and from 0 here: 7 becomes 6.
    if (request.scheme)
        view->SetColorScheme(*request.scheme - 1);
    if (request.quality)
        view->m_quality = *request.quality;
    if (request.presentation)
        frame.Presentation().Enter();
    view->Redraw();
}
