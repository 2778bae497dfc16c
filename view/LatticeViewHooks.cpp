// The view's commands that the libraries above it carry out: the catalogue entries
// and the Properties sheet, each handed to the hook the application installed.
#include "Catalogue.h"
#include "LatticeView.h"

// Shared path of the Load commands below. The number is looked up with FindCatalogueRow, and the
// row it finds goes to the entry hook together with this view. The view itself loads nothing here,
// so what a command does is decided by the hook.
void CLatticeView::RunEntry(int command) {
    // With no hook installed the command ends here, before the lookup, and leaves the view as it
    // was.
    if (!m_entryHook)
        return;
    // A number that finds no row is dropped silently: the hook takes the row by reference and so
    // must have one.
    if (const CatalogueRow* row = FindCatalogueRow(command))
        m_entryHook(*this, *row);
}

// Needs no catalogue row, so it goes to its own hook directly and does nothing while that hook is
// unset.
void CLatticeView::ShowProperties() {
    if (m_propertiesHook)
        m_propertiesHook(*this);
}

void CLatticeView::LoadPrimitiveCubic() {
    // The numbers are lookup keys and run without a gap from 32778 here to 32821 in the last
    // method, in the order of the definitions. Renumbering the catalogue means changing them here
    // too, or a command would find another row or none.
    RunEntry(32778);
}
void CLatticeView::LoadBodyCenteredCubic() {
    RunEntry(32779);
}
void CLatticeView::LoadFaceCenteredCubic() {
    RunEntry(32780);
}
void CLatticeView::LoadPrimitiveTetragonal() {
    RunEntry(32781);
}
void CLatticeView::LoadBodyCenteredTetragonal() {
    RunEntry(32782);
}
void CLatticeView::LoadPrimitiveOrthorhombic() {
    RunEntry(32783);
}
void CLatticeView::LoadBodyCenteredOrthorhombic() {
    RunEntry(32784);
}
void CLatticeView::LoadEndCenteredOrthorhombic() {
    RunEntry(32785);
}
void CLatticeView::LoadFaceCenteredOrthorhombic() {
    RunEntry(32786);
}
void CLatticeView::LoadPrimitiveHexagonal() {
    RunEntry(32787);
}
void CLatticeView::LoadPrimitiveTrigonal() {
    RunEntry(32788);
}
void CLatticeView::LoadPrimitiveMonoclinic() {
    RunEntry(32789);
}
void CLatticeView::LoadEndCenteredMonoclinic() {
    RunEntry(32790);
}
void CLatticeView::LoadPrimitiveTriclinic() {
    RunEntry(32791);
}
void CLatticeView::LoadClosePackedCubic() {
    RunEntry(32792);
}
void CLatticeView::LoadClosePackedHexagonal() {
    RunEntry(32793);
}
void CLatticeView::LoadAluminum() {
    RunEntry(32794);
}
void CLatticeView::LoadCarbon() {
    RunEntry(32795);
}
void CLatticeView::LoadCopper() {
    RunEntry(32796);
}
void CLatticeView::LoadGold() {
    RunEntry(32797);
}
void CLatticeView::LoadIron() {
    RunEntry(32798);
}
void CLatticeView::LoadMagnesium() {
    RunEntry(32799);
}
void CLatticeView::LoadPlatinum() {
    RunEntry(32800);
}
void CLatticeView::LoadSilicon() {
    RunEntry(32801);
}
void CLatticeView::LoadSodium() {
    RunEntry(32802);
}
void CLatticeView::LoadTungsten() {
    RunEntry(32803);
}
void CLatticeView::LoadBariumChloride() {
    RunEntry(32804);
}
void CLatticeView::LoadBerylliumOxide() {
    RunEntry(32805);
}
void CLatticeView::LoadCadmiumChloride() {
    RunEntry(32806);
}
void CLatticeView::LoadCadmiumIodide() {
    RunEntry(32807);
}
void CLatticeView::LoadCadmiumSelenide() {
    RunEntry(32808);
}
void CLatticeView::LoadCalciumFluoride() {
    RunEntry(32809);
}
void CLatticeView::LoadCesiumChloride() {
    RunEntry(32810);
}
void CLatticeView::LoadCesiumIodide() {
    RunEntry(32811);
}
void CLatticeView::LoadCobaltSelenide() {
    RunEntry(32812);
}
void CLatticeView::LoadLithiumOxide() {
    RunEntry(32813);
}
void CLatticeView::LoadMagnesiumChloride() {
    RunEntry(32814);
}
void CLatticeView::LoadNickelArsenide() {
    RunEntry(32815);
}
void CLatticeView::LoadPotassiumBromide() {
    RunEntry(32816);
}
void CLatticeView::LoadPotassiumSulfide() {
    RunEntry(32817);
}
void CLatticeView::LoadSodiumChloride() {
    RunEntry(32818);
}
void CLatticeView::LoadVanadiumBromide() {
    RunEntry(32819);
}
void CLatticeView::LoadZincSulfideI() {
    RunEntry(32820);
}
void CLatticeView::LoadZincSulfideII() {
    // End of the run: 32778 + 43, for the 44th command.
    RunEntry(32821);
}
