// The Properties sheet as the view opens it: its title, pages and buttons, and
// the General page's texts for the catalogue's structures.
#include "Catalogue.h"
#include "DialogDriver.h"
#include "HookedView.h"
#include "LatticeView.h"
#include "PropsGeneralPage.h"
#include "PropsPicturePage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A missing label gives a text such as "<no m_strA>" instead of a null dereference. It also keeps
// a missing label apart from an empty one, which matters because many rows expect an empty text.
QString Label(const QWidget& page, const char* name) {
    const QLabel* label = Find<QLabel>(page, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QStringList TabTexts(const QTabWidget& tabs) {
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

// What the General page shows for one structure.
struct GeneralRow {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters that GoogleTest accepts in a name.
    const char* case_;
    // Fills the view with the structure; it has to run before the sheet is opened.
    std::function<void(CLatticeView&)> load;
    // Built from the name alone: "Sodium chloride Properties", while the name text on the page
    // adds the formula in brackets.
    const char* title;
    const char* name;
    const char* lattice;
    const char* sites;
    const char* structure;
    const char* mineral;
    const char* latticeLabel;
    // Empty when the structure's radius is zero or negative, as is the site radius below.
    const char* latticeRadius;
    const char* siteLabel;
    const char* siteRadius;
    // The axes carry four decimals and the unit, the angles further down whole degrees.
    const char* a;
    const char* b;
    const char* c;
    const char* alpha;
    const char* beta;
    const char* gamma;
};

// Calls a loader through a pointer to member, so the table's lambdas need no capture and differ
// only in the loader they name. The brackets around view.*entry are required, because a call binds
// more tightly than .* does.
void Load(CLatticeView& view, void (CLatticeView::*entry)()) {
    (view.*entry)();
}

// Zero radii leave their texts empty; zero axes and angles are still shown.
void LoadZeros(CLatticeView& view) {
    // The last eight numbers are the lattice and site radii, then a, b, c, then alpha, beta,
    // gamma. All are zero here, so the row shows which of them turn into empty texts and which
    // into "0.0000 Å" or "0°".
    view.SetLattice(L"Zeros", L"Z", L"Lattice", L"Site", nullptr, nullptr, nullptr, nullptr, 1, 1,
                    0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

// A formula without a name shows no name at all; a negative radius counts as none.
void LoadFormulaOnly(CLatticeView& view) {
    // The numbers probe sign and rounding. The radius -0.5 gives no text, while 0.00004 is above
    // zero and so appears, as "0.0000 Å". The axis 1.23456 becomes "1.2346 Å"; the angles 89.5,
    // 90.49 and 119.6 become 90°, 90° and 120°.
    view.SetLattice(nullptr, L"X", L"Lattice", L"Site", nullptr, nullptr, nullptr, nullptr, 1, 1, 0,
                    0, -0.5, 0.00004, 1.23456, 2, 3, 89.5, 90.49, 119.6);
}

// The texts are UTF-8 and are read with fromUtf8, as they hold Å, ° and subscript digits. Labels
// and radii are independent of each other: ClosePackedCubic has a site radius but no site label.
// Without a name the title keeps its leading blank, " Properties".
const GeneralRow kGeneralRows[] = {
    {"PrimitiveCubic", [](CLatticeView& v) { Load(v, &CLatticeView::LoadPrimitiveCubic); },
     "Primitive cubic Properties", "Primitive cubic", "Primitive cubic", "", "", "", "Lattice",
     "0.2500 Å", "", "", "1.0000 Å", "1.0000 Å", "1.0000 Å", "90°", "90°", "90°"},
    {"SodiumChloride", [](CLatticeView& v) { Load(v, &CLatticeView::LoadSodiumChloride); },
     "Sodium chloride Properties", "Sodium chloride (NaCl)", "Face-centered cubic",
     "All octahedral", "Sodium chloride", "Halite", "Anion (Cl)", "1.8100 Å", "Cation (Na)",
     "0.9700 Å", "5.6278 Å", "5.6278 Å", "5.6278 Å", "90°", "90°", "90°"},
    // A fluorite: the metal on the lattice points is the cation; the formula's
    // count is a subscript.
    {"BariumChloride", [](CLatticeView& v) { Load(v, &CLatticeView::LoadBariumChloride); },
     "Barium chloride Properties", "Barium chloride (BaCl₂)", "Face-centered cubic",
     "All tetrahedral", "Fluorite", "", "Cation (Ba)", "1.3400 Å", "Anion (Cl)", "1.8100 Å",
     "7.3400 Å", "7.3400 Å", "7.3400 Å", "90°", "90°", "90°"},
    // Built on the hexagonal close packing, which is no body-centred lattice.
    {"CadmiumIodide", [](CLatticeView& v) { Load(v, &CLatticeView::LoadCadmiumIodide); },
     "Cadmium iodide Properties", "Cadmium iodide (CdI₂)", "Hexagonal close-packed",
     "Half octahedral", "Cadmium iodide", "", "Anion (I)", "2.2000 Å", "Cation (Cd)", "0.9700 Å",
     "4.2400 Å", "4.2400 Å", "6.8400 Å", "90°", "90°", "120°"},
    {"ClosePackedCubic", [](CLatticeView& v) { Load(v, &CLatticeView::LoadClosePackedCubic); },
     "Close-packed cubic Properties", "Close-packed cubic", "Face-centered cubic",
     "One tetrahedral", "", "", "Lattice", "0.3536 Å", "", "0.1464 Å", "1.0000 Å", "1.0000 Å",
     "1.0000 Å", "90°", "90°", "90°"},
    {"PrimitiveHexagonal", [](CLatticeView& v) { Load(v, &CLatticeView::LoadPrimitiveHexagonal); },
     "Primitive hexagonal Properties", "Primitive hexagonal", "Primitive hexagonal", "", "", "",
     "Lattice", "0.2500 Å", "", "", "1.0000 Å", "1.0000 Å", "1.2500 Å", "90°", "90°", "120°"},
    {"PrimitiveTrigonal", [](CLatticeView& v) { Load(v, &CLatticeView::LoadPrimitiveTrigonal); },
     "Primitive trigonal Properties", "Primitive trigonal", "Primitive trigonal", "", "", "",
     "Lattice", "0.2500 Å", "", "", "1.0000 Å", "1.0000 Å", "1.0000 Å", "60°", "60°", "60°"},
    {"ZeroValues", LoadZeros, "Zeros Properties", "Zeros (Z)", "Primitive cubic", "", "", "",
     "Lattice", "", "Site", "", "0.0000 Å", "0.0000 Å", "0.0000 Å", "0°", "0°", "0°"},
    {"FormulaWithoutName", LoadFormulaOnly, " Properties", "", "Primitive cubic", "", "", "",
     "Lattice", "", "Site", "0.0000 Å", "1.2346 Å", "2.0000 Å", "3.0000 Å", "90°", "90°", "120°"},
};

class PropertiesGeneral : public testing::TestWithParam<GeneralRow> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GeneralRow. Without it a failure would print the row as raw bytes.
void PrintTo(const GeneralRow& row, std::ostream* out) {
    *out << row.case_;
}

} // namespace

TEST_P(PropertiesGeneral, ShowsTheStructure) {
    const GeneralRow& row = GetParam();
    CHookedView view;
    // Loaded first, since the sheet is opened on whatever structure the view holds at that moment.
    row.load(view);
    DriveModal([&] { view.ShowProperties(); },
               [&](QDialog& sheet) {
                   EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(row.title));
                   const auto* tabs = sheet.findChild<QTabWidget*>();
                   ASSERT_NE(tabs, nullptr);
                   // The cast checks as well as converts: it gives null if the first tab holds
                   // some other kind of page.
                   const auto* page = dynamic_cast<const CPropsGeneralPage*>(tabs->widget(0));
                   ASSERT_NE(page, nullptr);
                   // Pairs each label's object name with the row's text for it; a new text on the
                   // page needs a field in GeneralRow and a line here.
                   const std::pair<const char*, const char*> texts[] = {
                       {"m_strName", row.name},
                       {"m_strLattice", row.lattice},
                       {"m_strSites", row.sites},
                       {"m_strStructure", row.structure},
                       {"m_strMineral", row.mineral},
                       {"m_strLatticeLabel", row.latticeLabel},
                       {"m_strLatticeRadius", row.latticeRadius},
                       {"m_strSiteLabel", row.siteLabel},
                       {"m_strSiteRadius", row.siteRadius},
                       {"m_strA", row.a},
                       {"m_strB", row.b},
                       {"m_strC", row.c},
                       {"m_strAlpha", row.alpha},
                       {"m_strBeta", row.beta},
                       {"m_strGamma", row.gamma},
                   };
                   // Not fatal, so one run lists every text that differs, each with its label's
                   // name.
                   for (const auto& [name, text] : texts)
                       EXPECT_EQ(Label(*page, name), QString::fromUtf8(text)) << name;
                   // The Greek letters in front of the angles are the same for every structure and
                   // so have no column in the table.
                   EXPECT_EQ(Label(*page, "m_stcAlpha"), QStringLiteral("\u03B1"));
                   EXPECT_EQ(Label(*page, "m_stcBeta"), QStringLiteral("\u03B2"));
                   EXPECT_EQ(Label(*page, "m_stcGamma"), QStringLiteral("\u03B3"));
                   EXPECT_EQ(TextLayoutProblems(*page), QStringList());
                   // The button is looked up by its role, not its caption, and pressing it ends
                   // the sheet.
                   QTest::mouseClick(
                       sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                       Qt::LeftButton);
               });
}

// Makes one test for each row, named after its case, for example
// Catalogue/PropertiesGeneral.ShowsTheStructure/ZeroValues, so a single structure can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Catalogue, PropertiesGeneral, testing::ValuesIn(kGeneralRows),
                         [](const testing::TestParamInfo<GeneralRow>& row) {
                             return std::string(row.param.case_);
                         });

// Whatever page the user looked at before, every opening starts on General, in the
// order General, Legend, Image, with OK and Cancel only; either closes the sheet.
TEST(PropertiesSheet, OpensOnGeneralWithOkAndCancelOnly) {
    // The same view serves all three openings, so a page remembered from one to the next would
    // come to light.
    CHookedView view;
    view.LoadSodiumChloride();
    // With this order the second opening follows a Cancel and the third an OK, so the return to
    // General is checked after both ways of closing.
    for (const QDialogButtonBox::StandardButton close :
         {QDialogButtonBox::Cancel, QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        DriveModal([&] { view.ShowProperties(); },
                   [&](QDialog& sheet) {
                       auto* tabs = sheet.findChild<QTabWidget*>();
                       ASSERT_NE(tabs, nullptr);
                       // Comparing the whole list settles the number of tabs and their order
                       // together with the texts.
                       EXPECT_EQ(TabTexts(*tabs),
                                 QStringList({QStringLiteral("General"), QStringLiteral("Legend"),
                                              QStringLiteral("Image")}));
                       EXPECT_EQ(tabs->currentIndex(), 0);
                       // The tab texts say nothing about what lies beneath them, so the type of
                       // each page is checked too.
                       EXPECT_NE(dynamic_cast<CPropsGeneralPage*>(tabs->widget(0)), nullptr);
                       EXPECT_NE(dynamic_cast<CPropsLegendPage*>(tabs->widget(1)), nullptr);
                       EXPECT_NE(dynamic_cast<CPropsImagePage*>(tabs->widget(2)), nullptr);
                       const auto* box = sheet.findChild<QDialogButtonBox*>();
                       ASSERT_NE(box, nullptr);
                       EXPECT_EQ(box->standardButtons(),
                                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
                       // Counts push buttons in the whole sheet, pages included, so one placed
                       // outside the button box would be noticed as well.
                       EXPECT_EQ(sheet.findChildren<QPushButton*>().size(), 2);
                       EXPECT_FALSE(sheet.windowFlags() & Qt::WindowContextHelpButtonHint);
                       // Looked at in this opening; the next one starts on General again.
                       tabs->setCurrentIndex(2);
                       // The click comes after the switch to Image, so the sheet is closed with a
                       // page other than General in front.
                       QTest::mouseClick(box->button(close), Qt::LeftButton);
                   });
    }
}

// Every structure's texts fit their places on the General page, with no text over
// another: the longest names and descriptions come from the catalogue itself.
TEST(PropertiesGeneralPage, EveryCatalogueEntryFits) {
    // One view takes all the entries in turn, each loaded before its own opening of the sheet.
    CHookedView view;
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.entry);
        RunCatalogueEntry(view, row);
        DriveModal([&] { view.ShowProperties(); },
                   [&](QDialog& sheet) {
                       const auto* tabs = sheet.findChild<QTabWidget*>();
                       ASSERT_NE(tabs, nullptr);
                       // Only the layout of the General page, tab 0, is examined; the wording is
                       // left to the table-driven test above.
                       EXPECT_EQ(TextLayoutProblems(*tabs->widget(0)), QStringList());
                       // Nothing was edited, so the sheet is simply dismissed before the next
                       // entry is loaded.
                       sheet.reject();
                   });
    }
}
