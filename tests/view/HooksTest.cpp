// What the view leaves to the libraries above it: each entry hands its own row to
// the entry hook, the right mouse button reaches the Properties hook, and a view
// without hooks does neither.
#include "Catalogue.h"
#include "LatticeView.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void RightClick(CLatticeView& view) {
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
}

// The first, a close packing and the last of the menus.
const struct {
    void (CLatticeView::*load)();
    const char* entry;
} kEntries[] = {
    {&CLatticeView::LoadPrimitiveCubic, "LoadPrimitiveCubic"},
    {&CLatticeView::LoadClosePackedHexagonal, "LoadClosePackedHexagonal"},
    {&CLatticeView::LoadZincSulfideII, "LoadZincSulfideII"},
};

} // namespace

TEST(ViewHooks, EntriesAndTheRightButtonReachTheirHooks) {
    CLatticeView view;
    std::vector<std::string> run;
    int sheets = 0;
    view.SetEntryHook([&](CLatticeView& target, const CatalogueRow& row) {
        EXPECT_EQ(&target, &view);
        run.emplace_back(row.entry);
    });
    view.SetPropertiesHook([&](CLatticeView& target) {
        EXPECT_EQ(&target, &view);
        ++sheets;
    });
    for (const auto& e : kEntries)
        (view.*e.load)();
    EXPECT_EQ(run,
              (std::vector<std::string>{kEntries[0].entry, kEntries[1].entry, kEntries[2].entry}));
    RightClick(view);
    view.ShowProperties();
    EXPECT_EQ(sheets, 2);
}

TEST(ViewHooks, WithoutHooksNothingHappens) {
    CLatticeView view;
    for (const auto& e : kEntries)
        (view.*e.load)();
    RightClick(view);
    view.ShowProperties();
    EXPECT_TRUE(view.m_lattice.m_name.empty());
    EXPECT_TRUE(view.m_lattice.m_latticeAtoms.IsEmpty());
}
