// Presentation mode: F11 (through the X server) makes the window full screen
// with the view on white or black, rods twice as thick, a larger legend and a
// larger panel font with nothing cut off; Esc stops a spin first and leaves
// after; leaving puts everything back; --presentation starts in it, a picture
// of the command line takes its look, and the settings keep the normal placement.
#include "XServerInput.h"

#include "CommandLine.h"
#include "PictureExport.h"
#include "PixelCount.h"
#include "PresentationMode.h"
#include "RodAxis.h"
#include "StartupRequest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QOpenGLWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

const QColor kGrey(128, 128, 128);

// The four corners of a frame, a pixel in from its edges.
std::vector<QColor> Corners(const QImage& image) {
    const int r = image.width() - 2, b = image.height() - 2;
    return {image.pixelColor(1, 1), image.pixelColor(r, 1), image.pixelColor(1, b),
            image.pixelColor(r, b)};
}

bool AllNear(const std::vector<QColor>& colours, QColor wanted) {
    return std::all_of(colours.begin(), colours.end(),
                       [&](QColor c) { return pixels::Near(c, wanted, 2); });
}

// A pixel of a rod along a: red, lit or in shade, and never the orange atoms.
bool IsRodRed(QColor p) {
    return p.red() - std::max(p.green(), p.blue()) > 30 && std::abs(p.green() - p.blue()) < 16;
}

// How wide the rods along a are drawn against their length on screen, each
// measured across its middle in the frame (window pixels from the bottom left,
// as the camera counts them); rods whose middle is hidden give none.
std::vector<std::optional<double>> RodWidthsPerLength(const CLatticeView& view,
                                                      const QImage& image) {
    const FrameCamera camera = view.CurrentFrame().camera;
    std::vector<std::optional<double>> widths;
    for (const CRod* rod : view.m_lattice.m_edgeRodsA) {
        const RodAxis axis = AxisOfRod(*rod);
        const auto start = ProjectToWindow(camera, axis.start[0], axis.start[1], axis.start[2]);
        const auto end = ProjectToWindow(camera, axis.end[0], axis.end[1], axis.end[2]);
        widths.emplace_back();
        if (!start || !end)
            continue;
        const QPointF along = end->at - start->at;
        const double length = std::hypot(along.x(), along.y());
        const QPointF across = QPointF(-along.y(), along.x()) / length;
        const QPointF middle = (start->at + end->at) / 2;
        auto rodAt = [&](double step) {
            const QPointF p = middle + across * step;
            const int x = int(std::lround(p.x())), y = image.height() - 1 - int(std::lround(p.y()));
            return image.rect().contains(x, y) && IsRodRed(image.pixelColor(x, y));
        };
        if (!rodAt(0))
            continue;
        // Out to each side, over a highlight's few white pixels, to the last red one.
        double reach[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const double sign = side ? -1 : 1;
            for (double step = 1, gap = 0; gap < 4 && step < 200; ++step) {
                if (rodAt(sign * step)) {
                    reach[side] = step;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
        }
        widths.back() = (reach[0] + reach[1] + 1) / length;
    }
    return widths;
}

// The legend's box: the light pixels near the top left corner, which stand
// out on the grey and on black.
QRect LegendBox(const QImage& image) {
    const QImage corner = image.copy(0, 0, 320, 160);
    return pixels::Bounds(
        corner, [](QColor p) { return p.red() > 180 && p.green() > 180 && p.blue() > 180; });
}

struct PanelState {
    double fontPoints;
    int formWidth;
};

} // namespace

class PresentationModeTest : public XServerInputTest {
protected:
    CPresentationMode& Mode() const { return Frame()->Presentation(); }
    QImage Grab() { return View().grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
    QRect Screen() const { return Frame()->screen()->geometry(); }
    PanelState PanelNow() const { return {Panel().font().pointSizeF(), Panel().FormWidth()}; }
    void ExpectFullScreen() {
        EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == Screen(); }))
            << Frame()->geometry().width() << "x" << Frame()->geometry().height();
        EXPECT_TRUE(Frame()->isFullScreen());
        EXPECT_TRUE(Mode().IsOn());
        EXPECT_TRUE(Frame()->Action(32850)->isChecked());
    }
    void ExpectRestored(const QRect& geometry, const PanelState& panel) {
        EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == geometry; }))
            << Frame()->geometry().x() << "," << Frame()->geometry().y() << " "
            << Frame()->geometry().width() << "x" << Frame()->geometry().height();
        EXPECT_FALSE(Frame()->isFullScreen());
        EXPECT_FALSE(Mode().IsOn());
        EXPECT_FALSE(Frame()->Action(32850)->isChecked());
        EXPECT_EQ(View().m_presentation, 0);
        EXPECT_EQ(Panel().font().pointSizeF(), panel.fontPoints);
        EXPECT_EQ(Panel().FormWidth(), panel.formWidth);
        EXPECT_TRUE(AllNear(Corners(Grab()), kGrey));
    }
};

TEST_F(PresentationModeTest, F11EntersWithTheProjectorLookAndLeavesAsItWas) {
    const QRect before = Frame()->geometry();
    const PanelState panel = PanelNow();
    const QImage normal = Grab();
    ASSERT_TRUE(AllNear(Corners(normal), kGrey));
    const auto normalWidths = RodWidthsPerLength(View(), normal);
    const QRect normalLegend = LegendBox(normal);
    ASSERT_FALSE(normalLegend.isEmpty());

    Run(QStringLiteral("key F11"));
    ExpectFullScreen();
    EXPECT_EQ(View().m_presentation, 1);
    QImage shown = Grab();
    EXPECT_TRUE(AllNear(Corners(shown), Qt::white));

    // The same rods, twice as thick for their length on screen.
    const auto widths = RodWidthsPerLength(View(), shown);
    int measured = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (!widths[i] || !normalWidths[i])
            continue;
        ++measured;
        EXPECT_NEAR(*widths[i] / *normalWidths[i], 2.0, 0.35) << "rod " << i;
    }
    EXPECT_GE(measured, 1);

    // The panel's text half as large again, and every control wide enough for it.
    EXPECT_DOUBLE_EQ(Panel().font().pointSizeF(), panel.fontPoints * 1.5);
    EXPECT_GT(Panel().FormWidth(), panel.formWidth * 1.3);
    int controls = 0;
    for (QWidget* control : Panel().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // A push button's hint is a style's least width; its text is what must fit.
        const bool pushButton = qobject_cast<QPushButton*>(control) != nullptr;
        const bool oneLineText =
            label ? !label->wordWrap() && !label->text().isEmpty() : button && !pushButton;
        if (pushButton) {
            EXPECT_LT(control->fontMetrics().horizontalAdvance(button->text()),
                      control->width() - 8)
                << control->objectName().toStdString();
        } else if (oneLineText) {
            ++controls;
            EXPECT_LE(control->sizeHint().width(), control->width())
                << control->objectName().toStdString();
        }
    }
    EXPECT_GT(controls, 15);

    // On black, the legend's light box shows: half as large again.
    View().m_presentationBackground = 1;
    shown = Grab();
    EXPECT_TRUE(AllNear(Corners(shown), Qt::black));
    const QRect legend = LegendBox(shown);
    EXPECT_NEAR(double(legend.width()) / normalLegend.width(), 1.5, 0.15);
    EXPECT_NEAR(double(legend.height()) / normalLegend.height(), 1.5, 0.15);

    Run(QStringLiteral("key F11"));
    ExpectRestored(before, panel);
    const auto backWidths = RodWidthsPerLength(View(), Grab());
    for (std::size_t i = 0; i < backWidths.size(); ++i) {
        if (backWidths[i] && normalWidths[i]) {
            EXPECT_NEAR(*backWidths[i] / *normalWidths[i], 1.0, 0.15) << "rod " << i;
        }
    }
}

// Esc on a spinning view stops the spin and stays; on a still one it leaves.
// Outside the mode it only ever stops.
TEST_F(PresentationModeTest, EscStopsTheSpinFirstThenLeaves) {
    const QRect before = Frame()->geometry();
    const PanelState panel = PanelNow();
    Run(QStringLiteral("key Escape"));
    EXPECT_FALSE(Frame()->isFullScreen());

    Run(QStringLiteral("key F11"));
    ExpectFullScreen();
    Run(QStringLiteral("key Return"));
    ASSERT_TRUE(WaitFor([&] { return View().m_animating == 1; }));
    Run(QStringLiteral("key Escape"));
    EXPECT_TRUE(WaitFor([&] { return View().m_animating == 0; }));
    QTest::qWait(100);
    EXPECT_TRUE(Mode().IsOn());
    EXPECT_TRUE(Frame()->isFullScreen());
    EXPECT_EQ(Frame()->Action(32773)->text(), QStringLiteral("Sto&p animation\tEsc"));

    Run(QStringLiteral("key Escape"));
    ExpectRestored(before, panel);
}

// --presentation opens the window in the mode, over whatever else it asks for.
TEST_F(PresentationModeTest, PresentationOptionStartsInIt) {
    std::string out, err;
    StartupRequest request;
    std::vector<std::string> arguments = {"orbilite", "Sodium chloride", "--block",
                                          "--presentation"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    ASSERT_EQ(HandleCommandLine(int(argv.size()), argv.data(), out, err, request), std::nullopt)
        << err;
    ApplyStartupRequest(*Frame(), request);
    ExpectFullScreen();
    EXPECT_EQ(View().m_lattice.m_name, L"Sodium chloride");
    EXPECT_EQ(View().m_multipleCells, 1);
    EXPECT_TRUE(AllNear(Corners(Grab()), Qt::white));
}

// Closed in the mode, the next run opens where the window was before it, not full screen.
TEST_F(PresentationModeTest, ClosingInItKeepsTheNormalPlacement) {
    // Clear of the top, where Qt moves a restored window down to leave room for a title bar.
    const QRect placement(Frame()->x() + 31, Frame()->y() + 43, 840, 660);
    Frame()->setGeometry(placement);
    ASSERT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }));
    Mode().Enter();
    ExpectFullScreen();
    Trigger(QStringLiteral("command57665")); // File > Exit
    ASSERT_TRUE(WaitFor([&] { return !Frame()->isVisible(); }));

    Start();
    EXPECT_TRUE(WaitFor([&] { return Frame()->geometry() == placement; }))
        << Frame()->geometry().x() << "," << Frame()->geometry().y() << " "
        << Frame()->geometry().width() << "x" << Frame()->geometry().height();
    EXPECT_FALSE(Frame()->isFullScreen());
    EXPECT_FALSE(Mode().IsOn());
    RemoveSettings();
}

// A picture from the command line with --presentation takes the mode's look.
TEST(PresentationPicture, ExportImageDrawsOnWhite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool presentation : {false, true}) {
        SCOPED_TRACE(presentation ? "--presentation" : "without");
        StartupRequest request;
        request.exportImage = dir.filePath(QStringLiteral("cubic.png")).toStdString();
        request.imageWidth = 200;
        request.imageHeight = 150;
        request.presentation = presentation;
        ASSERT_EQ(ExportPicture(request), 0);
        const QImage picture(dir.filePath(QStringLiteral("cubic.png")));
        EXPECT_TRUE(AllNear(Corners(picture), presentation ? QColor(Qt::white) : kGrey));
    }
}
