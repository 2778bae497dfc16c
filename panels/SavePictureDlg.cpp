/*
 * Asks for the size, background and resolution of a picture to be saved, and hands the answers
 * back as a PictureRequest; it writes no picture itself. The width and height boxes hold the size
 * that counts: a choice in the size list only writes into them, and Request reads them back. The
 * caller is expected to run the dialog first and to ask for the request afterwards.
 */
#include "SavePictureDlg.h"

#include "InterfaceLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <iterator>

namespace {

// The size choices: a factor of the view's size, or 0 for the user's own.
const int kSizeFactors[] = {1, 2, 4, 0};
const int kResolutions[] = {72, 150, 300, 600};

// For a view of 800 x 600 and a factor of 2, the text gives 1600 x 1200 in the interface's number
// format. Factor 0 has no size to show and returns early.
QString SizeText(int factor, QSize view) {
    if (factor == 0)
        return CSavePictureDlg::tr("Custom");
    const QSize s = view * factor;
    const QLocale locale = InterfaceLocale();
    const QString pixels =
        CSavePictureDlg::tr("%1 x %2").arg(locale.toString(s.width()), locale.toString(s.height()));
    return factor == 1
               ? CSavePictureDlg::tr("The view's size (%1)").arg(pixels)
               : CSavePictureDlg::tr("%1 times the view (%2)").arg(locale.toString(factor), pixels);
}

// The range is set before the value, because a spin box cuts a value to its current range, which
// ends at 99 by default.
QSpinBox* SideBox(const char* name, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, kMaxPictureSide);
    box->setValue(std::clamp(value, 1, kMaxPictureSide));
    box->setSuffix(CSavePictureDlg::tr(" px"));
    return box;
}

} // namespace

// A view side of 0 counts as 1, so every factor gives a size of at least one pixel.
CSavePictureDlg::CSavePictureDlg(QWidget* parent, QSize viewPixels)
    : QDialog(parent), m_viewPixels(viewPixels.expandedTo(QSize(1, 1))) {
    setWindowTitle(tr("Save Picture"));
    auto* form = new QFormLayout(this);

    m_cmbSize = new QComboBox;
    m_cmbSize->setObjectName(QStringLiteral("pictureSize"));
    // The factor travels as the item's data, so OnSizeChoice depends neither on the translated
    // text nor on the order of the list.
    for (const int factor : kSizeFactors)
        m_cmbSize->addItem(SizeText(factor, m_viewPixels), factor);
    form->addRow(tr("&Size:"), m_cmbSize);

    m_spnWidth = SideBox("pictureWidth", m_viewPixels.width());
    m_spnHeight = SideBox("pictureHeight", m_viewPixels.height());
    // One caption stands for both boxes: a screen reader names each.
    m_spnWidth->setAccessibleName(QCoreApplication::translate("CSavePictureDlg", "Picture width"));
    m_spnHeight->setAccessibleName(
        QCoreApplication::translate("CSavePictureDlg", "Picture height"));
    auto* sides = new QHBoxLayout;
    sides->addWidget(m_spnWidth);
    sides->addWidget(new QLabel(tr("x")));
    sides->addWidget(m_spnHeight);
    form->addRow(tr("&Width and height:"), sides);
    // The form sets the buddy itself only for a widget, and this field is a layout. The caption's
    // shortcut key therefore needs this line to reach the width box. The cast holds because addRow
    // makes a QLabel from a text.
    static_cast<QLabel*>(form->labelForField(sides))->setBuddy(m_spnWidth);

    m_chkTransparent = new QCheckBox(tr("&Transparent background (PNG only)"));
    m_chkTransparent->setObjectName(QStringLiteral("pictureTransparent"));
    form->addRow(m_chkTransparent);

    m_cmbResolution = new QComboBox;
    m_cmbResolution->setObjectName(QStringLiteral("pictureResolution"));
    for (const int dpi : kResolutions)
        m_cmbResolution->addItem(tr("%1 dpi").arg(InterfaceLocale().toString(dpi)), dpi);
    // Starts at 300 dpi, index 2 of the list. 300 must stay among kResolutions, or the index would
    // lie past the last entry.
    m_cmbResolution->setCurrentIndex(
        int(std::distance(std::begin(kResolutions),
                          std::find(std::begin(kResolutions), std::end(kResolutions), 300))));
    form->addRow(tr("&Resolution:"), m_cmbResolution);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now, since adding the first item already changes the current index, at a time
    // when the boxes don't exist yet. The call below then sets the first state by hand.
    connect(m_cmbSize, &QComboBox::currentIndexChanged, this, [this] { OnSizeChoice(); });
    OnSizeChoice();
}

// A factor fills in its size; the boxes are for the user's own only.
void CSavePictureDlg::OnSizeChoice() {
    const int factor = m_cmbSize->currentData().toInt();
    if (factor > 0) {
        // Each side is capped on its own at the largest the box accepts. With factor 0 this is
        // skipped, so the user's own size starts from the numbers last shown.
        m_spnWidth->setValue(std::min(m_viewPixels.width() * factor, kMaxPictureSide));
        m_spnHeight->setValue(std::min(m_viewPixels.height() * factor, kMaxPictureSide));
    }
    // A disabled box still keeps its value, which Request needs when a factor is chosen.
    m_spnWidth->setEnabled(factor == 0);
    m_spnHeight->setEnabled(factor == 0);
}

// The sides lie between 1 and kMaxPictureSide through the boxes' range. The transparency is passed
// on as ticked; the file type isn't known here.
PictureRequest CSavePictureDlg::Request() const {
    PictureRequest request;
    request.pixels = QSize(m_spnWidth->value(), m_spnHeight->value());
    request.transparent = m_chkTransparent->isChecked();
    request.dotsPerInch = m_cmbResolution->currentData().toInt();
    return request;
}
