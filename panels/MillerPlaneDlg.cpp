/*
 * Lets the user choose a family of lattice planes by its indices, step through its layers and read
 * its spacing. The view holds the state: a handler passes the change to it, and UpdateFromView
 * then copies the result back into the controls. That copying is done with signals blocked, since
 * the index boxes report changes made from code as well. The index boxes ask m_accepts before a
 * step, so that the arrows pass over a value that leaves no valid indices.
 */
#include "MillerPlaneDlg.h"

#include "AtomRole.h"
#include "ColorDisplayCtrl.h"
#include "InterfaceLanguage.h"
#include "LatticeView.h"
#include "OverlayStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

CMillerIndexBox::CMillerIndexBox(QWidget* parent) : QSpinBox(parent) {
    setRange(-kMillerIndexLimit, kMillerIndexLimit);
}

// Steps over one refused value in the direction of travel: from 1 down, with 0 refused, the box
// goes to -1.
void CMillerIndexBox::stepBy(int steps) {
    int target = value() + steps;
    if (m_accepts && !m_accepts(target))
        target += steps > 0 ? 1 : -1;
    // The target is tested again after the skip. If it is still refused or lies outside the range,
    // the value stays as it is instead of stopping at the limit.
    if (target >= minimum() && target <= maximum() && (!m_accepts || m_accepts(target)))
        setValue(target);
}

namespace {

// "2.0269 Å"; on the bare lattices and the close packings, whose axes only
// illustrate, in units of a as their measurements are: "0.7071 a".
QString LengthText(const CLattice& lattice, double angstrom) {
    // The second test also sends a lattice without a positive m_a to the plain length, so the
    // division below cannot be by zero. With m_a at 4, a length of 2.8284 reads "0.7071 a".
    const bool real = !LatticeAtomRole(lattice).element.isEmpty() || !(lattice.m_a > 0);
    return InterfaceLocale().toString(real ? angstrom : angstrom / lattice.m_a, 'f', 4) +
           (real ? QStringLiteral(" \u00C5") : QStringLiteral(" a"));
}

} // namespace

// UpdateFromView needs the finished controls. If the lookup finds no view yet, it returns at once
// and they stay as built.
CMillerPlaneDlg::CMillerPlaneDlg(std::function<CLatticeView*()> viewLookup, QWidget* parent)
    : QDialog(parent), m_viewLookup(std::move(viewLookup)) {
    setWindowTitle(tr("Miller Planes"));
    setObjectName(QStringLiteral("m_dlgMiller"));
    BuildControls();
    ConnectHandlers();
    UpdateFromView();
}

void CMillerPlaneDlg::BuildControls() {
    auto* grid = new QGridLayout(this);
    m_chkMiller = new QCheckBox(tr("&Show Miller plane"), this);
    grid->addWidget(m_chkMiller, 0, 0, 1, 2);

    // h, k, (i,) l in a row, each after its letter.
    auto* indices = new QHBoxLayout;
    // Returns the label because the one for i has to be hidden together with its box. The buddy
    // lets the letter's shortcut move the focus into the box.
    const auto addIndex = [&](const QString& letter, QSpinBox* box) {
        auto* label = new QLabel(letter, this);
        QFont italic = label->font(); // as crystallography writes h, k, i and l
        italic.setItalic(true);
        label->setFont(italic);
        label->setBuddy(box);
        indices->addWidget(label);
        indices->addWidget(box);
        return label;
    };
    m_spnH = new CMillerIndexBox(this);
    m_spnK = new CMillerIndexBox(this);
    m_spnI = new QSpinBox(this);
    m_spnL = new CMillerIndexBox(this);
    // i reaches twice the limit when h and k are both at theirs; with a narrower range setValue
    // would cut the number off.
    m_spnI->setRange(-2 * kMillerIndexLimit, 2 * kMillerIndexLimit);
    m_spnI->setReadOnly(true);
    m_spnI->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spnI->setFocusPolicy(Qt::NoFocus);
    m_spnI->setToolTip(tr("i = \u2212(h + k), the third index of the four-index form"));
    addIndex(tr("&h"), m_spnH);
    addIndex(tr("&k"), m_spnK);
    m_stcI = addIndex(tr("i"), m_spnI);
    // Hidden off hexagonal axes, with its room kept: the row does not jump.
    for (QWidget* w : {static_cast<QWidget*>(m_stcI), static_cast<QWidget*>(m_spnI)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    addIndex(tr("&l"), m_spnL);
    indices->addStretch();
    grid->addWidget(new QLabel(tr("Indices:"), this), 1, 0);
    grid->addLayout(indices, 1, 1);

    auto* layer = new QHBoxLayout;
    m_swatch = new CColorDisplayCtrl(this);
    // The swatch has no text to give it a size, so without a minimum the layout could shrink it to
    // almost nothing.
    m_swatch->setMinimumSize(40, 22);
    m_swatch->SetCaption(tr("Miller plane colour"));
    m_btnMillerPrev = new QPushButton(QStringLiteral("<"), this);
    m_btnMillerNext = new QPushButton(QStringLiteral(">"), this);
    m_btnMillerPrev->setAccessibleName(tr("Miller plane layer down"));
    m_btnMillerNext->setAccessibleName(tr("Miller plane layer up"));
    layer->addWidget(m_swatch);
    layer->addWidget(m_btnMillerPrev);
    layer->addWidget(m_btnMillerNext);
    layer->addStretch();
    grid->addWidget(new QLabel(tr("Layer:"), this), 2, 0);
    grid->addLayout(layer, 2, 1);

    m_stcMillerSpacing = new QLabel(this);
    m_stcMillerPoints = new QLabel(this);
    grid->addWidget(m_stcMillerSpacing, 3, 0, 1, 2);
    grid->addWidget(m_stcMillerPoints, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_btnMillerNormal = new QPushButton(tr("View along the &normal"), this);
    m_btnMillerNormal->setToolTip(tr("Turn the model so that the plane faces you."));
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addWidget(m_btnMillerNormal);
    buttons->addStretch();
    buttons->addWidget(close);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // Hides the window instead of destroying it, so the panel's pointer stays valid and the same
    // window can be shown again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // No button takes Enter: a value typed into a box is applied as it is typed.
    for (QPushButton* button : {m_btnMillerPrev, m_btnMillerNext, m_btnMillerNormal, close})
        button->setAutoDefault(false);

    // A screen reader hears more than the letter beside each box.
    m_spnH->setAccessibleName(tr("Miller index h"));
    m_spnK->setAccessibleName(tr("Miller index k"));
    m_spnI->setAccessibleName(tr("Miller index i, minus the sum of h and k"));
    m_spnL->setAccessibleName(tr("Miller index l"));
    m_chkMiller->setObjectName(QStringLiteral("m_chkMiller"));
    m_spnH->setObjectName(QStringLiteral("m_spnH"));
    m_spnK->setObjectName(QStringLiteral("m_spnK"));
    m_spnI->setObjectName(QStringLiteral("m_spnI"));
    m_spnL->setObjectName(QStringLiteral("m_spnL"));
    m_btnMillerPrev->setObjectName(QStringLiteral("m_btnMillerPrev"));
    m_btnMillerNext->setObjectName(QStringLiteral("m_btnMillerNext"));
    m_stcMillerSpacing->setObjectName(QStringLiteral("m_stcMillerSpacing"));
    m_stcMillerPoints->setObjectName(QStringLiteral("m_stcMillerPoints"));
    m_btnMillerNormal->setObjectName(QStringLiteral("m_btnMillerNormal"));
}

void CMillerPlaneDlg::ConnectHandlers() {
    connect(m_chkMiller, &QCheckBox::clicked, this, [this](bool on) {
        if (CLatticeView* view = View())
            view->ShowMillerPlane(on);
        UpdateFromView();
    });
    for (CMillerIndexBox* box : {m_spnH, m_spnK, m_spnL}) {
        // Judges all three indices together, with the asked value in place of the box's own.
        // Whether h may be 0 thus depends on what k and l hold at that moment.
        box->m_accepts = [this, box](int value) {
            MillerIndices m{m_spnH->value(), m_spnK->value(), m_spnL->value()};
            (box == m_spnH ? m.h : box == m_spnK ? m.k : m.l) = value;
            return IsValidMiller(m);
        };
        connect(box, &QSpinBox::valueChanged, this, [this, box] { OnIndexChanged(box); });
    }
    // Makes a click handler from a method of the view. The step is captured by value, since the
    // handler outlives this function, and the controls are read back after it.
    const auto onView = [this](void (CLatticeView::*step)()) {
        return [this, step] {
            if (CLatticeView* view = View())
                (view->*step)();
            UpdateFromView();
        };
    };
    connect(m_btnMillerPrev, &QPushButton::clicked, this,
            onView(&CLatticeView::PreviousMillerLayer));
    connect(m_btnMillerNext, &QPushButton::clicked, this, onView(&CLatticeView::NextMillerLayer));
    connect(m_btnMillerNormal, &QPushButton::clicked, this,
            onView(&CLatticeView::ViewAlongMillerNormal));
}

// Reached while typing and through the arrows. Typing does not pass through stepBy, so a
// combination that is not valid can arrive here and has to be handled.
void CMillerPlaneDlg::OnIndexChanged(CMillerIndexBox* changed) {
    CLatticeView* view = View();
    const MillerIndices wanted{m_spnH->value(), m_spnK->value(), m_spnL->value()};
    if (view && IsValidMiller(wanted))
        view->SetMillerIndices(wanted);
    if (!IsValidMiller(wanted) && view) {
        // A typed 0 that leaves no family: the box goes back to what the view has.
        const MillerIndices& kept = view->m_miller;
        // Without the block, putting the old value back would call this method again. If the view
        // has (1, 0, 0) and h is typed as 0, h returns to 1 while k and l are left alone.
        const QSignalBlocker block(changed);
        changed->setValue(changed == m_spnH ? kept.h : changed == m_spnK ? kept.k : kept.l);
    }
    UpdateFromView();
}

void CMillerPlaneDlg::UpdateFromView() {
    const CLatticeView* view = View();
    if (!view)
        return;
    const MillerIndices& m = view->m_miller;
    const bool shown = view->m_millerShown != 0;
    {
        // Unblocked, the first setValue would send a mixture to the view: going from (1, 1, 0) to
        // (2, 0, 1), it would ask for (2, 1, 0). m refers to the view's own indices, so they could
        // change in the middle of the copying.
        const QSignalBlocker blockH(m_spnH), blockK(m_spnK), blockL(m_spnL),
            blockCheck(m_chkMiller);
        m_chkMiller->setChecked(shown);
        m_spnH->setValue(m.h);
        m_spnK->setValue(m.k);
        m_spnL->setValue(m.l);
    }
    // Needs no block, as no handler listens to this box. For h = 1 and k = 1 it shows -2.
    m_spnI->setValue(-(m.h + m.k));
    const bool fourIndex = view->MillerFourIndex();
    m_stcI->setVisible(fourIndex);
    m_spnI->setVisible(fourIndex);

    const MillerFamily family = view->CurrentMillerFamily();
    // A first layer beyond the last means that the family has no layers. Stepping and turning to
    // the normal are then disabled, and the text below says why.
    const bool layers = family.firstLayer <= family.lastLayer;
    m_btnMillerPrev->setEnabled(layers);
    m_btnMillerNext->setEnabled(layers);
    m_btnMillerNormal->setEnabled(shown && layers);
    m_swatch->m_color = shown ? ColourOf(view->m_materials[kMillerPlaneMaterial])
                              : palette().color(QPalette::Button);
    m_swatch->update();

    if (!layers) {
        m_stcMillerSpacing->setText(tr("No planes: the cell has no volume."));
        m_stcMillerPoints->clear();
        return;
    }
    // Centring can put lattice points between the planes of d(hkl): the layers step by less.
    const bool finer = std::fabs(family.layerSpacing - family.spacing) > 1e-9 * family.spacing;
    // The two spacings count as different only beyond a relative 1e-9, so rounding does not bring
    // up the longer text. Spacings of 4 and 2 ångström on a real structure read "d = 4.0000 Å,
    // layers 2.0000 Å apart".
    m_stcMillerSpacing->setText(
        finer ? tr("d = %1, layers %2 apart")
                    .arg(LengthText(view->m_lattice, family.spacing),
                         LengthText(view->m_lattice, family.layerSpacing))
              : tr("d = %1").arg(LengthText(view->m_lattice, family.spacing)));
    const int points = view->MillerPointsOnLayer();
    const QString layer = InterfaceLocale().toString(view->m_millerLayer);
    const QString count = InterfaceLocale().toString(points);
    // Exactly 1 takes the singular and 0 the plural. Both are whole sentences, so that a
    // translation can word each in its own way.
    m_stcMillerPoints->setText(points == 1 ? tr("Layer %1: %2 lattice point").arg(layer, count)
                                           : tr("Layer %1: %2 lattice points").arg(layer, count));
}
