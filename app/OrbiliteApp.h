#pragma once

#include <QApplication>

#include <memory>

class CMainFrame;

// The document of the document/view design: it holds nothing, and nothing is
// ever loaded or saved.
class COrbiliteDoc {};

// The application: starts the window system, creates the document, the main
// window and its panes, runs the panes' first updates, and shows the window.
class COrbiliteApp : public QApplication {
public:
    COrbiliteApp(int& argc, char** argv);
    ~COrbiliteApp() override;

    bool InitInstance();
    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<COrbiliteDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
