#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QSpinBox>

#include <functional>

class CColorDisplayCtrl;
class CLatticeView;
class QCheckBox;
class QLabel;
class QPushButton;

// One of h, k and l, from -6 to 6. An arrow or a key that would step it onto a
// value the other two make all zero steps on past it: from 1 down to -1 while
// both others are 0.
class CMillerIndexBox : public QSpinBox {
public:
    explicit CMillerIndexBox(QWidget* parent);
    void stepBy(int steps) override;

    std::function<bool(int)> m_accepts; // whether the three make a family with this value
};

// The Miller planes: a small modeless window beside the view, opened from the
// control panel and the View menu, for one layer of any family (hkl) on every
// structure. The control panel's fixed form has no room left for it on a
// 1024 x 768 screen. Each control acts on the view at once; the view's Miller
// hook brings the controls back in step after a change made elsewhere (a new
// structure, the block).
class CMillerPlaneDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CMillerPlaneDlg)

public:
    CMillerPlaneDlg(std::function<CLatticeView*()> viewLookup, QWidget* parent);

    // The controls as the view's state is now: the switch, the indices (and i
    // on hexagonal axes alone), the swatch, the spacing and the layer's points.
    void UpdateFromView();

    QCheckBox* m_chkMiller = nullptr;
    CMillerIndexBox* m_spnH = nullptr;
    CMillerIndexBox* m_spnK = nullptr;
    QSpinBox* m_spnI = nullptr; // i = -(h + k), shown and never edited
    CMillerIndexBox* m_spnL = nullptr;
    QLabel* m_stcI = nullptr;
    CColorDisplayCtrl* m_swatch = nullptr;
    QPushButton* m_btnMillerPrev = nullptr;
    QPushButton* m_btnMillerNext = nullptr;
    QLabel* m_stcMillerSpacing = nullptr; // "d = 2.0269 Å"
    QLabel* m_stcMillerPoints = nullptr;  // "Layer 1: 6 lattice points"
    QPushButton* m_btnMillerNormal = nullptr;

private:
    CLatticeView* View() const { return m_viewLookup ? m_viewLookup() : nullptr; }
    void BuildControls();
    void ConnectHandlers();
    // The three boxes as indices; all zero is refused, and the box goes back.
    void OnIndexChanged(CMillerIndexBox* changed);

    std::function<CLatticeView*()> m_viewLookup;
};
