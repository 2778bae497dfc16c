#include "LatticeView.h"
#include "PreferencesDlg.h"

void CLatticeView::EditPreferences() {
    CPreferencesDlg dialog(window()); // owned by the main window, centred on it
    dialog.m_nMinQuality = 1;
    dialog.m_nMaxQuality = 10;
    dialog.m_nScheme = m_colorScheme;
    dialog.m_nBackground = m_presentationBackground;
    dialog.m_nQuality = m_quality;
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetColorScheme(dialog.m_nScheme);
    if (dialog.m_nBackground == 0 || dialog.m_nBackground == 1)
        m_presentationBackground = dialog.m_nBackground;
    m_quality = dialog.m_nQuality;
    // The view's window may lie clear of the dialog and get no expose of its own.
    Redraw();
}

void CLatticeView::SetColorScheme(int scheme) {
    if (scheme < 0 || scheme >= kColorSchemeCount)
        return;
    m_colorScheme = scheme;
    ApplyColorScheme(m_materials, m_colorScheme);
    if (m_schemeHook)
        m_schemeHook();
}
