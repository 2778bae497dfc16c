#pragma once

#include <memory>

class QOpenGLBuffer;
class QOpenGLShaderProgram;
struct FrameCamera;

// The fast renderer's GLSL programs, built from the shader files compiled into
// the view library (view/shaders). In front of each file's code go the version
// line and the constants the shaders share with the C++ side, and in front of a
// fragment shader's the functions both fragment shaders use.

// A linked program of two of those files, with smoothed or hard outlines; null
// when the driver cannot compile it.
std::unique_ptr<QOpenGLShaderProgram>
MakeImpostorProgram(const char* vertexFile, const char* fragmentFile, bool smoothEdges);

// A vertex buffer for data uploaded once and drawn many times, or null.
std::unique_ptr<QOpenGLBuffer> MakeStaticBuffer();

// The light's direction and half vector in eye space, as the fixed pipeline
// keeps them (a directional light, a distant viewer); the same for every pixel,
// so uniforms rather than values interpolated across each quad.
void SetLightUniforms(QOpenGLShaderProgram& program, const float lightDirection[3]);

// The map from a window position to the ray through it on the plane z = -1 in
// eye space.
void SetWindowToRay(QOpenGLShaderProgram& program, const FrameCamera& camera);
