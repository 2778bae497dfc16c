#pragma once

#include <QCoreApplication>
#include <QDialog>

class QButtonGroup;
class QSlider;

// Chooses the colour scheme (0 to kColorSchemeCount - 1), the background of
// presentation mode (0 white, 1 black) and the rendering quality (1 to 10).
class CPreferencesDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CPreferencesDlg)

public:
    explicit CPreferencesDlg(QWidget* parent = nullptr);

    int m_nScheme = 0;
    int m_nBackground = 0;
    QSlider* m_slider = nullptr;
    int m_nMinQuality = 1;
    int m_nMaxQuality = 10;
    int m_nQuality = 5;

    // Runs the dialog: the fields in, the chosen values out on OK.
    int exec() override;

protected:
    void OnInitDialog();
    void OnOK();

private:
    QButtonGroup* m_schemes = nullptr;
    QButtonGroup* m_backgrounds = nullptr;
};
