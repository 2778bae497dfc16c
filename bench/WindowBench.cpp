// What a user sees of the spin: the program's own main window, its view W x H,
// the largest scene spinning (sodium chloride in the block of eight cells),
// frames counted where they reach the window system, at glXSwapBuffers.
//
// One configuration a run, so that the peak memory is that configuration's:
//   orbilite_window_bench --width 800 --height 600 --quality 5 [--empty]
//                         [--overlays none|legend,axes,labels] [--miller]
//                         [--presentation-look]
// First the spin draws as fast as it can (unpaced: the frame's cost), then as
// the program spins for its users (at most one frame per refresh). --empty
// clears the scene lists after loading, so that the same window draws only its
// clear: the floor. --overlays sets what is drawn over the picture (without
// it, the program's own choice: the legend alone). --miller shows the (1 1 1)
// Miller plane's first layer; --presentation-look draws as presentation mode
// does (white, lines twice as thick) in the same window. It prints one line of
// name=value figures; scripts/bench-window runs it and makes the table.
#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"
#include "OrbiliteApp.h"
#include "ProcessFigures.h"
#include "SwapCounter.h"

#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// The real event loop for a while, as app.exec() runs it (QTest::qWait sleeps
// between its passes, which would hold back an unpaced spin).
void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        RunEventsFor(10);
    return done();
}

// Resizes the main window until the view's drawing area is exactly the size
// asked for: the toolbar, menus, status bar and panel take what they take.
bool FitViewTo(CMainFrame& frame, CLatticeView& view, int width, int height) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int dw = width - view.width(), dh = height - view.height();
        if (dw == 0 && dh == 0)
            return true;
        frame.resize(frame.width() + dw, frame.height() + dh);
        WaitFor([&] { return view.width() == width && view.height() == height; }, 500);
    }
    return view.width() == width && view.height() == height;
}

// The lattice's scene lists emptied: the view then draws its clear and nothing else.
void EmptyTheScene(CLatticeView& view) {
    view.m_lattice.ClearLatticeAtoms();
    view.m_lattice.ClearEdgeRods();
    view.m_lattice.ClearSiteAtoms();
    view.m_lattice.ClearSiteAxes();
    view.m_lattice.ClearSiteEdges();
}

// Pixels of the view on screen that are not its grey background: nought for an
// empty scene, and the proof that the view on screen is the one measured.
long ScenePixels(CLatticeView& view) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint at = view.mapToGlobal(QPoint(0, 0));
    const QImage shot =
        screen->grabWindow(0, at.x(), at.y(), view.width(), view.height()).toImage();
    long count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const auto near = [](int c) { return c >= 125 && c <= 130; };
            if (!near(qRed(p)) || !near(qGreen(p)) || !near(qBlue(p)))
                ++count;
        }
    return count;
}

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Span {
    long long frames = 0;
    double frameMs = 0; // from the first swap to the last, per frame
    double perSecond = 0;
    double cores = 0; // CPU time of the process over wall time
    size_t drawables = 0;
};

// Frames of the window that swaps most, while the event loop runs for ms.
Span Measure(int ms) {
    const std::vector<SwapTally> before = SwapTallies();
    const double cpu0 = ProcessCpuSeconds();
    const std::int64_t wall0 = SteadyNs();
    RunEventsFor(ms);
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double wall = double(SteadyNs() - wall0) / 1e9;
    const std::vector<SwapTally> after = SwapTallies();

    Span span;
    span.cores = cpu / wall;
    span.drawables = after.size();
    if (after.empty())
        return span;
    const SwapTally& busiest =
        *std::max_element(after.begin(), after.end(),
                          [](const SwapTally& a, const SwapTally& b) { return a.count < b.count; });
    SwapTally start;
    for (const SwapTally& tally : before)
        if (tally.drawable == busiest.drawable)
            start = tally;
    span.frames = busiest.count - start.count;
    span.perSecond = double(span.frames) / wall;
    if (span.frames > 0 && start.count > 0)
        span.frameMs = double(busiest.lastNs - start.lastNs) / 1e6 / double(span.frames);
    return span;
}

} // namespace

int main(int argc, char** argv) {
    // The program as on an X desktop, drawing through GLX (whose swap is counted),
    // with a settings folder of its own: no saved placement comes in or goes out.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_glx");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    COrbiliteApp app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption widthOption("width", "Width of the view.", "pixels", "800");
    const QCommandLineOption heightOption("height", "Height of the view.", "pixels", "600");
    const QCommandLineOption qualityOption("quality", "Quality, 1 to 10.", "level", "5");
    const QCommandLineOption secondsOption("seconds", "Seconds of each measure.", "s", "3");
    const QCommandLineOption warmUpOption("warm-up", "Seconds before each.", "s", "0.5");
    const QCommandLineOption emptyOption("empty", "The same window with nothing to draw.");
    const QCommandLineOption overlaysOption(
        "overlays", "What is drawn over the picture: none, or legend, axes, labels.", "list");
    const QCommandLineOption millerOption("miller", "Show the (1 1 1) plane, layer 1.");
    const QCommandLineOption presentationOption("presentation-look",
                                                "Draw as presentation mode does.");
    parser.addOptions({widthOption, heightOption, qualityOption, secondsOption, warmUpOption,
                       emptyOption, overlaysOption, millerOption, presentationOption});
    parser.process(app);
    const int width = parser.value(widthOption).toInt();
    const int height = parser.value(heightOption).toInt();
    const int quality = parser.value(qualityOption).toInt();
    const int measureMs = int(parser.value(secondsOption).toDouble() * 1000);
    const int warmUpMs = int(parser.value(warmUpOption).toDouble() * 1000);
    const bool empty = parser.isSet(emptyOption);

    if (!app.InitInstance())
        return 1;
    CMainFrame& frame = *app.MainFrame();
    CLatticeView& view = *frame.LatticeView();
    if (!WaitFor([&] { return view.HasContext(); }, 10000)) {
        std::fprintf(stderr, "the view has no usable OpenGL context\n");
        return 1;
    }
    // The block as a user switches it on, so that the panel agrees with the view.
    frame.ControlPanel()->m_chkMultipleCells->click();
    view.LoadSodiumChloride();
    if (view.m_multipleCells != 1) {
        std::fprintf(stderr, "the block of cells did not switch on\n");
        return 1;
    }
    if (empty)
        EmptyTheScene(view);
    if (parser.isSet(overlaysOption)) {
        const QStringList overlays = parser.value(overlaysOption).split(QLatin1Char(','));
        view.m_showLegend = overlays.contains(QStringLiteral("legend"));
        view.m_showCellAxes = overlays.contains(QStringLiteral("axes"));
        view.m_showAtomLabels = overlays.contains(QStringLiteral("labels"));
    }
    if (parser.isSet(millerOption)) {
        view.SetMillerIndices({1, 1, 1});
        view.ShowMillerPlane(true);
        view.NextMillerLayer();
    }
    view.m_presentation = parser.isSet(presentationOption) ? 1 : 0;
    view.m_quality = quality;
    if (!FitViewTo(frame, view, width, height)) {
        std::fprintf(stderr, "the view is %d x %d, not %d x %d\n", view.width(), view.height(),
                     width, height);
        return 1;
    }

    view.SetPacedToRefresh(false);
    view.StartAnimation();
    RunEventsFor(warmUpMs);
    const long scenePixels = ScenePixels(view);
    const Span unpaced = Measure(measureMs);
    if (unpaced.frames == 0) {
        std::fprintf(stderr, "no swap was counted: glXSwapBuffers is not this program's\n");
        return 2;
    }
    view.StopAnimation();
    view.SetPacedToRefresh(true);
    view.StartAnimation();
    RunEventsFor(warmUpMs);
    const Span paced = Measure(measureMs);
    view.StopAnimation();

    QStringList shown;
    for (const auto& [name, on] :
         {std::pair{"legend", view.m_showLegend}, std::pair{"axes", view.m_showCellAxes},
          std::pair{"labels", view.m_showAtomLabels}})
        if (on)
            shown << QLatin1String(name);
    const QByteArray overlays = shown.isEmpty() ? "none" : shown.join(QLatin1Char(',')).toLatin1();
    std::printf("window scene=%s width=%d height=%d quality=%d overlays=%s miller=%d "
                "presentation=%d frame_ms=%.3f "
                "frames=%lld paced_fps=%.1f paced_cores=%.2f unpaced_cores=%.2f peak_kib=%ld "
                "scene_pixels=%ld drawables=%zu refresh_hz=%.1f\n",
                empty ? "empty" : "largest", width, height, quality, overlays.constData(),
                view.m_millerShown, view.m_presentation, unpaced.frameMs, unpaced.frames,
                paced.perSecond, paced.cores, unpaced.cores, PeakResidentKiB(), scenePixels,
                unpaced.drawables, frame.screen()->refreshRate());
    frame.hide(); // not closed: closing saves the placement
    return 0;
}
