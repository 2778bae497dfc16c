// The spin left running, as through a lecture: one cell, then the block. The
// program's memory must level off, frames keep coming, and the turn keeps to
// the speed of the spin by the clock (36 degrees a second for one cell, 12 for
// the block). ORBILITE_SOAK_SECONDS sets the whole length (90 s here; scripts/soak
// runs 30 minutes), two thirds of it for the cell.
#include "AppFixture.h"
#include "Measure.h"

#include <QElapsedTimer>
#include <QOpenGLWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true; // its quarantine holds freed memory: no RSS figure
#else
constexpr bool kAddressSanitizer = false;
#endif

namespace {

struct SpinFigures {
    int frames = 0;
    double wall = 0;   // seconds from the start of the spin to its stop, by the test's
    double turned = 0; // degrees
    // Resident memory: its level over the first five seconds after ten (a median:
    // the driver's buffers of a frame come and go by the megabyte), over the last
    // five, and its highest sample in between.
    long settledKiB = 0, finalKiB = 0, peakKiB = 0;
};

long Median(std::vector<long> samples) {
    if (samples.empty())
        return 0;
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

// Spins for the given time, recording every frame and sampling the resident
// memory; the memory counts from ten seconds in, when caches have filled.
SpinFigures Spin(CLatticeView& view, double seconds) {
    struct Frame {
        double angle;
    };
    std::vector<Frame> frames;
    frames.reserve(1 << 16);
    auto recording = QObject::connect(view.Surface(), &QOpenGLWindow::frameSwapped, &view,
                                      [&] { frames.push_back({YAngle(view)}); });
    SpinFigures f;
    QElapsedTimer clock;
    clock.start();
    std::vector<long> first, last;
    const qint64 end = qint64(seconds * 1000);
    view.StartAnimation();
    while (clock.elapsed() < end) {
        QTest::qWait(250);
        const qint64 now = clock.elapsed();
        if (now < 10000)
            continue;
        const long rss = ResidentKiB();
        if (now < 15000)
            first.push_back(rss);
        if (now >= end - 5000)
            last.push_back(rss);
        f.peakKiB = std::max(f.peakKiB, rss);
    }
    QObject::disconnect(recording);
    view.StopAnimation();
    QTest::qWait(50);

    f.settledKiB = Median(first);
    f.finalKiB = Median(last);

    // The turn, frame by frame; the window may show a frame more than once.
    f.frames = int(frames.size());
    for (std::size_t k = 1; k < frames.size(); ++k) {
        double step = frames[k].angle - frames[k - 1].angle;
        step -= 360 * std::round(step / 360);
        f.turned += step;
    }
    f.wall = clock.elapsed() / 1000.0;
    return f;
}

double SoakSeconds() {
    bool ok = false;
    const double seconds = qEnvironmentVariable("ORBILITE_SOAK_SECONDS").toDouble(&ok);
    return ok && seconds >= 60 ? seconds : 90;
}

} // namespace

class SpinSoakTest : public FrameTest {};

TEST_F(SpinSoakTest, MemoryLevelsOffAndTheTurnKeepsToTheSpeed) {
    Frame()->resize(800, 600);
    const double total = SoakSeconds();
    const struct {
        const char* what;
        bool block;
        double seconds, speed;
    } phases[] = {{"one cell", false, total * 2 / 3, 36}, {"the block", true, total / 3, 12}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.what);
        if (bool(View().m_multipleCells) != phase.block)
            Click(Panel().m_chkMultipleCells);
        const SpinFigures f = Spin(View(), phase.seconds);
        const long growth = f.finalKiB - f.settledKiB;
        std::printf("spin soak, %s: %.0f s, %d frames (%.1f a second), turned %.3f deg "
                    "(%.3f by the wall clock), rotation drift %.2g; "
                    "resident memory %ld KiB after 10 s, "
                    "%ld KiB at the end (growth %ld KiB, highest %ld KiB), heap in use %ld KiB\n",
                    phase.what, phase.seconds, f.frames, f.frames / f.wall, f.turned,
                    phase.speed * f.wall, RotationDrift(View()), f.settledKiB, f.finalKiB, growth,
                    f.peakKiB, HeapInUseKiB());
        EXPECT_GE(f.frames, 100);
        EXPECT_NEAR(f.turned, phase.speed * f.wall, 0.05 * phase.speed * f.wall)
            << "the spin's speed by the wall clock";
        EXPECT_LT(RotationDrift(View()), 1e-5) << "the accumulated rotation lost its shape";
        if (!kAddressSanitizer) {
            EXPECT_LT(growth, 2048) << "KiB of resident memory gained after the first 10 s";
        }
    }
}
