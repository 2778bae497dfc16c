// Pictures of the whole window in four states, with a check of what each must show.
// With ORBILITE_SCREENSHOT_DIR set they are kept there as PNG files to look at.
#include "AppFixture.h"

#include <cstdlib>

#include <QCheckBox>
#include <QDir>
#include <QOpenGLWindow>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

class ScreenshotTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Frame()->resize(900, 760);
        ASSERT_TRUE(WaitFor([&] { return Frame()->width() == 900; }));
    }
    // The whole window, once the last change has been drawn; and the 3D pane's part.
    QImage Shot(const char* file) {
        QTest::qWait(50);
        View().Redraw();
        int frames = 0;
        auto connection =
            QObject::connect(View().Surface(), &QOpenGLWindow::frameSwapped, [&] { ++frames; });
        WaitFor([&] { return frames > 0; }, 2000);
        QObject::disconnect(connection);
        // The 3D pane is a native window of its own, which a widget grab leaves
        // out: its frame goes in where the pane lies. (A grab of the screen would
        // take whatever window of another test lies on top.)
        QImage window = Frame()->grab().toImage();
        const QPoint at = View().mapTo(Frame(), QPoint(0, 0)) * window.devicePixelRatio();
        QPainter(&window).drawImage(at, View().grabFramebuffer());
        const QString dir = qEnvironmentVariable("ORBILITE_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window.save(QDir(dir).filePath(QString::fromLatin1(file)));
        const QRect pane(View().mapTo(Frame(), QPoint(0, 0)), View().size());
        return window.copy(pane).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScreenshotTest, StartUpWindow) {
    const HueCounts hues = CountHues(Shot("orbilite-startup.png"));
    EXPECT_GT(hues.orange, 500);                       // the eight lattice atoms
    EXPECT_GT(hues.red + hues.green + hues.blue, 200); // the rods along a, b and c
}

TEST_F(ScreenshotTest, SodiumChlorideInTheBlockOfEightCells) {
    Trigger(QStringLiteral("LoadSodiumChloride"));
    Click(Panel().m_chkMultipleCells);
    const HueCounts hues = CountHues(Shot("orbilite-sodium-chloride-block.png"));
    EXPECT_GT(hues.orange, 2000); // chloride on the lattice points
    EXPECT_GT(hues.green, 1000);  // sodium in the octahedral holes
}

TEST_F(ScreenshotTest, CubicPackingWithPlanesOneAndThree) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_chkRods); // the rods share the plane colours: without them only atoms count
    const HueCounts planeOne = CountHues(Shot("orbilite-cubic-packing-plane-1.png"));
    Click(Panel().m_chkPlane[3]);
    Click(Panel().m_btnNext[1]); // the second layers: the first are single corner atoms
    Click(Panel().m_btnNext[3]);
    Click(Panel().m_chkRods);
    const QImage withRods = Shot("orbilite-cubic-packing-planes-1-3.png");
    Click(Panel().m_chkRods);
    const QImage withoutRods = Shot("orbilite-cubic-packing-planes-1-3-no-rods.png");
    const HueCounts planes = CountHues(withoutRods);
    EXPECT_GT(planeOne.red, 1000);
    EXPECT_LT(planeOne.blue, 50);
    EXPECT_GT(planes.blue, 500);
    EXPECT_GT(planes.red, 500);
    // The rods show in the gaps between the atoms, in the colours of the planes
    // of their axes; they may as well cover atoms of the same colour.
    QImage changed = withRods;
    for (int y = 0; y < withRods.height(); ++y)
        for (int x = 0; x < withRods.width(); ++x) {
            const QColor p = withRods.pixelColor(x, y), q = withoutRods.pixelColor(x, y);
            const bool differs = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                                     std::abs(p.blue() - q.blue()) >
                                 60;
            if (!differs)
                changed.setPixelColor(x, y, QColor(128, 128, 128));
        }
    const HueCounts rods = CountHues(changed);
    const int rodPixels = rods.red + rods.blue;
    EXPECT_GT(rodPixels, 1000);
}

TEST_F(ScreenshotTest, HexagonalPackingWithTetrahedralHolesAndTheirEdges) {
    Trigger(QStringLiteral("LoadClosePackedHexagonal"));
    Click(Panel().m_radSites);
    Click(Panel().m_chkHalfII); // both halves
    Click(Panel().m_chkEdges);
    const QImage pane = Shot("orbilite-hexagonal-packing-tetrahedral-edges.png");
    EXPECT_EQ(View().m_lattice.m_siteFill, 4);
    EXPECT_GT(CountHues(pane).green, 300);                 // the holes
    EXPECT_GT(CountExact(pane, QColor(255, 255, 0)), 100); // their edges, unlit yellow
    Click(Panel().m_chkEdges);
    EXPECT_LT(CountExact(Shot("orbilite-hexagonal-packing-tetrahedral.png"), QColor(255, 255, 0)),
              20);
}

// The View menu's overlays: the legend of the cubic packing's planes, the cell
// axes of the triclinic cell, and everything on the sodium chloride block.
TEST_F(ScreenshotTest, LegendAxesAndAtomLabels) {
    auto differing = [](const QImage& a, const QImage& b, const QRect& part) {
        int count = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_chkPlane[3]);
    Click(Panel().m_btnNext[1]); // plane 1 on its second layer, plane 3 on its first
    const QImage legend = Shot("orbilite-legend-cubic-packing-planes.png");
    Trigger(QStringLiteral("command32840")); // the legend off
    const QImage none = Shot("orbilite-cubic-packing-planes-no-legend.png");
    const QRect topLeft(0, 0, legend.width() / 3, legend.height() / 4);
    EXPECT_GT(differing(legend, none, topLeft), 1000);
    EXPECT_EQ(differing(legend, none, legend.rect()), differing(legend, none, topLeft));

    Trigger(QStringLiteral("LoadPrimitiveTriclinic"));
    const QImage cell = Shot("orbilite-triclinic-no-axes.png");
    Trigger(QStringLiteral("command32841"));
    const QImage axes = Shot("orbilite-cell-axes-triclinic.png");
    const QRect bottomLeft(0, axes.height() * 3 / 4, axes.width() / 4, axes.height() / 4);
    const HueCounts triad = CountHues(axes.copy(bottomLeft));
    EXPECT_GT(triad.red, 30);
    EXPECT_GT(triad.green, 30);
    EXPECT_GT(triad.blue, 30);
    EXPECT_EQ(differing(cell, axes, axes.rect()), differing(cell, axes, bottomLeft));

    Trigger(QStringLiteral("LoadSodiumChloride"));
    Click(Panel().m_chkMultipleCells);
    Trigger(QStringLiteral("command32840")); // the legend on again
    const QImage unlabelled = Shot("orbilite-sodium-chloride-block-legend-axes.png");
    Trigger(QStringLiteral("command32842"));
    const QImage labelled = Shot("orbilite-sodium-chloride-block-labels.png");
    EXPECT_GT(differing(unlabelled, labelled, labelled.rect()), 500);
}
