// The About box: the build's texts, the mail link, and where the box opens.
#include "AboutDlg.h"
#include "BuildSettings.h"
#include "DialogDriver.h"
#include "DialogUnits.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the links the dialog asks the desktop to open, so that none really opens.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    LinkCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> m_opened;

public slots:
    void Open(const QUrl& url) { m_opened << url; }
};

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
        QStringList({QStringLiteral("Orbilite"), QStringLiteral("Version 4.0"),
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

    LinkCatcher catcher;
    ASSERT_TRUE(ShowExposed(about));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(catcher.m_opened, QList<QUrl>({QUrl(QStringLiteral("mailto:") + address)}));
    EXPECT_TRUE(about.isVisible());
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

#include "AboutTest.moc"
