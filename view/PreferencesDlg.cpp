/*
 * Builds a fixed-size dialog from tables in dialog units and carries three choices between its
 * public fields and its controls. The constructor only creates and connects the controls. The
 * caller sets the fields, then exec copies them into the controls and runs the dialog. OK copies
 * the controls back before closing, while Cancel leaves the fields alone. In both radio groups a
 * button's id is its row in the table, and that is the number the fields hold.
 */
#include "PreferencesDlg.h"

#include "DialogUnits.h"
#include "Material.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <iterator>

namespace {

// The layout in dialog units. The texts have room to the right margin, for
// translations longer than the English.
constexpr int kWidth = 200, kHeight = 240;
// kRight is the x where the content ends, 200 - 7 = 193, so kRight - kMargin = 186 is the width
// between the margins.
constexpr int kMargin = 7, kRight = kWidth - kMargin;

// The text is the untranslated source, looked up when the dialog is built; x and y are the top
// left corner in dialog units.
struct RadioButton {
    const char* text;
    int x, y;
};
constexpr int kRadioHeight = 10;

// In scheme order; each row is the scheme's index.
const RadioButton kSchemeButtons[] = {
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "&Orange and green (billiard balls)"), 7, 19},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "&Turquoise and ruby (gemstones)"), 7, 31},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "&Brass and chrome (metals)"), 7, 43},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "&Copper and gold (metals)"), 7, 55},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Cyan and red (&plastic balls)"), 7, 67},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Cyan and red (&rubber balls)"), 7, 79},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Color-blind &safe (Okabe and Ito)"), 7, 91},
};
// A scheme added without a row here would have no button and could not be chosen, so the build
// stops instead.
static_assert(std::size(kSchemeButtons) == kColorSchemeCount, "a radio button for each scheme");

// By the value of CLatticeView::m_presentationBackground; side by side, each
// with half the width.
const RadioButton kBackgroundButtons[] = {
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "&White"), 7, 119},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Blac&k"), 100, 119},
};

// rightAligned sets the alignment and also which edge stays put when the constructor widens the
// label.
struct Label {
    const char* text;
    int x, y, width, height;
    bool rightAligned;
};

const Label kLabels[] = {
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Color schemes:"), 7, 7, 120, 8, false},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Presentation background:"), 7, 107, 150, 8, false},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Worst"), 7, 186, 60, 8, false},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Fastest"), 7, 196, 60, 8, false},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Best"), kRight - 60, 186, 60, 8, true},
    {QT_TRANSLATE_NOOP("CPreferencesDlg", "Slowest"), kRight - 60, 196, 60, 8, true},
};

// The context must be the one the tables' QT_TRANSLATE_NOOP entries name, or the lookup finds
// nothing and the English text is shown.
QString Translated(const char* text) {
    return QCoreApplication::translate("CPreferencesDlg", text);
}

} // namespace

CPreferencesDlg::CPreferencesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Translated(QT_TRANSLATE_NOOP("CPreferencesDlg", "Preferences")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The conversion starts from the dialog's own font, so the window and its controls have to be
    // measured with this same object.
    const DialogUnits du(font());
    setFixedSize(du.Size(kWidth, kHeight));

    // Two groups, each its own choice; the schemes come first in the tab order.
    m_schemes = new QButtonGroup(this);
    m_backgrounds = new QButtonGroup(this);
    auto addRadios = [&](QButtonGroup* group, const RadioButton* rows, int count, int width,
                         const char* name) {
        // The index becomes both the button's id, which OnInitDialog and OnOK rely on, and the end
        // of its object name, such as m_radScheme0.
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(Translated(rows[i].text), this);
            radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
            radio->setGeometry(du.Rect(rows[i].x, rows[i].y, width, kRadioHeight));
            group->addButton(radio, i);
        }
    };
    addRadios(m_schemes, kSchemeButtons, int(std::size(kSchemeButtons)), kRight - kMargin,
              "m_radScheme");
    // Each background button is 186 / 2 - 4 = 89 wide: the first runs from 7 to 96, clear of the
    // second, which starts at 100 and ends at 189.
    addRadios(m_backgrounds, kBackgroundButtons, int(std::size(kBackgroundButtons)),
              (kRight - kMargin) / 2 - 4, "m_radBackground");
    for (const Label& l : kLabels) {
        auto* label = new QLabel(Translated(l.text), this);
        // Fonts here run wider than the layout's; labels grow away from their anchored side.
        QRect r = du.Rect(l.x, l.y, l.width, l.height + 2);
        r.adjust(l.rightAligned ? -du.X(8) : 0, 0, l.rightAligned ? 0 : du.X(8), 0);
        label->setGeometry(r);
        label->setAlignment((l.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("m_slider"));
    m_slider->setGeometry(du.Rect(kMargin, 155, kRight - kMargin, 24));
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    // Page Up, Page Down and a click in the groove move one level; Qt's default step of 10 would
    // cross the whole range from 1 to 10 at once.
    m_slider->setPageStep(1);
    auto* qualityLabel =
        new QLabel(Translated(QT_TRANSLATE_NOOP("CPreferencesDlg", "Rendering &quality:")), this);
    qualityLabel->setGeometry(du.Rect(kMargin, 143, kRight - kMargin, 10));
    // The label's shortcut letter moves the focus to the slider, which has no text of its own to
    // carry one.
    qualityLabel->setBuddy(m_slider);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du.Rect(kMargin, 211, kRight - kMargin, 1));

    auto* ok = new QPushButton(Translated(QT_TRANSLATE_NOOP("CPreferencesDlg", "OK")), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(du.Rect(kRight - 104, 219, 50, 14));
    ok->setDefault(true);
    auto* cancel =
        new QPushButton(Translated(QT_TRANSLATE_NOOP("CPreferencesDlg", "Cancel")), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(du.Rect(kRight - 50, 219, 50, 14));
    // The click goes to OnOK rather than straight to accept, so that the values are read first.
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The controls are filled on each run, so a dialog run again shows what the fields hold by then.
int CPreferencesDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CPreferencesDlg::OnInitDialog() {
    // An index without a button gives null here, and the group's checked button stays as it was.
    if (QAbstractButton* checked = m_schemes->button(m_nScheme))
        checked->setChecked(true);
    if (QAbstractButton* checked = m_backgrounds->button(m_nBackground))
        checked->setChecked(true);
    // The range goes first because the slider clamps a value to the range it has: with the default
    // limits a quality of 12 becomes 10.
    m_slider->setRange(m_nMinQuality, m_nMaxQuality);
    m_slider->setValue(m_nQuality);
    // The keyboard starts on the scheme in use, as a radio group's Tab stop does.
    if (QAbstractButton* current = m_schemes->checkedButton())
        current->setFocus();
}

// The fields are stored before accept, so whoever listens to the dialog's signals, or reads the
// fields after exec, finds the new values.
void CPreferencesDlg::OnOK() {
    m_nQuality = m_slider->value();
    m_nScheme = m_schemes->checkedId();
    m_nBackground = m_backgrounds->checkedId();
    accept();
}
