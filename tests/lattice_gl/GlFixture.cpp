/*
 * Turns drawing calls into vertex lists that tests can measure, using OpenGL's feedback mode
 * instead of reading pixels. SetUp puts the shared context into a known state, Capture runs the
 * draw and parses the token stream, and FromWindow with the caller's offset maps each vertex back
 * to model coordinates. That mapping holds only while the viewport, depth range and identity
 * projection from SetUp stay in force during the draw.
 */
#include "GlFixture.h"

#include <cmath>

namespace {

constexpr GLint kViewport[4] = {16, 32, 1024, 768};
constexpr std::size_t kFeedbackSize = 1 << 20;

// Window coordinates (depth range 0..1) back to normalized device coordinates,
// which the identity projection makes the caller's eye coordinates.
Vec3 FromWindow(const GLfloat* w) {
    // With this viewport, a window x of 16 gives -1 and 528 gives 2 * 512 / 1024 - 1 = 0.
    return {2.0 * (w[0] - kViewport[0]) / kViewport[2] - 1.0,
            2.0 * (w[1] - kViewport[1]) / kViewport[3] - 1.0, 2.0 * w[2] - 1.0};
}

} // namespace

double Length(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}

Vec3 Average(const std::vector<Vec3>& points) {
    Vec3 sum;
    for (const Vec3& p : points)
        sum = sum + p;
    return points.empty() ? sum : (1.0 / static_cast<double>(points.size())) * sum;
}

int Feedback::Count(GLenum token) const {
    int n = 0;
    for (const FeedbackPrimitive& p : primitives)
        n += p.token == token ? 1 : 0;
    return n;
}

std::vector<Vec3> Feedback::AllVertices() const {
    std::vector<Vec3> all;
    for (const FeedbackPrimitive& p : primitives)
        all.insert(all.end(), p.vertices.begin(), p.vertices.end());
    return all;
}

void GlTest::SetUp() {
    ASSERT_EQ(GlContextError(), "") << "no GL context";
    ASSERT_NE(glGetString(GL_VERSION), nullptr) << "no current GL context";
    // The context is shared, so errors left by earlier code are dropped here and not blamed on
    // this test.
    while (glGetError() != GL_NO_ERROR) {
    }
    glViewport(kViewport[0], kViewport[1], kViewport[2], kViewport[3]);
    glDepthRange(0.0, 1.0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Culled polygons never reach the feedback buffer, so culling would hide part of a shape.
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(1.0f);
    ExpectNoGlError("fixture set-up");
}

void GlTest::TearDown() {
    glRenderMode(GL_RENDER);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlTest::ExpectNoGlError(const char* what) {
    // The loop is bounded because glGetError can keep reporting an error when no context is
    // current.
    for (int guard = 0; guard < 16; ++guard) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            return;
        ADD_FAILURE() << "GL error 0x" << std::hex << error << " after " << what;
    }
}

Feedback GlTest::Capture(const std::function<void()>& draw) {
    std::vector<GLfloat> buffer(kFeedbackSize);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(kCallerOffset.x, kCallerOffset.y, kCallerOffset.z);
    // The buffer must be set before feedback mode is entered; GL rejects the call once in that
    // mode.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    Feedback fb;
    // Leaving feedback mode returns the number of values written, or a negative number if they did
    // not fit.
    fb.valueCount = glRenderMode(GL_RENDER);
    glLoadIdentity();
    ExpectNoGlError("a feedback draw");
    if (fb.valueCount < 0) {
        ADD_FAILURE() << "feedback buffer overflow";
        return fb;
    }

    const GLfloat* p = buffer.data();
    const GLfloat* const end = p + fb.valueCount;
    // Reads n vertices of three floats, the GL_3D layout. On a truncated vertex it moves p to the
    // end, which also stops the outer loop.
    auto take = [&](FeedbackPrimitive& prim, GLint n) {
        for (GLint i = 0; i < n; ++i, p += 3) {
            if (end - p < 3) {
                ADD_FAILURE() << "feedback buffer ends inside a vertex";
                p = end;
                return;
            }
            prim.vertices.push_back(FromWindow(p) - kCallerOffset);
        }
    };
    while (p < end) {
        FeedbackPrimitive prim;
        prim.token = static_cast<GLenum>(*p++);
        switch (prim.token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            take(prim, 1);
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            take(prim, 2);
            break;
        case GL_POLYGON_TOKEN:
            // A polygon token is followed by its vertex count, then the vertices.
            if (p < end)
                take(prim, static_cast<GLint>(*p++));
            break;
        case GL_PASS_THROUGH_TOKEN:
            // A pass-through token carries one value and no vertex.
            ++p;
            break;
        default:
            ADD_FAILURE() << "unknown feedback token " << prim.token;
            // The length of an unknown entry can't be told, so parsing stops and returns what was
            // read so far.
            return fb;
        }
        fb.primitives.push_back(std::move(prim));
    }
    return fb;
}
