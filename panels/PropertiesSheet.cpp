// The Properties sheet of the structure on show: General, Legend and Image pages.
#include "PropertiesSheet.h"

#include "InterfaceLanguage.h"
#include "LatticeView.h"
#include "ModelTexts.h"
#include "ModuleFolder.h"
#include "PropsGeneralPage.h"
#include "PropsPicturePage.h"
#include "SymbolFont.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The context of the sheet's texts in the translations.
struct PropertiesSheet {
    Q_DECLARE_TR_FUNCTIONS(PropertiesSheet)
};

// "2.8664 Å", with the interface's decimal sign; a radius is left empty unless it is above 0.
QString Length(double angstrom) {
    // Four decimals are written even for a round value, so 3.5 reads as 3.5000 with the unit after
    // it.
    return InterfaceLocale().toString(angstrom, 'f', 4) + QStringLiteral(" \u00C5");
}
// Zero stands for an unknown radius here: it gives an empty string, so the label stays blank
// instead of showing 0.0000 Å.
QString Radius(double angstrom) {
    return angstrom > 0 ? Length(angstrom) : QString();
}
// No decimals are kept: 109.47 is rounded and shows as 109°.
QString Angle(double degrees) {
    return InterfaceLocale().toString(degrees, 'f', 0) + QStringLiteral("\u00B0");
}

// The formula is added in parentheses only when both texts are there. Without a name the formula
// is dropped too, so the label never starts with a bare parenthesis.
QString NameWithFormula(const CLattice& l) {
    if (l.m_name.empty() || l.m_formula.empty())
        return CatalogueText(l.m_name);
    return CatalogueText(l.m_name) + QStringLiteral(" (") +
           FormulaText(QString::fromStdWString(l.m_formula)) + QLatin1Char(')');
}

// Sets the page's strings only. The labels don't change until OnInitDialog copies the strings
// over, so this has to run first.
void Fill(CPropsGeneralPage& page, const CLattice& l) {
    page.m_strName = NameWithFormula(l);
    page.m_strLattice = ClassificationText(l.GetShownLatticeText());
    page.m_strSites = ClassificationText(l.GetSiteText());
    page.m_strStructure = CatalogueText(l.m_structure);
    page.m_strMineral = CatalogueText(l.m_mineral);
    page.m_strLatticeLabel = CatalogueText(l.m_latticeLabel);
    page.m_strLatticeRadius = Radius(l.m_latticeRadius);
    page.m_strSiteLabel = CatalogueText(l.m_siteLabel);
    page.m_strSiteRadius = Radius(l.m_siteRadius);
    page.m_strA = Length(l.m_a);
    page.m_strB = Length(l.m_b);
    page.m_strC = Length(l.m_c);
    page.m_strAlpha = Angle(l.m_alpha);
    page.m_strBeta = Angle(l.m_beta);
    page.m_strGamma = Angle(l.m_gamma);
}

} // namespace

// Returns once the user has closed the sheet. The sheet lives on the stack and owns its pages
// through the tab widget, so they all go with it on return.
void ShowPropertiesSheet(CLatticeView& view) {
    const CLattice& lattice = view.m_lattice;
    QDialog sheet(view.window());
    sheet.setObjectName(QStringLiteral("PropertiesSheet"));
    sheet.setWindowTitle(PropertiesSheet::tr("%1 Properties").arg(CatalogueText(lattice.m_name)));
    sheet.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* tabs = new QTabWidget(&sheet);
    // Made without a parent: addTab hands the page to the tab widget, which deletes it. The two
    // pages below work the same way.
    auto* general = new CPropsGeneralPage;
    Fill(*general, lattice);
    general->OnInitDialog();
    tabs->addTab(general, PropertiesSheet::tr("General"));

    auto* legend = new CPropsLegendPage;
    legend->m_strCaption = PropertiesSheet::tr("Unit cell axes and angles");
    // Only the path is set here. The page loads the file when its tab is first opened, and does so
    // once, so caption and path must be in place before exec.
    legend->m_strPath = PicturePath(QStringLiteral("Legend.jpg"));
    tabs->addTab(legend, PropertiesSheet::tr("Legend"));

    auto* image = new CPropsImagePage;
    image->m_strCaption = CatalogueText(lattice.m_caption);
    // A structure without a picture file gives the path of the folder, which LoadPicture refuses
    // because it isn't a regular file. The page then shows the box's own text.
    image->m_strPath = PicturePath(QString::fromStdWString(lattice.m_imageFile));
    tabs->addTab(image, PropertiesSheet::tr("Image"));

    // OK and Cancel both just close the sheet; there is no Help and no Apply.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);

    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // The hint counts only what the layout already holds, so this comes after the tabs and buttons
    // are added.
    sheet.setFixedSize(sheet.sizeHint());
    sheet.exec();
}
