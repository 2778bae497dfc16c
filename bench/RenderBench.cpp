// How long the 3D view takes to draw and to build its largest scene: sodium
// chloride in the block of eight cells with every octahedral hole filled and the
// cell-edge rods on, drawn offscreen at 800 x 600. Frames are timed at drawing
// qualities 1, 5 and 10, builds for one cell and for the block.
//
// Run under a display (Xvfb on a headless machine): QOpenGLWidget needs a real
// GL context. scripts/bench builds and runs it.
#include "LatticeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kInitTimeoutMs = 10000;

// The largest scene: sodium chloride, every octahedral hole filled.
void LoadSodiumChloride(CLatticeView& view) {
    view.SetLattice(L"Sodium chloride", L"NaCl", nullptr, nullptr, L"Halite", nullptr, nullptr,
                    nullptr, /*system*/ 1, /*centering*/ 4, /*siteType*/ 2, /*siteFill*/ 4,
                    /*latticeRadius*/ 1.81, /*siteRadius*/ 0.97, 5.6278, 5.6278, 5.6278, 90, 90,
                    90);
}

// One offscreen view for the whole run: a GL context costs far more to make
// than any figure measured here. main() destroys it while the application still
// exists; the view's destructor needs its context.
std::unique_ptr<CLatticeView> g_view;
bool g_viewTried = false;

// The shared view, made and shown on first use; null when no usable GL context
// could be had.
CLatticeView* SharedView() {
    if (!g_viewTried) {
        g_viewTried = true;
        g_view = std::make_unique<CLatticeView>();
        g_view->setAttribute(Qt::WA_DontShowOnScreen);
        g_view->resize(kWidth, kHeight);
        g_view->show();
        // An unmapped window is never exposed; the GL widget initializes with the
        // first resize and paint, which the event loop delivers.
        QElapsedTimer clock;
        clock.start();
        while (!g_view->HasContext() && clock.elapsed() < kInitTimeoutMs)
            QTest::qWait(10);
    }
    return g_view && g_view->HasContext() ? g_view.get() : nullptr;
}

// Milliseconds per frame of the block of eight cells, sites and rods shown, at the
// drawing quality given. Each iteration's time is the view's own frame time,
// which ends with glFinish, so the figure is that of a finished frame.
void BM_DrawBlock(benchmark::State& state) {
    CLatticeView* view = SharedView();
    if (!view) {
        state.SkipWithError("no usable OpenGL context");
        return;
    }
    view->m_multipleCells = 1;
    view->m_showRods = 1;
    view->m_quality = static_cast<int>(state.range(0));
    LoadSodiumChloride(*view);
    view->makeCurrent();
    // The first frame of the run is slower: the driver compiles its shader
    // variants for the fixed-function state then.
    static bool warm = false;
    if (!warm) {
        view->OnDraw();
        warm = true;
    }
    for (auto _ : state) {
        view->OnDraw();
        state.SetIterationTime(view->m_lastDrawSeconds);
    }
    view->doneCurrent();
}

// Milliseconds per build of the scene lists: one cell (0) or the block (1).
// Building needs no context.
void BM_SetLattice(benchmark::State& state) {
    CLatticeView* view = SharedView();
    if (!view) {
        state.SkipWithError("no usable OpenGL context");
        return;
    }
    view->m_multipleCells = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LoadSodiumChloride(*view);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) ? "block of eight cells" : "one cell");
}

// Quality 10 takes seconds a frame on Mesa's software renderer. The minimum
// time bounds each quality to a few frames there (about half a minute for all
// three, well under two minutes on two cores) and still gives a hardware driver
// enough frames for a steady figure.
BENCHMARK(BM_DrawBlock)
    ->ArgName("quality")
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->MinTime(5.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetLattice)->ArgName("multiple")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
    g_view.reset();
    return 0;
}
