#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <vector>

class CColorDisplayCtrl;
class CLatticeView;
class CMillerPlaneDlg;
class CSymbolLabel;
class QCheckBox;
class QFont;
class QLabel;
class QPushButton;
class QRadioButton;

// The right-hand pane: the structure's name and cell relations, and every
// display option of the 3D view. The lower half (lattice planes and interstitial
// sites) is live only while a close packing is on show.
//
// The check boxes flip the view's flags, never copy them: both start in step.
class CControlView : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CControlView)

public:
    explicit CControlView(QWidget* parent = nullptr);
    ~CControlView() override;

    // How the panel finds the 3D view, at each use.
    void SetViewLookup(std::function<CLatticeView*()> lookup) { m_viewLookup = std::move(lookup); }
    // Fonts, initial checks, and the first structure.
    void OnInitialUpdate();

    void UpdateClosePackedOptions(int enable);
    void UpdatePlaneControls(int enable);
    // The swatches of the planes shown, coloured again after the colour scheme
    // changed the plane materials.
    void UpdatePlaneSwatches();
    void ApplySiteChoice();
    // Opens the Miller planes window (MillerPlaneDlg.h), made at its first use, or
    // brings it to the front; and brings its controls in step with the view.
    void ShowMillerPlanes();
    void UpdateMillerControls();
    CMillerPlaneDlg* MillerPlanes() const { return m_millerDlg; } // null until first opened

    // The width of the form in pixels: what the frame keeps for the panel.
    int FormWidth() const;
    // Places the controls at the panel's font, as at the start; a change of the
    // font does it by itself.
    void LayOutControls();

    QLabel* m_stcName = nullptr;
    CSymbolLabel* m_stcAngles = nullptr;
    CSymbolLabel* m_stcAxes = nullptr;
    QCheckBox* m_chkMultipleCells = nullptr;
    QCheckBox* m_chkLargeAtoms = nullptr;
    QCheckBox* m_chkHighlight = nullptr;
    QCheckBox* m_chkRods = nullptr;
    QPushButton* m_btnMiller = nullptr; // opens the Miller planes, on every structure
    QLabel* m_stcShow = nullptr;
    QRadioButton* m_radPlanes = nullptr;
    QRadioButton* m_radSites = nullptr;
    // Indexed by plane number 1 to 4; element 0 is unused.
    QCheckBox* m_chkPlane[5] = {};
    CColorDisplayCtrl* m_swatch[5] = {};
    QPushButton* m_btnPrev[5] = {};
    QPushButton* m_btnNext[5] = {};
    QLabel* m_stcSites = nullptr;
    QRadioButton* m_radTetrahedral = nullptr;
    QRadioButton* m_radOctahedral = nullptr;
    QCheckBox* m_chkHalfI = nullptr;
    QCheckBox* m_chkHalfII = nullptr;
    QCheckBox* m_chkAxes = nullptr;
    QCheckBox* m_chkEdges = nullptr;
    QFont* m_pNormalFont = nullptr;
    QFont* m_pSymbolFont = nullptr;
    int m_morePlanes = 1; // planes 2 to 4 may be offered (the cubic packing)

protected:
    void changeEvent(QEvent* event) override;

private:
    CLatticeView* View() const { return m_viewLookup ? m_viewLookup() : nullptr; }
    void BuildControls();
    void ConnectHandlers();
    void OnPlaneCheck(int plane);
    void SetSwatch(int plane, bool on);
    void ShowPlaneOnView(int plane);
    void EnableSiteControls(bool enable);

    std::function<CLatticeView*()> m_viewLookup;
    CMillerPlaneDlg* m_millerDlg = nullptr; // a child window of the panel
    std::vector<QWidget*> m_formControls;   // the form's controls, row by row of its table
};
