#pragma once

#include <memory>

class QOpenGLBuffer;
class QOpenGLShaderProgram;
struct FrameCamera;
struct Material;

// The fast renderer's GLSL programs, built from the shader files compiled into
// the view library (view/shaders). In front of each file's code go the version
// line and the constants the shaders share with the C++ side, and in front of a
// fragment shader's the functions both fragment shaders use.

// What a program draws of the outlines of its spheres or rods (ShadedSurface.glsl).
enum class OutlinePass {
    Hard,     // a pixel is in or out
    Backdrop, // the outlines smoothed over the background, hard over the rest
    Fringe,   // only the faded pixels outside the outlines, blended over a hard pass
    Samples,  // the covered parts handed to the samples of a multisampled frame
};
constexpr int kOutlinePassCount = 4;

// A linked program of two of those files for one kind of pass; null when the
// driver cannot compile it.
std::unique_ptr<QOpenGLShaderProgram>
MakeImpostorProgram(const char* vertexFile, const char* fragmentFile, OutlinePass pass);

// A vertex buffer for data uploaded once and drawn many times, or null.
std::unique_ptr<QOpenGLBuffer> MakeStaticBuffer();

// The light's direction and half vector in eye space, as the fixed pipeline
// keeps them (a directional light, a distant viewer); the same for every pixel,
// so uniforms rather than values interpolated across each quad.
void SetLightUniforms(QOpenGLShaderProgram& program, const float lightDirection[3]);

// What the fixed pipeline lights with besides a Material: light 0's colours,
// the light model's ambient and the front emission, as the context holds them.
struct FixedLight {
    float modelAmbient[4], ambient[4], diffuse[4], specular[4], emission[4];
};
FixedLight CurrentFixedLight();

// Hands a program the products of that light and a material that the fixed
// pipeline would form for the front faces.
void SetMaterialUniforms(QOpenGLShaderProgram& program, const Material& m, const FixedLight& light);

// The map from a window position to the ray through it on the plane z = -1 in
// eye space.
void SetWindowToRay(QOpenGLShaderProgram& program, const FrameCamera& camera);
