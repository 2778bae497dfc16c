#include "PreferencesDlg.h"

#include "DialogUnits.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

struct SchemeButton {
    const char* text;
    int x, y, width, height;
};

// In scheme order; each row is the scheme's index.
const SchemeButton kSchemeButtons[] = {
    {"&Orange and green (billiard balls)", 7, 19, 123, 10},
    {"&Turquoise and ruby (gemstones)", 7, 31, 125, 10},
    {"&Brass and chrome (metals)", 7, 43, 108, 10},
    {"&Copper and gold (metals)", 7, 55, 102, 10},
    {"Cyan and red (&plastic balls)", 7, 67, 110, 10},
    {"Cyan and red (&rubber balls)", 7, 79, 108, 10},
};

struct Label {
    const char* text;
    int x, y, width, height;
    bool rightAligned;
};

const Label kLabels[] = {
    {"Color schemes:", 7, 7, 54, 8, false}, {"Worst", 7, 146, 24, 8, false},
    {"Fastest", 7, 156, 28, 8, false},      {"Best", 146, 146, 19, 8, true},
    {"Slowest", 135, 156, 30, 8, true},
};

} // namespace

CPreferencesDlg::CPreferencesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const DialogUnits du(font());
    setFixedSize(du.Size(172, 200));

    m_schemes = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const SchemeButton& b = kSchemeButtons[i];
        auto* radio = new QRadioButton(QString::fromUtf8(b.text), this);
        radio->setObjectName(QStringLiteral("m_radScheme%1").arg(i));
        radio->setGeometry(du.Rect(b.x, b.y, b.width + 20, b.height));
        m_schemes->addButton(radio, i);
    }
    for (const Label& l : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(l.text), this);
        // Fonts here run wider than the layout's; labels grow away from their anchored side.
        QRect r = du.Rect(l.x, l.y, l.width, l.height + 2);
        r.adjust(l.rightAligned ? -du.X(8) : 0, 0, l.rightAligned ? 0 : du.X(8), 0);
        label->setGeometry(r);
        label->setAlignment((l.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("m_slider"));
    m_slider->setGeometry(du.Rect(7, 115, 158, 24));
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    m_slider->setPageStep(1);
    auto* qualityLabel = new QLabel(QStringLiteral("Rendering &quality:"), this);
    qualityLabel->setGeometry(du.Rect(7, 103, 72, 10));
    qualityLabel->setBuddy(m_slider);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du.Rect(7, 171, 158, 1));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(du.Rect(61, 179, 50, 14));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(du.Rect(115, 179, 50, 14));
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CPreferencesDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CPreferencesDlg::OnInitDialog() {
    if (QAbstractButton* checked = m_schemes->button(m_nScheme))
        checked->setChecked(true);
    m_slider->setRange(m_nMinQuality, m_nMaxQuality);
    m_slider->setValue(m_nQuality);
    if (QAbstractButton* first = m_schemes->button(0))
        first->setFocus();
}

void CPreferencesDlg::OnOK() {
    m_nQuality = m_slider->value();
    m_nScheme = m_schemes->checkedId();
    accept();
}
