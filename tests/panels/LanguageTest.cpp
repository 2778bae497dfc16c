// The control panel and the dialogs in each language of the interface: German
// texts and numbers where German is chosen, and in either language no text
// clipped by its box or drawn over another, for every structure's texts.
#include "AboutDlg.h"
#include "Catalogue.h"
#include "ControlView.h"
#include "DialogDriver.h"
#include "HookedView.h"
#include "InterfaceLanguage.h"
#include "MillerPlaneDlg.h"
#include "Mnemonic.h"
#include "PreferencesDlg.h"
#include "SavePictureDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Language {
    const char* name;
    QLocale locale;
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

const Language kLanguages[] = {
    {"English", QLocale::c()},
    {"German", QLocale(QLocale::German, QLocale::Germany)},
};

// The language of the interface for one test; English again after it.
class LanguageTest : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const bool translated = UseInterfaceLanguage(GetParam().locale);
        ASSERT_EQ(translated, GetParam().locale != QLocale::c()) << GetParam().name;
    }
    void TearDown() override { UseInterfaceLanguage(QLocale::c()); }
};

// A panel and a view that find each other, as the main window joins them.
struct PanelAndView {
    CControlView panel;
    CHookedView view;
    PanelAndView() {
        panel.SetViewLookup([this] { return &view; });
        view.SetControlPanelLookup([this] { return &panel; });
    }
};

// The buttons and the labels of a window that share an Alt key: "<a> / <b>".
QStringList MnemonicClashes(const QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return ::MnemonicClashes(texts);
}

} // namespace

TEST_P(LanguageTest, ControlPanelFitsEveryStructure) {
    PanelAndView both;
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.entry);
        RunCatalogueEntry(both.view, row);
        EXPECT_EQ(TextLayoutProblems(both.panel), QStringList());
    }
}

TEST_P(LanguageTest, PropertiesGeneralPageFitsEveryStructure) {
    CHookedView view;
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.entry);
        RunCatalogueEntry(view, row);
        DriveModal([&] { view.ShowProperties(); },
                   [&](QDialog& sheet) {
                       EXPECT_EQ(TextLayoutProblems(sheet), QStringList());
                       sheet.reject();
                   });
    }
}

TEST_P(LanguageTest, DialogsFitTheirTexts) {
    QWidget owner;
    CPreferencesDlg preferences(&owner);
    EXPECT_EQ(TextLayoutProblems(preferences), QStringList()) << "Preferences";
    CAboutDlg about(&owner);
    EXPECT_EQ(TextLayoutProblems(about), QStringList()) << "About";
    // Laid out by Qt at their size hints, which hold the texts of that language.
    CSavePictureDlg picture(&owner, QSize(1920, 1080));
    ASSERT_TRUE(ShowExposed(picture));
    EXPECT_EQ(TextLayoutProblems(picture), QStringList()) << "Save Picture";
    CHookedView view;
    view.LoadSodiumChloride();
    CMillerPlaneDlg miller([&] { return &view; }, &owner);
    miller.UpdateFromView();
    ASSERT_TRUE(ShowExposed(miller));
    EXPECT_EQ(TextLayoutProblems(miller), QStringList()) << "Miller planes";
}

// An Alt key works one control of a window, in every language.
TEST_P(LanguageTest, EachWindowsMnemonicsAreDistinct) {
    QWidget owner;
    PanelAndView both;
    EXPECT_EQ(MnemonicClashes(both.panel), QStringList()) << "control panel";
    CPreferencesDlg preferences(&owner);
    EXPECT_EQ(MnemonicClashes(preferences), QStringList()) << "Preferences";
    CSavePictureDlg picture(&owner, QSize(800, 600));
    EXPECT_EQ(MnemonicClashes(picture), QStringList()) << "Save Picture";
    CMillerPlaneDlg miller([&] { return &both.view; }, &owner);
    EXPECT_EQ(MnemonicClashes(miller), QStringList()) << "Miller planes";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& language) {
                             return std::string(language.param.name);
                         });

// German shows the panel, the dialogs and Qt's own buttons in German, and numbers
// with a decimal comma.
TEST(GermanInterface, ShowsGermanTextsAndNumbers) {
    ASSERT_TRUE(UseInterfaceLanguage(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(InterfaceLanguageCode(), QStringLiteral("de"));
    PanelAndView both;
    both.view.LoadIron();
    EXPECT_EQ(both.panel.m_stcName->text(), QStringLiteral("Eisen"));
    EXPECT_EQ(both.panel.m_chkMultipleCells->text().remove(QLatin1Char('&')),
              QStringLiteral("Mehrere Zellen zeigen"));
    EXPECT_EQ(both.panel.m_radSites->text().remove(QLatin1Char('&')),
              QStringLiteral("Zwischengitterplätze"));
    EXPECT_EQ(both.panel.m_radTetrahedral->text().remove(QLatin1Char('&')),
              QStringLiteral("Tetraederlücken"));
    EXPECT_EQ(CPreferencesDlg().windowTitle(), QStringLiteral("Einstellungen"));

    DriveModal([&] { both.view.ShowProperties(); },
               [&](QDialog& sheet) {
                   EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Eigenschaften von Eisen"));
                   const auto* tabs = sheet.findChild<QTabWidget*>();
                   ASSERT_NE(tabs, nullptr);
                   EXPECT_EQ(tabs->tabText(0), QStringLiteral("Allgemein"));
                   const QWidget& page = *tabs->widget(0);
                   const struct {
                       const char* name;
                       const char* text;
                   } shown[] = {
                       {"m_strName", "Eisen (Fe)"},
                       {"m_strLattice", "Kubisch raumzentriert"},
                       {"m_strMineral", "Enthalten in Pyrit"},
                       {"m_strLatticeLabel", "Gitter (Fe)"},
                       {"m_strLatticeRadius", "1,2400 \u00C5"},
                       {"m_strA", "2,8664 \u00C5"},
                       {"m_strAlpha", "90\u00B0"},
                   };
                   for (const auto& s : shown) {
                       const QLabel* label = Find<QLabel>(page, s.name);
                       ASSERT_NE(label, nullptr) << s.name;
                       EXPECT_EQ(label->text(), QString::fromUtf8(s.text)) << s.name;
                   }
                   // Qt's own translation of its standard buttons.
                   const auto* box = sheet.findChild<QDialogButtonBox*>();
                   ASSERT_NE(box, nullptr);
                   EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                             QStringLiteral("Abbrechen"));
                   sheet.reject();
               });
    UseInterfaceLanguage(QLocale::c());
    EXPECT_EQ(InterfaceLanguageCode(), QStringLiteral("en"));
    EXPECT_EQ(CPreferencesDlg().windowTitle(), QStringLiteral("Preferences"));
}
