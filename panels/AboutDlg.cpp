/*
 * Builds a fixed-size About box in code, with its widgets placed in dialog units derived from the
 * dialog's font. The constructor creates the widgets and ends with OnInitDialog, which gives the
 * mail button its text and stores the mailto link as a property on it. A click reads that property
 * back and passes it to the desktop launcher, with ShowAddressToCopy as the fallback. Each time
 * the dialog is shown, it is first moved over its owner.
 */
#include "AboutDlg.h"

#include "AboutSettings.h"
#include "DesktopLauncher.h"
#include "DialogUnits.h"
#include "OrbiliteVersion.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One label of the box; position and size are in dialog units.
struct Text {
    QString text;
    int x, y, width, height;
};

} // namespace

QString CAboutDlg::AuthorName() {
    return QStringLiteral(ORBILITE_AUTHOR_NAME);
}
QString CAboutDlg::AuthorEmail() {
    return QStringLiteral(ORBILITE_AUTHOR_EMAIL);
}
// Decoded as UTF-8, so the text may hold characters beyond ASCII.
QString CAboutDlg::RightsNotice() {
    return QString::fromUtf8(ORBILITE_RIGHTS_NOTICE);
}
QString CAboutDlg::FundingText() {
    return QString::fromUtf8(ORBILITE_FUNDING_TEXT);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Orbilite"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const DialogUnits du(font());
    setFixedSize(du.Size(256, 186));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(du.Rect(7, 7, 20, 20));
    icon->setPixmap(QApplication::windowIcon().pixmap(du.Size(20, 20)));
    icon->setAccessibleName(QCoreApplication::translate("CAboutDlg", "Orbilite icon"));

    const Text texts[] = {
        {QStringLiteral("Orbilite"), 34, 7, 58, 8},
        {tr("Version %1").arg(QStringLiteral(ORBILITE_VERSION)), 34, 22, 41, 8},
        {RightsNotice(), 34, 37, 215, 16},
        {tr("Please send questions, comments, and suggestions to:"), 34, 67, 180, 8},
        {AuthorName(), 34, 82, 120, 8},
        {FundingText(), 34, 118, 215, 32},
    };
    for (const Text& t : texts) {
        auto* label = new QLabel(t.text, this);
        // A height above 8 units marks a text of several lines, which wraps within its width. A
        // one-line text gets 40 extra units instead: the version label, listed as 41 wide, becomes
        // 81, leaving room for a longer translation.
        label->setWordWrap(t.height > 8);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(du.Rect(t.x, t.y, t.width + (t.height > 8 ? 0 : 40), t.height + 2));
    }

    m_btnMail = new QPushButton(this);
    m_btnMail->setObjectName(QStringLiteral("m_btnMail"));
    m_btnMail->setFlat(true);
    m_btnMail->setCursor(Qt::PointingHandCursor);
    m_btnMail->setStyleSheet(QStringLiteral(
        "QPushButton { color: palette(link); text-decoration: underline; border: none;"
        " text-align: left; padding: 0px; }"));
    // Only the position lasts; OnInitDialog replaces the size.
    m_btnMail->setGeometry(du.Rect(34, 90, 120, 14));
    connect(m_btnMail, &QPushButton::clicked, this, &CAboutDlg::OnMailLink);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du.Rect(34, 157, 215, 2));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    ok->setGeometry(du.Rect(199, 165, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Must follow the creation of m_btnMail, which it uses without a check.
    OnInitDialog();
}

void CAboutDlg::OnInitDialog() {
    const QString address = AuthorEmail();
    m_btnMail->setText(address);
    m_btnMail->setProperty("link", QStringLiteral("mailto:") + address);
    m_btnMail->setToolTip(tr("Send e-mail to %1").arg(AuthorName()));
    // Sized to its text; the top-left corner stays where it is.
    m_btnMail->resize(m_btnMail->sizeHint());
}

// The desktop's mail program writes the message; where none can be started, the
// address is shown where it can be copied from.
void CAboutDlg::OnMailLink() {
    desktop_launcher::Open(QUrl(m_btnMail->property("link").toString()), this,
                           [this] { ShowAddressToCopy(); });
}

void CAboutDlg::ShowAddressToCopy() {
    const QString address = AuthorEmail();
    // Lives on the stack for the length of exec. Widgets added to its layout become its children
    // and are deleted with it.
    QDialog box(this);
    box.setObjectName(QStringLiteral("mailAddressBox"));
    box.setWindowTitle(QStringLiteral("Orbilite"));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(tr("No mail program could be started. Please write to:")));
    auto* field = new QLineEdit(address);
    field->setObjectName(QStringLiteral("address"));
    field->setReadOnly(true);
    // Preselected, so the usual copy shortcut works once the field has focus.
    field->selectAll();
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(address) + 24);
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role neither accepts nor rejects, so the box stays open after copying; Close
    // arrives through the rejected signal.
    QPushButton* copy = buttons->addButton(tr("&Copy Address"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyAddress"));
    connect(copy, &QPushButton::clicked, &box,
            [address] { QGuiApplication::clipboard()->setText(address); });
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    box.exec();
}

// Centred over the owner whatever its position.
void CAboutDlg::showEvent(QShowEvent* event) {
    // The parent may be a child widget, so its top-level window is used, in screen coordinates.
    // With the owner's frame centre at (399, 299) and a dialog of 400 by 300 pixels, whose own
    // centre is (199, 149), the dialog moves to (200, 150).
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    QDialog::showEvent(event);
}
