// Help > Help topics (F1): the desktop's browser is asked first; where it cannot
// show the document (no opener, or nothing to open it with), the program shows
// it in a window of its own, whose links work.
#include "AppFixture.h"
#include "FakeOpener.h"
#include "HelpWindow.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

class HelpTest : public FrameTest {
protected:
    void TearDown() override {
        for (QWidget* window : HelpWindows())
            delete window;
        FrameTest::TearDown();
    }
    QList<QWidget*> HelpWindows() const {
        return Frame()->findChildren<QWidget*>(QStringLiteral("helpWindow"));
    }
    CHelpWindow* HelpWindow() const {
        return HelpWindows().isEmpty() ? nullptr
                                       : dynamic_cast<CHelpWindow*>(HelpWindows().front());
    }
    void ShowHelp() { Trigger(QStringLiteral("command57667")); }
};

TEST_F(HelpTest, TheDesktopOpensTheDocumentWhereItCan) {
    FakeOpener opener(0);
    ShowHelp();
    ASSERT_TRUE(WaitFor([&] { return opener.Links().size() == 1; }));
    const QFileInfo help(QUrl(opener.Links().front()).toLocalFile());
    EXPECT_EQ(help.fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help.isFile()) << help.filePath().toStdString();
    QTest::qWait(200); // the opener has ended well: nothing else opens
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpTest, WithoutADesktopToOpenItTheProgramShowsIt) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<FakeOpener>()> setUp;
    } cases[] = {
        {"the opener finds no browser", [] { return std::make_unique<FakeOpener>(3); }},
        {"no opener on PATH", [] { return nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoOpenerOnPath noOpener;
        const std::unique_ptr<FakeOpener> opener = c.setUp();
        ShowHelp();
        ASSERT_TRUE(WaitFor([&] { return HelpWindow() && HelpWindow()->isVisible(); }));
        if (opener) {
            EXPECT_EQ(opener->Links().size(), 1);
        }
        QTextBrowser* browser = HelpWindow()->Browser();
        EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(),
                  QStringLiteral("index.html"));
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Orbilite Help")));
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("1. What Orbilite is")));
        EXPECT_EQ(HelpWindow()->windowTitle(), QStringLiteral("Orbilite Help"));

        // A second F1 raises the same window.
        ShowHelp();
        QTest::qWait(100);
        EXPECT_EQ(HelpWindows().size(), 1);
        delete HelpWindow();
    }
}

// The contents' links lead within the document, by keyboard as by mouse.
TEST_F(HelpTest, LinksInsideTheProgramsHelpWindowWork) {
    NoOpenerOnPath noOpener;
    ShowHelp();
    ASSERT_TRUE(WaitFor([&] { return HelpWindow() && HelpWindow()->isVisible(); }));
    QTextBrowser* browser = HelpWindow()->Browser();
    browser->setFocus();
    ASSERT_EQ(browser->verticalScrollBar()->value(), 0);
    QTest::keyClick(browser, Qt::Key_Tab); // the first link of the contents
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_TRUE(WaitFor([&] { return !browser->source().fragment().isEmpty(); }))
        << browser->source().toString().toStdString();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
}
