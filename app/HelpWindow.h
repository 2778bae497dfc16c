#pragma once

#include <QCoreApplication>
#include <QWidget>

class QTextBrowser;

// The help document shown inside the program, for a desktop that cannot open it
// (no browser, or no opener). Links within the document work as in a browser.
class CHelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CHelpWindow)

public:
    explicit CHelpWindow(const QString& document, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
