// The two columns: the control panel keeps its form width on the right, the 3D
// view takes the rest less the bar; minimising touches nothing; the bar between
// them ignores the mouse.
#include "AppFixture.h"

#include "FixedSplitterWnd.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QTest>

class LayoutTest : public FrameTest {
protected:
    QWidget* Splitter() const { return Frame()->centralWidget(); }
    QWidget* ViewPane() const { return Frame()->LatticeView(); }
    // The right-hand column: the scroll area that holds the panel.
    QWidget* PanelColumn() const {
        QWidget* w = Frame()->ControlPanel();
        while (w && w->parentWidget() != Splitter())
            w = w->parentWidget();
        return w;
    }
    // Resizes the window so that its client area is cx wide and, when tall, holds the
    // whole form; waits until the columns have followed.
    void ResizeClient(int cx, bool tall) {
        const int chrome = Frame()->height() - Splitter()->height();
        const int cy = tall ? Panel().height() + 20 : Panel().height() / 2;
        Frame()->resize(cx + (Frame()->width() - Splitter()->width()), cy + chrome);
        ASSERT_TRUE(WaitFor([&] {
            return Splitter()->width() == cx && Splitter()->height() == cy &&
                   PanelColumn()->x() + PanelColumn()->width() == cx;
        })) << Splitter()->width()
            << " x " << Splitter()->height();
    }
};

TEST_F(LayoutTest, PanelKeepsItsFormWidthAndTheViewTakesTheRest) {
    const int w = Panel().FormWidth();
    ASSERT_GT(w, 100);
    EXPECT_EQ(Panel().width(), w);
    for (int cx : {1100, 900, 2 * w + 11, w + 200}) {
        SCOPED_TRACE(cx);
        ResizeClient(cx, true);
        EXPECT_EQ(PanelColumn()->geometry(), QRect(cx - w, 0, w, Splitter()->height()));
        EXPECT_EQ(ViewPane()->geometry(), QRect(0, 0, cx - w - 11, Splitter()->height()));
        EXPECT_EQ(View().width(), cx - w - 11);
    }
}

// The window of a first run shows the whole panel, with no scroll bar.
TEST_F(LayoutTest, DefaultWindowShowsTheWholePanel) {
    auto* scroller = qobject_cast<QScrollArea*>(PanelColumn());
    ASSERT_NE(scroller, nullptr);
    QTest::qWait(100);
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_GE(scroller->viewport()->height(), Panel().height());
    EXPECT_EQ(Frame()->width(), 960);
    EXPECT_GE(Frame()->height(), 720);
}

// A window shorter than the form scrolls the panel; the column grows by the scroll
// bar so that no control is cut off at the side.
TEST_F(LayoutTest, ShortWindowScrollsThePanelWithoutCuttingItsWidth) {
    ResizeClient(1000, false);
    auto* scroller = qobject_cast<QScrollArea*>(PanelColumn());
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(WaitFor([&] { return scroller->verticalScrollBar()->isVisible(); }));
    EXPECT_GE(scroller->viewport()->width(), Panel().FormWidth());
    EXPECT_EQ(ViewPane()->width(), 1000 - PanelColumn()->width() - 11);
    EXPECT_EQ(PanelColumn()->x() + PanelColumn()->width(), 1000);
}

TEST_F(LayoutTest, MinimisingLeavesTheColumnsAlone) {
    ResizeClient(900, true);
    const QRect view = ViewPane()->geometry(), panel = PanelColumn()->geometry();
    Frame()->OnSize(true, 1400); // what a minimised window may report
    EXPECT_EQ(ViewPane()->geometry(), view);
    EXPECT_EQ(PanelColumn()->geometry(), panel);
    Frame()->showMinimized();
    QTest::qWait(100);
    EXPECT_EQ(ViewPane()->geometry(), view);
    EXPECT_EQ(PanelColumn()->geometry(), panel);
    Frame()->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    EXPECT_TRUE(WaitFor([&] { return ViewPane()->geometry() == view; }));
}

// No handle, no resize cursor, and a drag across the bar moves nothing.
TEST_F(LayoutTest, BarBetweenTheColumnsIgnoresTheMouse) {
    ResizeClient(900, true);
    EXPECT_TRUE(Splitter()->findChildren<QSplitterHandle*>().isEmpty());
    const QRect view = ViewPane()->geometry(), panel = PanelColumn()->geometry();
    const QPoint bar((view.right() + panel.left()) / 2, Splitter()->height() / 2);
    ASSERT_EQ(Splitter()->childAt(bar), nullptr); // the bar is the splitter itself
    EXPECT_NE(Splitter()->cursor().shape(), Qt::SplitHCursor);
    EXPECT_NE(Splitter()->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(Splitter(), Qt::LeftButton, {}, bar);
    QTest::mouseMove(Splitter(), bar - QPoint(120, 0));
    QTest::mouseRelease(Splitter(), Qt::LeftButton, {}, bar - QPoint(120, 0));
    QTest::qWait(20);
    EXPECT_EQ(ViewPane()->geometry(), view);
    EXPECT_EQ(PanelColumn()->geometry(), panel);
}
