// The floor under every window frame on this machine: a window of the given
// size that only clears and swaps, with Xlib and GLX and nothing else (no Qt).
//   orbilite_bare_glx [WIDTH HEIGHT [SECONDS [WARM-UP SECONDS]]]
// Prints one line of name=value figures as orbilite_window_bench does.
#include "ProcessFigures.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The fallback serves only when the argument is absent; text that is not a number reads as 0, as
// atof gives it.
double Argument(int argc, char** argv, int at, double fallback) {
    return argc > at ? std::atof(argv[at]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int width = int(Argument(argc, argv, 1, 800));
    const int height = int(Argument(argc, argv, 2, 600));
    const double seconds = Argument(argc, argv, 3, 3);
    const double warmUp = Argument(argc, argv, 4, 0.5);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // What the program's window asks for: RGB 8-8-8, a depth buffer, double-buffered.
    int attributes[] = {
        GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE,
        8,        GLX_DEPTH_SIZE,   24,           None};
    // The colour and depth sizes are minimums, so the visual found may have more bits than asked
    // for.
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual) {
        std::fprintf(stderr, "no double-buffered GLX visual\n");
        return 1;
    }
    const Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes windowAttributes{};
    // A window cannot use its parent's colormap when its visual differs from the parent's, so one
    // is made for the chosen visual.
    windowAttributes.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    // This mask is what brings the MapNotify that the loop below waits for; without it that loop
    // would never end.
    windowAttributes.event_mask = StructureNotifyMask;
    const Window window =
        XCreateWindow(display, root, 0, 0, unsigned(width), unsigned(height), 0, visual->depth,
                      InputOutput, visual->visual, CWColormap | CWEventMask, &windowAttributes);
    XMapWindow(display, window);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            break;
    }
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    if (!context || !glXMakeCurrent(display, window, context)) {
        std::fprintf(stderr, "no GLX context\n");
        return 1;
    }
    std::printf("renderer %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);

    long long frames = 0;
    double start = 0;
    const double warmEnd = SecondsNow() + warmUp;
    // A start of 0 marks the warm-up. With the defaults, frames swapped in the first 0.5 s are
    // dropped when the count goes back to 0, and the loop ends at the first check 3 s or more
    // after that. The clock is read once a pass, so the last frame may run past the limit.
    for (double now = SecondsNow();; now = SecondsNow()) {
        if (start == 0 && now >= warmEnd) {
            start = now;
            frames = 0;
        }
        if (start > 0 && now - start >= seconds)
            break;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glXSwapBuffers(display, window);
        ++frames;
    }
    // Waits for the drawing still queued, so that elapsed, read next, covers the work of the
    // frames counted.
    glFinish();
    const double elapsed = SecondsNow() - start;
    // The mean over the whole measured span: 180 frames in 3 s print as 16.667 ms.
    std::printf("bare_glx width=%d height=%d frame_ms=%.3f frames=%lld peak_kib=%ld\n", width,
                height, elapsed * 1000 / double(frames), frames, PeakResidentKiB());

    // The context is released first, since GLX puts off destroying one that is still current.
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XFree(visual);
    XCloseDisplay(display);
    return 0;
}
