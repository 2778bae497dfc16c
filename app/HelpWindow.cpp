#include "HelpWindow.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(const QString& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Orbilite Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Links to other sites go to the desktop; the document's own stay here.
    m_browser->setOpenExternalLinks(true);
    if (QFileInfo(document).isFile())
        m_browser->setSource(QUrl::fromLocalFile(document));
    else
        m_browser->setPlainText(tr("The help document was not found at %1.").arg(document));
    resize(760, 680);
    // Esc closes it, as it closes a dialog; the browser keeps Tab for its links.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}
