#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

class QFont;
class QLabel;

// The General page of the Properties sheet: the structure's identification, its
// atoms with their radii, and the cell's axes and angles. Filled before the sheet
// opens, never read back.
class CPropsGeneralPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CPropsGeneralPage)

public:
    CPropsGeneralPage();
    ~CPropsGeneralPage() override;

    QString m_strName;
    QString m_strLattice;
    QString m_strSites;
    QString m_strStructure;
    QString m_strMineral;
    QString m_strLatticeLabel;
    QString m_strLatticeRadius;
    QString m_strSiteLabel;
    QString m_strSiteRadius;
    QString m_strA, m_strB, m_strC;
    QLabel* m_stcAlpha = nullptr;
    QLabel* m_stcBeta = nullptr;
    QLabel* m_stcGamma = nullptr;
    QString m_strAlpha, m_strBeta, m_strGamma;
    QFont* m_pSymbolFont = nullptr;

    // Moves the texts into the controls and gives the angle labels their font.
    void OnInitDialog();

private:
    QLabel* AddText(int id, const char* text, int x, int y, int width, int height);
    QLabel* m_values[15] = {}; // the filled controls, in exchange order
};
