#include "LatticeView.h"
#include "PreferencesDlg.h"

void CLatticeView::EditPreferences() {
    CPreferencesDlg dialog(window()); // owned by the main window, centred on it
    dialog.m_nMinQuality = 1;
    dialog.m_nMaxQuality = 10;
    dialog.m_nScheme = m_colorScheme;
    dialog.m_nQuality = m_quality;
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_colorScheme = dialog.m_nScheme;
    if (m_colorScheme >= 0 && m_colorScheme < kColorSchemeCount) {
        ApplyColorScheme(m_materials, m_colorScheme);
    }
    m_quality = dialog.m_nQuality;
    // The view's window may lie clear of the dialog and get no expose of its own.
    Redraw();
}
