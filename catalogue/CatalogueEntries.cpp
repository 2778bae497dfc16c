// The catalogue entries of the 3D view: each hands its row to the protocol.
#include "Catalogue.h"
#include "LatticeView.h"

namespace {
// Looks the command up in kCatalogue and runs its row on the view. A command without a row does
// nothing, so the view keeps its present structure and panel texts.
void Run(CLatticeView& view, int command) {
    if (const CatalogueRow* row = FindCatalogueRow(command))
        RunCatalogueEntry(view, *row);
}
} // namespace

// The number alone ties a method to its row, and the compiler does not check the pairing. A
// changed command has to change here and in kCatalogue together, keeping the row whose entry field
// names this method.
void CLatticeView::LoadPrimitiveCubic() {
    Run(*this, 32778);
}
void CLatticeView::LoadBodyCenteredCubic() {
    Run(*this, 32779);
}
void CLatticeView::LoadFaceCenteredCubic() {
    Run(*this, 32780);
}
void CLatticeView::LoadPrimitiveTetragonal() {
    Run(*this, 32781);
}
void CLatticeView::LoadBodyCenteredTetragonal() {
    Run(*this, 32782);
}
void CLatticeView::LoadPrimitiveOrthorhombic() {
    Run(*this, 32783);
}
void CLatticeView::LoadBodyCenteredOrthorhombic() {
    Run(*this, 32784);
}
void CLatticeView::LoadEndCenteredOrthorhombic() {
    Run(*this, 32785);
}
void CLatticeView::LoadFaceCenteredOrthorhombic() {
    Run(*this, 32786);
}
void CLatticeView::LoadPrimitiveHexagonal() {
    Run(*this, 32787);
}
void CLatticeView::LoadPrimitiveTrigonal() {
    Run(*this, 32788);
}
void CLatticeView::LoadPrimitiveMonoclinic() {
    Run(*this, 32789);
}
void CLatticeView::LoadEndCenteredMonoclinic() {
    Run(*this, 32790);
}
void CLatticeView::LoadPrimitiveTriclinic() {
    Run(*this, 32791);
}
// The row's kind sends this one to RunClosePackedEntry, so the result depends on the view's
// current site type and fill as well as on the row. The radii come out as sqrt(2) / 4 = 0.3536 and
// (1 - 0.7071) / 2 = 0.1464.
void CLatticeView::LoadClosePackedCubic() {
    Run(*this, 32792);
}
// Gets the same computed radii as the cubic packing, but the Edge orientation and m_morePlanes =
// 0.
void CLatticeView::LoadClosePackedHexagonal() {
    Run(*this, 32793);
}
void CLatticeView::LoadAluminum() {
    Run(*this, 32794);
}
void CLatticeView::LoadCarbon() {
    Run(*this, 32795);
}
void CLatticeView::LoadCopper() {
    Run(*this, 32796);
}
void CLatticeView::LoadGold() {
    Run(*this, 32797);
}
void CLatticeView::LoadIron() {
    Run(*this, 32798);
}
void CLatticeView::LoadMagnesium() {
    Run(*this, 32799);
}
void CLatticeView::LoadPlatinum() {
    Run(*this, 32800);
}
void CLatticeView::LoadSilicon() {
    Run(*this, 32801);
}
void CLatticeView::LoadSodium() {
    Run(*this, 32802);
}
void CLatticeView::LoadTungsten() {
    Run(*this, 32803);
}
void CLatticeView::LoadBariumChloride() {
    Run(*this, 32804);
}
void CLatticeView::LoadBerylliumOxide() {
    Run(*this, 32805);
}
void CLatticeView::LoadCadmiumChloride() {
    Run(*this, 32806);
}
void CLatticeView::LoadCadmiumIodide() {
    Run(*this, 32807);
}
void CLatticeView::LoadCadmiumSelenide() {
    Run(*this, 32808);
}
void CLatticeView::LoadCalciumFluoride() {
    Run(*this, 32809);
}
void CLatticeView::LoadCesiumChloride() {
    Run(*this, 32810);
}
void CLatticeView::LoadCesiumIodide() {
    Run(*this, 32811);
}
void CLatticeView::LoadCobaltSelenide() {
    Run(*this, 32812);
}
void CLatticeView::LoadLithiumOxide() {
    Run(*this, 32813);
}
void CLatticeView::LoadMagnesiumChloride() {
    Run(*this, 32814);
}
void CLatticeView::LoadNickelArsenide() {
    Run(*this, 32815);
}
void CLatticeView::LoadPotassiumBromide() {
    Run(*this, 32816);
}
void CLatticeView::LoadPotassiumSulfide() {
    Run(*this, 32817);
}
void CLatticeView::LoadSodiumChloride() {
    Run(*this, 32818);
}
void CLatticeView::LoadVanadiumBromide() {
    Run(*this, 32819);
}
// Shares its formula and both radii with LoadZincSulfideII; the cell differs, cubic here with a =
// 5.4093 and hexagonal there. FindCatalogueRowByName compares whole names, so "zinc sulfide"
// without the numeral finds neither.
void CLatticeView::LoadZincSulfideI() {
    Run(*this, 32820);
}
void CLatticeView::LoadZincSulfideII() {
    Run(*this, 32821);
}
