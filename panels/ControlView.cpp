#include "ControlView.h"

#include "ColorDisplayCtrl.h"
#include "DialogUnits.h"
#include "LatticeView.h"
#include "SymbolFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Colours of planes 1 to 4, those of the renderer's plane materials.
const QColor kPlaneColours[5] = {QColor(), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                 QColor(255, 255, 0)};

enum class Kind { Label, Check, Radio, Button, Swatch, Line };

// The form, top to bottom, in dialog units.
struct Control {
    Kind kind;
    const char* text;
    int x, y, width, height;
    const char* member; // the objectName tests and scripts find it by
};

const Control kControls[] = {
    {Kind::Label, "Name:", 7, 7, 26, 8, nullptr},
    {Kind::Label, "", 54, 7, 99, 10, "m_stcName"},
    {Kind::Label, "Angles:", 7, 17, 29, 8, nullptr},
    {Kind::Label, "", 54, 17, 99, 10, "m_stcAngles"},
    {Kind::Label, "Axes:", 7, 27, 24, 8, nullptr},
    {Kind::Label, "", 54, 27, 99, 10, "m_stcAxes"},
    {Kind::Line, "", 7, 42, 146, 1, nullptr},
    {Kind::Label, "Lattice options", 7, 50, 52, 8, nullptr},
    {Kind::Check, "Show multiple cells", 7, 62, 79, 10, "m_chkMultipleCells"},
    {Kind::Check, "Show large atoms", 7, 74, 77, 10, "m_chkLargeAtoms"},
    {Kind::Check, "Show highlight", 7, 86, 66, 10, "m_chkHighlight"},
    {Kind::Check, "Show rods", 7, 98, 53, 10, "m_chkRods"},
    {Kind::Line, "", 7, 115, 146, 1, nullptr},
    {Kind::Label, "Choose one of the items on the Close-packed menu to enable the options below.",
     7, 123, 146, 16, nullptr},
    {Kind::Label, "Show:", 7, 146, 25, 8, "m_stcShow"},
    {Kind::Radio, "Lattice planes", 7, 158, 64, 10, "m_radPlanes"},
    {Kind::Radio, "Interstitial sites", 7, 170, 69, 10, "m_radSites"},
    {Kind::Line, "", 7, 187, 146, 1, nullptr},
    {Kind::Check, "Plane 1", 7, 197, 44, 10, "m_chkPlane1"},
    {Kind::Swatch, "", 58, 195, 28, 14, "m_swatch1"},
    {Kind::Button, "<", 93, 195, 28, 14, "m_btnPrev1"},
    {Kind::Button, ">", 125, 195, 28, 14, "m_btnNext1"},
    {Kind::Check, "Plane 2", 7, 215, 44, 10, "m_chkPlane2"},
    {Kind::Swatch, "", 58, 213, 28, 14, "m_swatch2"},
    {Kind::Button, "<", 93, 213, 28, 14, "m_btnPrev2"},
    {Kind::Button, ">", 125, 213, 28, 14, "m_btnNext2"},
    {Kind::Check, "Plane 3", 7, 233, 44, 10, "m_chkPlane3"},
    {Kind::Swatch, "", 58, 231, 28, 14, "m_swatch3"},
    {Kind::Button, "<", 93, 231, 28, 14, "m_btnPrev3"},
    {Kind::Button, ">", 125, 231, 28, 14, "m_btnNext3"},
    {Kind::Check, "Plane 4", 7, 251, 44, 10, "m_chkPlane4"},
    {Kind::Swatch, "", 58, 249, 28, 14, "m_swatch4"},
    {Kind::Button, "<", 93, 249, 28, 14, "m_btnPrev4"},
    {Kind::Button, ">", 125, 249, 28, 14, "m_btnNext4"},
    {Kind::Line, "", 7, 270, 146, 1, nullptr},
    {Kind::Label, "Interstitial sites:", 7, 278, 57, 8, "m_stcSites"},
    {Kind::Radio, "Tetrahedral", 7, 290, 60, 10, "m_radTetrahedral"},
    {Kind::Radio, "Octahedral", 7, 302, 59, 10, "m_radOctahedral"},
    {Kind::Check, "Show half I", 7, 319, 56, 10, "m_chkHalfI"},
    {Kind::Check, "Show half II", 7, 331, 59, 10, "m_chkHalfII"},
    {Kind::Check, "Show axes", 7, 343, 55, 10, "m_chkAxes"},
    {Kind::Check, "Show edges", 7, 355, 59, 10, "m_chkEdges"},
};

constexpr int kFormWidth = 160, kFormHeight = 372; // dialog units

} // namespace

CControlView::CControlView(QWidget* parent) : QWidget(parent) {
    BuildControls();
    ConnectHandlers();
}

CControlView::~CControlView() {
    delete m_pNormalFont;
    m_pNormalFont = nullptr;
    delete m_pSymbolFont;
    m_pSymbolFont = nullptr;
}

int CControlView::FormWidth() const {
    return DialogUnits(font()).X(kFormWidth);
}

void CControlView::BuildControls() {
    const DialogUnits du(font());
    setFixedSize(du.Size(kFormWidth, kFormHeight));
    for (const Control& c : kControls) {
        const QString text = QString::fromUtf8(c.text);
        // Fonts here run a little wider than the layout's; texts get room to the right.
        const QRect r = du.Rect(c.x, c.y, c.width + (c.x < 50 ? 8 : 0), c.height);
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            // The relations keep their stored texts: the angles show Greek letters
            // and signs, the axes their Latin letters and the signs.
            const QByteArray member(c.member ? c.member : "");
            QLabel* label = member == "m_stcAngles" ? new CSymbolLabel(this)
                            : member == "m_stcAxes" ? new CSymbolLabel(this, RelationText)
                                                    : new QLabel(text, this);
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
        w->setGeometry(c.kind == Kind::Line ? QRect(r.x(), r.y(), r.width(), 2) : r);
        // A click does not take the keyboard focus from the 3D view; Tab still reaches the control.
        if (c.kind == Kind::Check || c.kind == Kind::Radio || c.kind == Kind::Button)
            w->setFocusPolicy(Qt::TabFocus);
        if (c.member)
            w->setObjectName(QString::fromLatin1(c.member));
    }

    auto find = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    m_stcName = static_cast<QLabel*>(find("m_stcName"));
    m_stcAngles = static_cast<CSymbolLabel*>(find("m_stcAngles"));
    m_stcAxes = static_cast<CSymbolLabel*>(find("m_stcAxes"));
    m_chkMultipleCells = static_cast<QCheckBox*>(find("m_chkMultipleCells"));
    m_chkLargeAtoms = static_cast<QCheckBox*>(find("m_chkLargeAtoms"));
    m_chkHighlight = static_cast<QCheckBox*>(find("m_chkHighlight"));
    m_chkRods = static_cast<QCheckBox*>(find("m_chkRods"));
    m_stcShow = static_cast<QLabel*>(find("m_stcShow"));
    m_radPlanes = static_cast<QRadioButton*>(find("m_radPlanes"));
    m_radSites = static_cast<QRadioButton*>(find("m_radSites"));
    for (int i = 1; i <= 4; ++i) {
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
    show->addButton(m_radPlanes);
    show->addButton(m_radSites);
    auto* holes = new QButtonGroup(this);
    holes->addButton(m_radTetrahedral);
    holes->addButton(m_radOctahedral);
}

void CControlView::ConnectHandlers() {
    // Each flag is flipped, then the view asked for a repaint.
    auto flip = [this](QCheckBox* box, int CLatticeView::*flag) {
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
    connect(m_chkMultipleCells, &QCheckBox::clicked, this, [this] {
        if (CLatticeView* view = View())
            view->ToggleMultipleCells();
    });
    for (QRadioButton* radio : {m_radPlanes, m_radSites, m_radTetrahedral, m_radOctahedral})
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateClosePackedOptions(1); });
    for (QCheckBox* half : {m_chkHalfI, m_chkHalfII})
        connect(half, &QCheckBox::clicked, this, [this] { ApplySiteChoice(); });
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

void CControlView::OnInitialUpdate() {
    m_pNormalFont = new QFont(font());
    m_pNormalFont->setWeight(QFont::Normal);
    m_pSymbolFont = CreateSymbolFont(this);
    if (m_pSymbolFont)
        m_stcAngles->setFont(*m_pSymbolFont);
    m_stcAxes->setFont(*m_pNormalFont);

    // In step with the view's start-up flags.
    for (QAbstractButton* on : std::initializer_list<QAbstractButton*>{
             m_chkLargeAtoms, m_chkRods, m_radPlanes, m_chkPlane[1], m_radTetrahedral, m_chkHalfI})
        on->setChecked(true);
    for (QAbstractButton* off : std::initializer_list<QAbstractButton*>{
             m_chkMultipleCells, m_chkHighlight, m_chkPlane[2], m_chkPlane[3], m_chkPlane[4],
             m_chkHalfII, m_chkAxes, m_chkEdges})
        off->setChecked(false);

    UpdateClosePackedOptions(0);
    if (CLatticeView* view = View())
        view->LoadPrimitiveCubic();
}

void CControlView::SetSwatch(int plane, bool on) {
    m_swatch[plane]->m_color = on ? kPlaneColours[plane] : palette().color(QPalette::Button);
    m_swatch[plane]->update();
}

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

void CControlView::ShowPlaneOnView(int i) {
    if (CLatticeView* view = View()) {
        view->m_planeShown[i - 1] = 1;
        view->m_lattice.MarkPlanes(view->m_multipleCells, view->m_planeShown, view->m_planeLayer);
        view->Redraw();
    }
}

void CControlView::EnableSiteControls(bool enable) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_stcSites, m_radTetrahedral, m_radOctahedral, m_chkHalfI,
                                         m_chkHalfII, m_chkAxes, m_chkEdges})
        w->setEnabled(enable);
}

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
        for (int i = 1; i <= 4; ++i)
            if (m_chkPlane[i]->isChecked())
                ShowPlaneOnView(i);
        m_radSites->setEnabled(true);
    } else {
        UpdatePlaneControls(0);
        m_radSites->setEnabled(enable);
        if (!enable) {
            EnableSiteControls(false);
            return;
        }
    }
    if (m_radSites->isChecked()) {
        EnableSiteControls(true);
        if (CLatticeView* view = View()) {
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

void CControlView::UpdatePlaneControls(int enable) {
    for (int i = 1; i <= 4; ++i)
        m_chkPlane[i]->setChecked(i == 1);
    for (int i = 1; i <= 4; ++i) {
        const bool rowEnabled = enable && (i == 1 || m_morePlanes);
        m_chkPlane[i]->setEnabled(rowEnabled);
        m_swatch[i]->setEnabled(rowEnabled);
        const bool on = rowEnabled && m_chkPlane[i]->isChecked();
        SetSwatch(i, on);
        m_btnPrev[i]->setEnabled(on);
        m_btnNext[i]->setEnabled(on);
    }
}

void CControlView::ApplySiteChoice() {
    CLatticeView* view = View();
    if (!view)
        return;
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
