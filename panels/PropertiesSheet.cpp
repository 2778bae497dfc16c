// The Properties sheet of the structure on show: General, Legend and Image pages.
#include "PropertiesSheet.h"

#include "LatticeView.h"
#include "ModuleFolder.h"
#include "PropsGeneralPage.h"
#include "PropsPicturePage.h"
#include "SymbolFont.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Text(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// "%.4lf Å"; a radius is left empty unless it is above 0.
QString Length(double angstrom) {
    return QString::asprintf("%.4f \u00C5", angstrom);
}
QString Radius(double angstrom) {
    return angstrom > 0 ? Length(angstrom) : QString();
}
QString Angle(double degrees) {
    return QString::asprintf("%.0f\u00B0", degrees);
}

QString NameWithFormula(const CLattice& l) {
    if (l.m_name.empty() || l.m_formula.empty())
        return Text(l.m_name);
    return Text(l.m_name) + QStringLiteral(" (") + FormulaText(Text(l.m_formula)) +
           QLatin1Char(')');
}

void Fill(CPropsGeneralPage& page, const CLattice& l) {
    page.m_strName = NameWithFormula(l);
    page.m_strLattice = Text(l.GetShownLatticeText());
    page.m_strSites = Text(l.GetSiteText());
    page.m_strStructure = Text(l.m_structure);
    page.m_strMineral = Text(l.m_mineral);
    page.m_strLatticeLabel = Text(l.m_latticeLabel);
    page.m_strLatticeRadius = Radius(l.m_latticeRadius);
    page.m_strSiteLabel = Text(l.m_siteLabel);
    page.m_strSiteRadius = Radius(l.m_siteRadius);
    page.m_strA = Length(l.m_a);
    page.m_strB = Length(l.m_b);
    page.m_strC = Length(l.m_c);
    page.m_strAlpha = Angle(l.m_alpha);
    page.m_strBeta = Angle(l.m_beta);
    page.m_strGamma = Angle(l.m_gamma);
}

} // namespace

void ShowPropertiesSheet(CLatticeView& view) {
    const CLattice& lattice = view.m_lattice;
    QDialog sheet(view.window());
    sheet.setObjectName(QStringLiteral("PropertiesSheet"));
    sheet.setWindowTitle(Text(lattice.m_name) + QStringLiteral(" Properties"));
    sheet.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* tabs = new QTabWidget(&sheet);
    auto* general = new CPropsGeneralPage;
    Fill(*general, lattice);
    general->OnInitDialog();
    tabs->addTab(general, QStringLiteral("General"));

    auto* legend = new CPropsLegendPage;
    legend->m_strCaption = QStringLiteral("Unit cell axes and angles");
    legend->m_strPath = PicturePath(QStringLiteral("Legend.jpg"));
    tabs->addTab(legend, QStringLiteral("Legend"));

    auto* image = new CPropsImagePage;
    image->m_strCaption = Text(lattice.m_caption);
    image->m_strPath = PicturePath(Text(lattice.m_imageFile));
    tabs->addTab(image, QStringLiteral("Image"));

    // OK and Cancel both just close the sheet; there is no Help and no Apply.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);

    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    sheet.setFixedSize(sheet.sizeHint());
    sheet.exec();
}
