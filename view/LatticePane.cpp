/*
 * Probes OpenGL before any view exists, since that answer decides which widget the window gets.
 */
#include "LatticePane.h"

#include "GraphicsMessages.h"
#include "LatticeView.h"
#include "OpenGLSupport.h"

CLatticePane::CLatticePane(QWidget* parent) {
    const QStringList problems = ProbeOpenGL();
    if (problems.isEmpty()) {
        m_view = new CLatticeView(parent);
        m_widget = m_view;
        return;
    }
    for (const QString& text : problems)
        ShowGraphicsMessage(text);
    // Without a parent widget to delete it, this view is owned by the unique_ptr.
    m_offscreenView = std::make_unique<CLatticeView>();
    m_view = m_offscreenView.get();
    m_widget = new QWidget(parent);
    m_widget->setObjectName(QStringLiteral("emptyLatticePane"));
}

CLatticePane::~CLatticePane() = default;
