// How long the 3D view takes to draw and to build its largest scene: sodium
// chloride in the block of eight cells with every octahedral hole filled and the
// cell-edge rods on, drawn offscreen at 800 x 600, by the fast and the classic
// renderer side by side. At the end a table gives each figure of the fast path
// with the classic one beside it, as a ratio.
//
// Run under a display (Xvfb on a headless machine): the view needs a real GL
// context. scripts/bench builds and runs it.
#include "ImpostorRenderer.h"
#include "LatticeView.h"
#include "Overlays.h"
#include "RendererChoice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kInitTimeoutMs = 10000;
constexpr int kFast = 0, kClassic = 1;
const char* const kPathNames[2] = {"fast", "classic"};

void LoadSodiumChloride(CLatticeView& view) {
    view.SetLattice(L"Sodium chloride", L"NaCl", nullptr, nullptr, L"Halite", nullptr, nullptr,
                    nullptr, /*system*/ 1, /*centering*/ 4, /*siteType*/ 2, /*siteFill*/ 4,
                    /*latticeRadius*/ 1.81, /*siteRadius*/ 0.97, 5.6278, 5.6278, 5.6278, 90, 90,
                    90);
}

// One offscreen view per renderer for the whole run: a GL context costs far more
// to make than any figure measured here. main() destroys them while the
// application still exists; a view's destructor needs its context.
std::unique_ptr<CLatticeView> g_views[2];
bool g_tried[2] = {false, false};

CLatticeView* SharedView(int path) {
    if (!g_tried[path]) {
        g_tried[path] = true;
        SetRequestedRenderer(path == kFast ? RendererKind::Fast : RendererKind::Classic);
        auto& view = g_views[path];
        view = std::make_unique<CLatticeView>();
        // Shown for real: the view's window makes its context at its first expose.
        view->resize(kWidth, kHeight);
        view->move(path * 64, path * 64);
        view->show();
        QElapsedTimer clock;
        clock.start();
        while (!view->HasContext() && clock.elapsed() < kInitTimeoutMs)
            QTest::qWait(10);
        view->m_multipleCells = 1;
        view->m_showRods = 1;
        LoadSodiumChloride(*view);
    }
    CLatticeView* view = g_views[path].get();
    return view && view->HasContext() ? view : nullptr;
}

// Mean milliseconds of each figure, by name and path, for the closing table.
std::map<std::string, double> g_results[2];

void Record(const std::string& figure, int path, double totalSeconds, benchmark::IterationCount n) {
    if (n > 0)
        g_results[path][figure] = totalSeconds * 1000 / double(n);
}

// Milliseconds per finished frame (the view's own frame time ends with glFinish).
void BM_DrawBlock(benchmark::State& state) {
    const int path = int(state.range(0));
    CLatticeView* view = SharedView(path);
    if (!view) {
        state.SkipWithError("no usable OpenGL context");
        return;
    }
    view->m_quality = int(state.range(1));
    view->makeCurrent();
    view->OnDraw(); // the first frame at a setting compiles the driver's state
    double total = 0;
    for (auto _ : state) {
        view->OnDraw();
        state.SetIterationTime(view->m_lastDrawSeconds);
        total += view->m_lastDrawSeconds;
    }
    view->doneCurrent();
    // What the fast path left out of the last frame as hidden behind nearer spheres.
    if (auto* fast = dynamic_cast<CImpostorRenderer*>(view->Renderer())) {
        state.counters["spheres_left_out"] = fast->SpheresLeftOut();
        state.counters["quad_area_kept"] = fast->QuadAreaKept();
    }
    state.SetLabel(kPathNames[path]);
    Record("frame at quality " + std::to_string(state.range(1)), path, total, state.iterations());
}

// Milliseconds per finished frame of the fast path as the window paints it:
// the scene, then what is drawn over it, the legend and the cell axes (1) or
// nothing (0), with a painter on the framebuffer as the window's own.
void BM_DrawBlockWithOverlays(benchmark::State& state) {
    CLatticeView* view = SharedView(kFast);
    if (!view) {
        state.SkipWithError("no usable OpenGL context");
        return;
    }
    const bool overlays = state.range(1) != 0;
    view->m_quality = int(state.range(0));
    view->m_showLegend = view->m_showCellAxes = overlays ? 1 : 0;
    view->makeCurrent();
    const QSize pixels = view->size() * view->devicePixelRatio();
    auto frame = [&] {
        view->OnDraw();
        if (HasOverlays(*view)) {
            QOpenGLPaintDevice device(pixels);
            QPainter painter(&device);
            PaintOverlays(painter, *view, {view->CurrentFrame(), pixels, 1.0});
        }
        glFinish();
    };
    frame(); // the first compiles the driver's state and draws the legend's image
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    view->doneCurrent();
    view->m_showLegend = 1;
    view->m_showCellAxes = 0;
    state.SetLabel(overlays ? "legend and axes" : "no overlays");
    Record((overlays ? "legend+axes, quality " : "no overlays, quality ") +
               std::to_string(state.range(0)),
           kFast, total, state.iterations());
}

// Milliseconds per build of the scene lists, one cell (0) or the block (1).
void BM_SetLattice(benchmark::State& state) {
    CLatticeView* view = SharedView(kClassic);
    if (!view) {
        state.SkipWithError("no usable OpenGL context");
        return;
    }
    const int multiple = view->m_multipleCells;
    view->m_multipleCells = int(state.range(0));
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        LoadSodiumChloride(*view);
        benchmark::ClobberMemory();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    view->m_multipleCells = multiple;
    LoadSodiumChloride(*view);
    state.SetLabel(state.range(0) ? "block of eight cells" : "one cell");
    Record(state.range(0) ? "SetLattice, block" : "SetLattice, one cell", kClassic, seconds,
           state.iterations());
}

// Milliseconds to rebuild the fast path's sphere buffer after the scene changed
// (the radii, here), without drawing.
void BM_RebuildSphereBuffer(benchmark::State& state) {
    CLatticeView* view = SharedView(kFast);
    auto* fast = view ? dynamic_cast<CImpostorRenderer*>(view->Renderer()) : nullptr;
    if (!fast) {
        state.SkipWithError("no fast renderer");
        return;
    }
    view->makeCurrent();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        view->m_largeAtoms = !view->m_largeAtoms;
        fast->Prepare(view->CurrentFrame());
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    view->m_largeAtoms = 1;
    view->doneCurrent();
    Record("sphere buffer rebuild", kFast, seconds, state.iterations());
}

// Starts a program that reports "first frame" and later "peak rss KiB N" (the
// program's ORBILITE_STARTUP_PROBE, or the bare widget), in a fresh settings
// folder. Gives the seconds to the first frame and the peak, or false.
bool RunProbe(const QString& program, const QProcessEnvironment& extra, double& firstFrame,
              double& peakKiB) {
    QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    firstFrame = -1;
    QByteArray output;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(50);
        output += process.readAllStandardOutput();
        if (firstFrame < 0 && output.contains("first frame"))
            firstFrame = clock.nsecsElapsed() / 1e9;
        if (output.contains("peak rss KiB") && output.endsWith('\n'))
            break;
        if (clock.elapsed() > 20000)
            break;
    }
    process.waitForFinished(5000);
    const int at = output.indexOf("peak rss KiB ");
    if (firstFrame < 0 || at < 0)
        return false;
    peakKiB = output.mid(at + 13).trimmed().toDouble();
    return true;
}

QString BesideTheBenchmark(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// Seconds from starting the program to its first frame on screen, and its peak
// resident memory after a second of the largest scene spinning.
void BM_StartUp(benchmark::State& state) {
    const int path = int(state.range(0));
    QProcessEnvironment env;
    env.insert(QStringLiteral("ORBILITE_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("ORBILITE_RENDERER"), QLatin1String(kPathNames[path]));
    double total = 0, peakKiB = 0;
    for (auto _ : state) {
        double firstFrame = 0, peak = 0;
        if (!RunProbe(BesideTheBenchmark("orbilite"), env, firstFrame, peak)) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        state.SetIterationTime(firstFrame);
        total += firstFrame;
        peakKiB = std::max(peakKiB, peak);
    }
    state.SetLabel(kPathNames[path]);
    state.counters["peak_MiB"] = peakKiB / 1024;
    Record("start-up to first frame", path, total, state.iterations());
    g_results[path]["peak memory (MiB, not ms)"] = peakKiB / 1024;
}

// The same figures of the bare widget: what any Qt program drawing with GLSL
// in a QOpenGLWidget of this size takes here before it does anything of its own.
double g_barePeakMiB = -1;
void BM_BareWidget(benchmark::State& state) {
    double peakKiB = 0;
    for (auto _ : state) {
        double firstFrame = 0, peak = 0;
        if (!RunProbe(BesideTheBenchmark("orbilite_bare_gl"), {}, firstFrame, peak)) {
            state.SkipWithError("the bare widget did not report its first frame");
            return;
        }
        state.SetIterationTime(firstFrame);
        peakKiB = std::max(peakKiB, peak);
    }
    state.counters["peak_MiB"] = peakKiB / 1024;
    g_barePeakMiB = peakKiB / 1024;
}

// Quality 10 of the classic path takes seconds a frame on Mesa's software
// renderer: the minimum time bounds it to a few frames.
BENCHMARK(BM_DrawBlock)
    ->ArgNames({"path", "quality"})
    ->Args({kFast, 1})
    ->Args({kFast, 5})
    ->Args({kFast, 10})
    ->Args({kClassic, 1})
    ->Args({kClassic, 5})
    ->Args({kClassic, 10})
    ->MinTime(3.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBlockWithOverlays)
    ->ArgNames({"quality", "overlays"})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({10, 0})
    ->Args({10, 1})
    ->MinTime(3.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetLattice)->ArgName("multiple")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildSphereBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)
    ->ArgName("path")
    ->Arg(kFast)
    ->Arg(kClassic)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWidget)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintRatios() {
    std::printf("\n%-26s %12s %12s %8s\n", "figure (ms)", "fast", "classic", "ratio");
    for (const auto& [figure, fast] : g_results[kFast]) {
        const auto classic = g_results[kClassic].find(figure);
        if (classic == g_results[kClassic].end())
            std::printf("%-26s %12.3f %12s %8s\n", figure.c_str(), fast, "-", "-");
        else
            std::printf("%-26s %12.3f %12.3f %7.1fx\n", figure.c_str(), fast, classic->second,
                        classic->second / fast);
    }
    for (const auto& [figure, classic] : g_results[kClassic])
        if (!g_results[kFast].count(figure))
            std::printf("%-26s %12s %12.3f %8s\n", figure.c_str(), "-", classic, "-");
    if (g_barePeakMiB > 0)
        std::printf("peak memory of a bare QOpenGLWidget drawing one GLSL sphere: %.1f MiB\n",
                    g_barePeakMiB);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt takes its own options first; Google Benchmark then takes its flags.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    for (auto& view : g_views)
        view.reset();
    return 0;
}
