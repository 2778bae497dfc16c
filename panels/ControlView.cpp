/*
 * Builds a fixed form of controls from one table and turns clicks on them into changes of the 3D
 * view. The constructor creates the widgets, places them, finds them again by object name and
 * connects them; OnInitialUpdate then sets fonts and checks and loads the first structure, so the
 * view lookup has to be set before it. The view is looked up at each use, and where there is none
 * the panel changes only its own controls. UpdateClosePackedOptions decides which part of the
 * lower half is live and brings the view's planes and sites in step with it.
 */
#include "ControlView.h"

#include "ColorDisplayCtrl.h"
#include "DialogUnits.h"
#include "LatticeView.h"
#include "MillerPlaneDlg.h"
#include "OverlayStyle.h"
#include "SymbolFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace {

enum class Kind { Label, Check, Radio, Button, Swatch, Line };

// The form, top to bottom, in dialog units. The name and the relations reach
// the form's right edge, where the longest names need the room (in German,
// "Orthorhombisch flächenzentriert").
struct Control {
    Kind kind;
    const char* text;
    int x, y, width, height;
    // BuildControls looks a control up by this exact text and also picks the label class by it. A
    // name changed here alone leaves the matching pointer null; a null name means that no pointer
    // is kept.
    const char* member; // the objectName tests and scripts find it by
};

// The order matters: widgets are created in it, which gives the Tab order, and a caption has to
// stand just before its value for NameForScreenReaders. LayOutControls relies on it too, pairing
// widgets and rows by index.
const Control kControls[] = {
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Name:"), 7, 7, 26, 8, nullptr},
    {Kind::Label, "", 44, 7, 108, 10, "m_stcName"},
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Angles:"), 7, 17, 29, 8, nullptr},
    {Kind::Label, "", 44, 17, 108, 10, "m_stcAngles"},
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Axes:"), 7, 27, 24, 8, nullptr},
    {Kind::Label, "", 44, 27, 108, 10, "m_stcAxes"},
    {Kind::Line, "", 7, 42, 146, 1, nullptr},
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Lattice options"), 7, 50, 52, 8, nullptr},
    {Kind::Button, QT_TRANSLATE_NOOP("CControlView", "&Miller planes..."), 88, 46, 65, 14,
     "m_btnMiller"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show multiple cells"), 7, 62, 79, 10,
     "m_chkMultipleCells"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show large atoms"), 7, 74, 77, 10,
     "m_chkLargeAtoms"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show highlight"), 7, 86, 66, 10,
     "m_chkHighlight"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show rods"), 7, 98, 53, 10, "m_chkRods"},
    {Kind::Line, "", 7, 115, 146, 1, nullptr},
    {Kind::Label,
     QT_TRANSLATE_NOOP(
         "CControlView",
         "Choose one of the items on the Close-packed menu to enable the options below."),
     7, 123, 146, 16, nullptr},
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Show:"), 7, 146, 25, 8, "m_stcShow"},
    {Kind::Radio, QT_TRANSLATE_NOOP("CControlView", "Lattice pla&nes"), 7, 158, 64, 10,
     "m_radPlanes"},
    {Kind::Radio, QT_TRANSLATE_NOOP("CControlView", "&Interstitial sites"), 7, 170, 69, 10,
     "m_radSites"},
    {Kind::Line, "", 7, 187, 146, 1, nullptr},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Plane 1"), 7, 197, 44, 10, "m_chkPlane1"},
    {Kind::Swatch, "", 58, 195, 28, 14, "m_swatch1"},
    {Kind::Button, "<", 93, 195, 28, 14, "m_btnPrev1"},
    {Kind::Button, ">", 125, 195, 28, 14, "m_btnNext1"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Plane 2"), 7, 215, 44, 10, "m_chkPlane2"},
    {Kind::Swatch, "", 58, 213, 28, 14, "m_swatch2"},
    {Kind::Button, "<", 93, 213, 28, 14, "m_btnPrev2"},
    {Kind::Button, ">", 125, 213, 28, 14, "m_btnNext2"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Plane 3"), 7, 233, 44, 10, "m_chkPlane3"},
    {Kind::Swatch, "", 58, 231, 28, 14, "m_swatch3"},
    {Kind::Button, "<", 93, 231, 28, 14, "m_btnPrev3"},
    {Kind::Button, ">", 125, 231, 28, 14, "m_btnNext3"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Plane 4"), 7, 251, 44, 10, "m_chkPlane4"},
    {Kind::Swatch, "", 58, 249, 28, 14, "m_swatch4"},
    {Kind::Button, "<", 93, 249, 28, 14, "m_btnPrev4"},
    {Kind::Button, ">", 125, 249, 28, 14, "m_btnNext4"},
    {Kind::Line, "", 7, 270, 146, 1, nullptr},
    {Kind::Label, QT_TRANSLATE_NOOP("CControlView", "Interstitial sites:"), 7, 278, 100, 8,
     "m_stcSites"},
    {Kind::Radio, QT_TRANSLATE_NOOP("CControlView", "&Tetrahedral"), 7, 290, 60, 10,
     "m_radTetrahedral"},
    {Kind::Radio, QT_TRANSLATE_NOOP("CControlView", "&Octahedral"), 7, 302, 59, 10,
     "m_radOctahedral"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show half I"), 7, 319, 56, 10, "m_chkHalfI"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show half II"), 7, 331, 59, 10, "m_chkHalfII"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show axes"), 7, 343, 55, 10, "m_chkAxes"},
    {Kind::Check, QT_TRANSLATE_NOOP("CControlView", "Show edges"), 7, 355, 59, 10, "m_chkEdges"},
};

// The width is a rule's 146 units with a margin of 7 on both sides; the height is the last row's
// end, 355 + 10, with 7 below.
constexpr int kFormWidth = 160, kFormHeight = 372; // dialog units

// What a screen reader hears of the controls whose text says little or nothing:
// the plane rows' buttons and swatches, and the relations' values by their captions.
void NameForScreenReaders(CControlView& panel) {
    for (int i = 1; i <= 4; ++i) {
        panel.m_btnPrev[i]->setAccessibleName(
            QCoreApplication::translate("CControlView", "Plane %1 layer down").arg(i));
        panel.m_btnNext[i]->setAccessibleName(
            QCoreApplication::translate("CControlView", "Plane %1 layer up").arg(i));
        panel.m_swatch[i]->SetCaption(
            QCoreApplication::translate("CControlView", "Plane %1 colour").arg(i));
    }
    // The form makes each caption just before its value.
    const QList<QLabel*> labels = panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // A label that has a buddy serves as that widget's accessible name, so the value is announced
    // with its caption. The list follows the order of creation: m_stcName is at 1 and its caption
    // at 0.
    for (QLabel* value :
         {static_cast<QLabel*>(panel.m_stcName), static_cast<QLabel*>(panel.m_stcAngles),
          static_cast<QLabel*>(panel.m_stcAxes)}) {
        const qsizetype at = labels.indexOf(value);
        // Skips a value that is not in the list (-1) or has no label before it (0).
        if (at > 0)
            labels[at - 1]->setBuddy(value);
    }
}

} // namespace

// The handlers connect to pointers that BuildControls fills in, so the order is fixed. Neither
// step asks for the view, which need not be known yet.
CControlView::CControlView(QWidget* parent) : QWidget(parent) {
    BuildControls();
    ConnectHandlers();
}

// The fonts are no QObjects and have to be deleted by hand. The controls, the button groups and
// the Miller planes window are children of the panel and go with it.
CControlView::~CControlView() {
    delete m_pNormalFont;
    m_pNormalFont = nullptr;
    delete m_pSymbolFont;
    m_pSymbolFont = nullptr;
}

// Uses the same conversion as LayOutControls, so the answer follows the panel's current font and
// matches the fixed width set there.
int CControlView::FormWidth() const {
    return DialogUnits(font()).X(kFormWidth);
}

// Works in three passes: create a widget for each table row, place them all, then fill the member
// pointers by object name. The button groups and the screen reader names come last because they
// use those pointers.
void CControlView::BuildControls() {
    for (const Control& c : kControls) {
        const QString text = tr(c.text);
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            // The relations keep their stored texts: the angles show Greek letters
            // and signs, the axes their Latin letters and the signs.
            const QByteArray member(c.member ? c.member : "");
            QLabel* label = member == "m_stcAngles" ? new CSymbolLabel(this)
                            : member == "m_stcAxes" ? new CSymbolLabel(this, RelationText)
                                                    : new QLabel(text, this);
            // Only a label taller than one line wraps, which in the table is the 16-unit hint
            // about the Close-packed menu.
            label->setWordWrap(c.height > 10);
            w = label;
            break;
        }
        case Kind::Check:
            w = new QCheckBox(text, this);
            break;
        case Kind::Radio:
            w = new QRadioButton(text, this);
            break;
        case Kind::Button:
            w = new QPushButton(text, this);
            break;
        case Kind::Swatch:
            w = new CColorDisplayCtrl(this);
            break;
        case Kind::Line: {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        }
        // Lines and unnamed captions are kept as well: entry i has to belong to row i of the
        // table, or LayOutControls would place controls by the wrong rows.
        m_formControls.push_back(w);
        // A click does not take the keyboard focus from the 3D view; Tab still reaches the control.
        if (c.kind == Kind::Check || c.kind == Kind::Radio || c.kind == Kind::Button)
            w->setFocusPolicy(Qt::TabFocus);
        if (c.member)
            w->setObjectName(QString::fromLatin1(c.member));
    }
    LayOutControls();

    // The casts on these results are unchecked, so the kind in the table has to agree with the
    // type of the member it fills.
    auto find = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    m_stcName = static_cast<QLabel*>(find("m_stcName"));
    m_stcAngles = static_cast<CSymbolLabel*>(find("m_stcAngles"));
    m_stcAxes = static_cast<CSymbolLabel*>(find("m_stcAxes"));
    m_chkMultipleCells = static_cast<QCheckBox*>(find("m_chkMultipleCells"));
    m_chkLargeAtoms = static_cast<QCheckBox*>(find("m_chkLargeAtoms"));
    m_chkHighlight = static_cast<QCheckBox*>(find("m_chkHighlight"));
    m_chkRods = static_cast<QCheckBox*>(find("m_chkRods"));
    m_btnMiller = static_cast<QPushButton*>(find("m_btnMiller"));
    m_stcShow = static_cast<QLabel*>(find("m_stcShow"));
    m_radPlanes = static_cast<QRadioButton*>(find("m_radPlanes"));
    m_radSites = static_cast<QRadioButton*>(find("m_radSites"));
    for (int i = 1; i <= 4; ++i) {
        // The temporary text behind qPrintable lives until the end of the full expression, long
        // enough for find to make its own string of it.
        m_chkPlane[i] =
            static_cast<QCheckBox*>(find(qPrintable(QStringLiteral("m_chkPlane%1").arg(i))));
        m_swatch[i] =
            static_cast<CColorDisplayCtrl*>(find(qPrintable(QStringLiteral("m_swatch%1").arg(i))));
        m_btnPrev[i] =
            static_cast<QPushButton*>(find(qPrintable(QStringLiteral("m_btnPrev%1").arg(i))));
        m_btnNext[i] =
            static_cast<QPushButton*>(find(qPrintable(QStringLiteral("m_btnNext%1").arg(i))));
    }
    m_stcSites = static_cast<QLabel*>(find("m_stcSites"));
    m_radTetrahedral = static_cast<QRadioButton*>(find("m_radTetrahedral"));
    m_radOctahedral = static_cast<QRadioButton*>(find("m_radOctahedral"));
    m_chkHalfI = static_cast<QCheckBox*>(find("m_chkHalfI"));
    m_chkHalfII = static_cast<QCheckBox*>(find("m_chkHalfII"));
    m_chkAxes = static_cast<QCheckBox*>(find("m_chkAxes"));
    m_chkEdges = static_cast<QCheckBox*>(find("m_chkEdges"));

    // Two radio groups: what the lower half shows, and which holes.
    auto* show = new QButtonGroup(this);
    // All four radio buttons have the panel as parent, and without groups Qt would treat them as
    // one exclusive set: choosing Tetrahedral would clear Lattice planes.
    show->addButton(m_radPlanes);
    show->addButton(m_radSites);
    auto* holes = new QButtonGroup(this);
    holes->addButton(m_radTetrahedral);
    holes->addButton(m_radOctahedral);
    NameForScreenReaders(*this);
}

// The form at the panel's font, from the same table: again whenever the font
// changes (presentation mode enlarges it), so that no text is cut off.
void CControlView::LayOutControls() {
    if (m_formControls.size() != std::size(kControls))
        return; // still being built
    const DialogUnits du(font());
    // Set before the loop, because the limit for growing boxes is taken from the panel's width().
    setFixedSize(du.Size(kFormWidth, kFormHeight));
    for (std::size_t i = 0; i < m_formControls.size(); ++i) {
        // Controls that start left of 50 units get 8 more: the name's value runs from 44 over 108
        // + 8 units to 160, the form's edge, while a swatch at 58 keeps its 28. For a box that
        // grows, the inner max keeps the clamp's upper bound from falling below its lower one,
        // which std::clamp requires.
        const Control& c = kControls[i];
        // Fonts here run a little wider than the layout's; texts get room to the right.
        QRect r = du.Rect(c.x, c.y, c.width + (c.x < 50 ? 8 : 0), c.height);
        // A box or button whose text runs longer, as a translation may, grows to
        // hold it, up to the form's edge; a click anywhere on its text works it.
        if (c.kind == Kind::Check || c.kind == Kind::Radio)
            r.setWidth(std::clamp(m_formControls[i]->sizeHint().width(), r.width(),
                                  std::max(r.width(), width() - r.x())));
        // A sunken line is drawn as a dark and a light row of pixels, so it gets 2 pixels at any
        // font size instead of the table's scaled height.
        m_formControls[i]->setGeometry(c.kind == Kind::Line ? QRect(r.x(), r.y(), r.width(), 2)
                                                            : r);
    }
}

// May run before OnInitialUpdate has made the two fonts, hence the null checks. Setting a label's
// own font does not send this event to the panel, so there is no recursion.
void CControlView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The relations' labels carry fonts of their own, made from the panel's.
    if (m_pNormalFont) {
        *m_pNormalFont = font();
        // The weight is set again because the assignment above replaced the whole font. A label
        // holds its own copy, so it sees the change only through setFont.
        m_pNormalFont->setWeight(QFont::Normal);
        m_stcAxes->setFont(*m_pNormalFont);
    }
    if (m_pSymbolFont) {
        *m_pSymbolFont = font();
        m_pSymbolFont->setWeight(QFont::Normal);
        m_stcAngles->setFont(*m_pSymbolFont);
    }
    LayOutControls();
}

void CControlView::ConnectHandlers() {
    // Each flag is flipped, then the view asked for a repaint.
    auto flip = [this](QCheckBox* box, int CLatticeView::*flag) {
        // Uses clicked, which setChecked does not emit: boxes set from code, as in
        // OnInitialUpdate, leave the view's flags alone. With toggled, each such call would flip a
        // flag and put box and view out of step.
        connect(box, &QCheckBox::clicked, this, [this, flag] {
            if (CLatticeView* view = View()) {
                view->*flag = !(view->*flag);
                view->Redraw();
            }
        });
    };
    flip(m_chkLargeAtoms, &CLatticeView::m_largeAtoms);
    flip(m_chkHighlight, &CLatticeView::m_showHighlight);
    flip(m_chkRods, &CLatticeView::m_showRods);
    flip(m_chkAxes, &CLatticeView::m_showAxes);
    flip(m_chkEdges, &CLatticeView::m_showEdges);
    connect(m_btnMiller, &QPushButton::clicked, this, &CControlView::ShowMillerPlanes);
    connect(m_chkMultipleCells, &QCheckBox::clicked, this, [this] {
        if (CLatticeView* view = View())
            view->ToggleMultipleCells();
    });
    // A click on a radio button that is already checked arrives here too, so clicking Lattice
    // planes again resets the rows to Plane 1 alone.
    for (QRadioButton* radio : {m_radPlanes, m_radSites, m_radTetrahedral, m_radOctahedral})
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateClosePackedOptions(1); });
    for (QCheckBox* half : {m_chkHalfI, m_chkHalfII})
        connect(half, &QCheckBox::clicked, this, [this] { ApplySiteChoice(); });
    // Rows count from 1 and the view's planes from 0, so row 1 steps layer entry 0. The number is
    // captured by value because the loop ends long before a click.
    for (int i = 1; i <= 4; ++i) {
        connect(m_chkPlane[i], &QCheckBox::clicked, this, [this, i] { OnPlaneCheck(i); });
        connect(m_btnPrev[i], &QPushButton::clicked, this, [this, i] {
            if (CLatticeView* view = View())
                view->PreviousLayer(i - 1);
        });
        connect(m_btnNext[i], &QPushButton::clicked, this, [this, i] {
            if (CLatticeView* view = View())
                view->NextLayer(i - 1);
        });
    }
}

// The structure is loaded last, when fonts, checks and enabled states are in place. If no view is
// found, the panel is still set up, but nothing is loaded.
void CControlView::OnInitialUpdate() {
    m_pNormalFont = new QFont(font());
    m_pNormalFont->setWeight(QFont::Normal);
    m_pSymbolFont = CreateSymbolFont(this);
    // Without a symbol font the angles keep the font they inherit from the panel.
    if (m_pSymbolFont)
        m_stcAngles->setFont(*m_pSymbolFont);
    m_stcAxes->setFont(*m_pNormalFont);

    // In step with the view's start-up flags.
    for (QAbstractButton* on : std::initializer_list<QAbstractButton*>{
             m_chkLargeAtoms, m_chkRods, m_radPlanes, m_chkPlane[1], m_radTetrahedral, m_chkHalfI})
        on->setChecked(true);
    // The radio buttons for sites and octahedral holes are missing here because their groups clear
    // them when the other button is checked.
    for (QAbstractButton* off : std::initializer_list<QAbstractButton*>{
             m_chkMultipleCells, m_chkHighlight, m_chkPlane[2], m_chkPlane[3], m_chkPlane[4],
             m_chkHalfII, m_chkAxes, m_chkEdges})
        off->setChecked(false);

    UpdateClosePackedOptions(0);
    if (CLatticeView* view = View())
        view->LoadPrimitiveCubic();
}

// A plane's swatch shows its atoms' colour as the view draws them now, which
// the colour scheme may change; the start colours while there is no view.
void CControlView::SetSwatch(int plane, bool on) {
    // The four plane materials have to lie one after the other: plane 1 reads kPlane1Material
    // itself and plane 4 the entry 3 further on.
    const CLatticeView* view = View();
    const Material& material =
        (view ? view->m_materials : kStartMaterials)[kPlane1Material + plane - 1];
    m_swatch[plane]->m_color = on ? ColourOf(material) : palette().color(QPalette::Button);
    m_swatch[plane]->update();
}

void CControlView::UpdatePlaneSwatches() {
    // Asking relative to the panel looks at the box's own state. With isEnabled, a disabled window
    // around the panel would blank the swatches of planes that are still shown.
    for (int i = 1; i <= 4; ++i)
        SetSwatch(i, m_chkPlane[i]->isEnabledTo(this) && m_chkPlane[i]->isChecked());
    UpdateMillerControls(); // its swatch too
}

// First beside the panel's lower right, over the close-packed options, which most
// structures leave disabled; after that where the user put it.
void CControlView::ShowMillerPlanes() {
    // Created once and then only hidden and shown, which is how its position lasts. Its size has
    // to be settled by adjustSize before it is used for the move: with the corner at (1200, 900),
    // a window of 300 by 200 goes to (900, 700).
    if (!m_millerDlg) {
        m_millerDlg = new CMillerPlaneDlg(m_viewLookup, this);
        m_millerDlg->adjustSize();
        // The visible part may be smaller than the panel, and the window should not open beside a
        // corner that is out of view. An empty region, as for a hidden panel, falls back to the
        // full rectangle.
        const QRect shown = visibleRegion().boundingRect();
        const QPoint corner =
            mapToGlobal(shown.isEmpty() ? rect().bottomRight() : shown.bottomRight());
        m_millerDlg->move(corner - QPoint(m_millerDlg->width(), m_millerDlg->height()));
    }
    m_millerDlg->UpdateFromView();
    m_millerDlg->show();
    m_millerDlg->raise();
    m_millerDlg->activateWindow();
}

void CControlView::UpdateMillerControls() {
    // A window that was opened and then hidden is updated as well; only one that was never made is
    // skipped.
    if (m_millerDlg)
        m_millerDlg->UpdateFromView();
}

// Runs after the box has changed. The lattice has to be marked with the new flags before the
// redraw; the swatch and the layer buttons then follow the box, even without a view.
void CControlView::OnPlaneCheck(int i) {
    if (CLatticeView* view = View()) {
        view->m_planeShown[i - 1] = !view->m_planeShown[i - 1];
        view->m_lattice.MarkPlanes(view->m_multipleCells, view->m_planeShown, view->m_planeLayer);
        view->Redraw();
    }
    const bool on = m_chkPlane[i]->isChecked();
    SetSwatch(i, on);
    m_btnPrev[i]->setEnabled(on);
    m_btnNext[i]->setEnabled(on);
}

// Sets the flag where OnPlaneCheck flips it, so calling it for a plane that is already on does no
// harm. The marking pass also carries the other planes' current flags to the lattice.
void CControlView::ShowPlaneOnView(int i) {
    if (CLatticeView* view = View()) {
        view->m_planeShown[i - 1] = 1;
        view->m_lattice.MarkPlanes(view->m_multipleCells, view->m_planeShown, view->m_planeLayer);
        view->Redraw();
    }
}

// Changes only the enabled state; the checks stay, so the earlier choice of holes and halves
// applies again when the sites come back.
void CControlView::EnableSiteControls(bool enable) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_stcSites, m_radTetrahedral, m_radOctahedral, m_chkHalfI,
                                         m_chkHalfII, m_chkAxes, m_chkEdges})
        w->setEnabled(enable);
}

// Has three outcomes. With enable 0 the lower half is disabled and the view left unchanged;
// otherwise the checked radio button selects either planes, with sites hidden, or sites, with all
// planes off.
void CControlView::UpdateClosePackedOptions(int enable) {
    m_stcShow->setEnabled(enable);
    m_radPlanes->setEnabled(enable);
    if (enable && m_radPlanes->isChecked()) {
        UpdatePlaneControls(1);
        if (CLatticeView* view = View()) {
            view->HideSites();
            // The rows were just reset to Plane 1 alone; a plane the user had on must
            // go off with its box, or box and view would disagree from here on.
            for (int& shown : view->m_planeShown)
                shown = 0;
        }
        // Only box 1 is checked after the reset, so plane 1 alone comes back on. This call also
        // tells the lattice about the flags cleared above, which no one has marked yet.
        for (int i = 1; i <= 4; ++i)
            if (m_chkPlane[i]->isChecked())
                ShowPlaneOnView(i);
        m_radSites->setEnabled(true);
    } else {
        UpdatePlaneControls(0);
        m_radSites->setEnabled(enable);
        // Returns before the test of m_radSites, which may still be checked from the last packing
        // and would enable the site controls.
        if (!enable) {
            EnableSiteControls(false);
            return;
        }
    }
    if (m_radSites->isChecked()) {
        EnableSiteControls(true);
        if (CLatticeView* view = View()) {
            // The planes are cleared, marked and redrawn before ApplySiteChoice puts the chosen
            // sites on show.
            for (int& shown : view->m_planeShown)
                shown = 0;
            view->m_lattice.MarkPlanes(view->m_multipleCells, view->m_planeShown,
                                       view->m_planeLayer);
            view->Redraw();
        }
        ApplySiteChoice();
        return;
    }
    EnableSiteControls(false);
}

// Resets the rows to Plane 1 alone, whatever enable is. No clicked signal comes from this, so the
// view's own plane flags stay as they were and the caller has to bring them in step.
void CControlView::UpdatePlaneControls(int enable) {
    for (int i = 1; i <= 4; ++i)
        m_chkPlane[i]->setChecked(i == 1);
    for (int i = 1; i <= 4; ++i) {
        // With m_morePlanes 0 only row 1 can be live. With 1, rows 2 to 4 get a live box and
        // swatch, but their layer buttons stay disabled until the box is checked.
        const bool rowEnabled = enable && (i == 1 || m_morePlanes);
        m_chkPlane[i]->setEnabled(rowEnabled);
        m_swatch[i]->setEnabled(rowEnabled);
        const bool on = rowEnabled && m_chkPlane[i]->isChecked();
        SetSwatch(i, on);
        m_btnPrev[i]->setEnabled(on);
        m_btnNext[i]->setEnabled(on);
    }
}

// Turns the two half boxes into one call on the view: both give all sites, one gives its half, and
// none hides the sites although a kind of hole is still selected.
void CControlView::ApplySiteChoice() {
    CLatticeView* view = View();
    if (!view)
        return;
    // 1 stands for tetrahedral sites and 0 for octahedral ones.
    const int t = m_radTetrahedral->isChecked();
    const bool one = m_chkHalfI->isChecked(), two = m_chkHalfII->isChecked();
    if (one && two)
        view->ShowSitesAll(t);
    else if (one)
        view->ShowSitesHalfI(t);
    else if (two)
        view->ShowSitesHalfII(t);
    else
        view->HideSites();
}
