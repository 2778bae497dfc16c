// The About box: the build's texts, the mail link, and where the box opens.
#include "AboutDlg.h"
#include "BuildSettings.h"
#include "DialogDriver.h"
#include "DialogUnits.h"
#include "FakeOpener.h"
#include "OrbiliteVersion.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QStringList LabelTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

} // namespace

TEST(AboutBox, ShowsTheBuildsTexts) {
    QWidget owner;
    CAboutDlg about(&owner);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Orbilite"));
    EXPECT_EQ(
        LabelTexts(about),
        QStringList({QStringLiteral("Orbilite"), QStringLiteral("Version " ORBILITE_VERSION),
                     QString::fromUtf8(kBuildRightsNotice),
                     QStringLiteral("Please send questions, comments, and suggestions to:"),
                     QString::fromUtf8(kBuildAuthorName), QString::fromUtf8(kBuildFundingText)}));
    const QPushButton* ok = Find<QPushButton>(about, "IDOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextLayoutProblems(about), QStringList());
}

// The link shows the address, sized to it at its place, names the author in its
// tooltip and asks the desktop for a new mail message when clicked.
TEST(AboutBox, MailLinkWritesToTheAuthor) {
    QWidget owner;
    CAboutDlg about(&owner);
    QPushButton* link = about.m_btnMail;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->objectName(), QStringLiteral("m_btnMail"));
    const QString address = QString::fromUtf8(kBuildAuthorEmail);
    EXPECT_EQ(link->text(), address);
    EXPECT_EQ(link->property("link").toString(), QStringLiteral("mailto:") + address);
    EXPECT_TRUE(link->toolTip().contains(QString::fromUtf8(kBuildAuthorName)))
        << link->toolTip().toStdString();

    const DialogUnits du(about.font());
    EXPECT_EQ(link->pos(), QPoint(du.X(34), du.Y(90)));
    const int textWidth = link->fontMetrics().horizontalAdvance(address);
    EXPECT_GE(link->width(), textWidth);
    EXPECT_LE(link->width(), textWidth + du.X(8)) << "not sized to the address";

    FakeOpener opener(0);
    ASSERT_TRUE(ShowExposed(about));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.Links().isEmpty(); }));
    EXPECT_EQ(opener.Links(), QStringList({QStringLiteral("mailto:") + address}));
    QTest::qWait(200); // the opener has ended well: no box follows
    EXPECT_EQ(about.findChild<QDialog*>(QStringLiteral("mailAddressBox")), nullptr);
    EXPECT_TRUE(about.isVisible());
}

// Where no mail program can be started, a box shows the address, selected, to copy.
TEST(AboutBox, WithoutAMailProgramTheAddressIsShownToCopy) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<FakeOpener>()> setUp;
    } cases[] = {
        {"the opener finds no mail program", [] { return std::make_unique<FakeOpener>(3); }},
        {"no opener on PATH", [] { return nullptr; }},
    };
    const QString address = QString::fromUtf8(kBuildAuthorEmail);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoOpenerOnPath noOpener;
        const std::unique_ptr<FakeOpener> opener = c.setUp();
        QWidget owner;
        CAboutDlg about(&owner);
        ASSERT_TRUE(ShowExposed(about));
        QGuiApplication::clipboard()->clear();

        // The box is modal: it is read and closed from a timer within its own loop.
        QString shown, copied;
        bool selected = false, opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &about, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("mailAddressBox"))
                return;
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("address"));
            shown = field ? field->text() : QString();
            selected = field && field->selectedText() == shown;
            if (auto* copy = box->findChild<QPushButton*>(QStringLiteral("copyAddress")))
                copy->click();
            copied = QGuiApplication::clipboard()->text();
            box->reject();
            opened = true;
            poll.stop();
        });
        poll.start(50);
        QTest::mouseClick(about.m_btnMail, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000)) << "no box with the address";
        EXPECT_EQ(shown, address);
        EXPECT_TRUE(selected);
        EXPECT_EQ(copied, address);
        if (opener) {
            EXPECT_EQ(opener->Links(), QStringList({QStringLiteral("mailto:") + address}));
        }
    }
}

// The box opens centred on its owner window, which stands away from the middle
// of the screen, even when it was placed elsewhere before.
TEST(AboutBox, OpensCentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(60, 90, 760, 560);
    ASSERT_TRUE(ShowExposed(owner));
    CAboutDlg about(&owner);
    about.move(900, 700);
    ASSERT_TRUE(ShowExposed(about));
    const QPoint offset = about.frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2)
        << "centre off the owner's by (" << offset.x() << ", " << offset.y() << ")";
}
