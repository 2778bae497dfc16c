#pragma once

// A fixture for drawing into the shared GL context in feedback mode and reading
// back the drawn vertices in the caller's model coordinates.

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Empty once the test runner has made its GL context current, else the reason
// it could not.
const std::string& GlContextError();

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double s, const Vec3& a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const Vec3& a);
Vec3 Average(const std::vector<Vec3>& points);

// One primitive of a GL_3D feedback buffer.
struct FeedbackPrimitive {
    GLenum token = 0; // GL_POINT_TOKEN, GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, GL_POLYGON_TOKEN, ...
    std::vector<Vec3> vertices; // model coordinates of the caller's frame
};

struct Feedback {
    GLint valueCount = 0; // what glRenderMode(GL_RENDER) returned
    std::vector<FeedbackPrimitive> primitives;

    int Count(GLenum token) const;
    std::vector<Vec3> AllVertices() const;
};

class GlTest : public ::testing::Test {
protected:
    // The model-view matrix that the "caller" sets before each feedback draw; the
    // vertices come back with it undone, so a Draw that resets the matrix shows.
    static constexpr Vec3 kCallerOffset{-0.05, 0.1, -0.1};

    void SetUp() override;
    void TearDown() override;

    // Runs draw in feedback mode with an identity projection and the caller's
    // model-view matrix, and returns what it fed back. Reports a GL error or a
    // malformed buffer as a test failure.
    Feedback Capture(const std::function<void()>& draw);

    // Drains the GL error flags and fails with their names if there were any.
    static void ExpectNoGlError(const char* what);
};
