/*
 * Builds the GLSL programs of the spheres and rods from embedded files and fills the uniforms they
 * are lit with. A program goes from resource lookup through a generated header to compiling and
 * linking, and a failure on the way comes back as null. The uniform setters write to the program
 * they are given, which has to be bound first.
 */
#include "ImpostorShaders.h"

#include "FrameInput.h"
#include "HiddenSpheres.h"
#include "Material.h"

#include <QFile>
#include <QLocale>
#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QVector3D>
#include <QVector4D>

#include <GL/gl.h>

// The shader files are compiled into this static library: its resources must be
// registered by name, in the program and in the tests alike.
static void InitShaderResources() {
    // Q_INIT_RESOURCE does not work inside a namespace, so this wrapper stands outside the unnamed
    // one below.
    Q_INIT_RESOURCE(impostor_shaders);
}

namespace {

QByteArray ShaderFile(const char* name) {
    // The initialiser runs once, on the first call, so the files are registered before one is
    // opened.
    [[maybe_unused]] static const bool registered = (InitShaderResources(), true);
    QFile file(QStringLiteral(":/shaders/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The shader %s is missing from the program.", name);
        return {};
    }
    return file.readAll();
}

// A float literal of GLSL 1.20, which needs its point.
QByteArray GlslFloat(double value) {
    // The shortest form drops the point of a whole number: 1 gives "1" and becomes "1.0", while
    // 0.05 and 1e-07 are valid literals as they are.
    QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

QByteArray SourceHeader(OutlinePass pass) {
    // The version line has to come first in the source. The four numbers follow the order of
    // OutlinePass, as int(pass) selects among them: Fringe writes OUTLINE 2.
    return "#version 120\n"
           "#define OUTLINE_HARD 0\n#define OUTLINE_BACKDROP 1\n#define OUTLINE_FRINGE 2\n"
           "#define OUTLINE_SAMPLES 3\n"
           "#define OUTLINE " +
           QByteArray::number(int(pass)) + "\n#define QUAD_MARGIN " +
           GlslFloat(CHiddenSpheres::kQuadMargin) + "\n";
}

} // namespace

std::unique_ptr<QOpenGLShaderProgram>
MakeImpostorProgram(const char* vertexFile, const char* fragmentFile, OutlinePass pass) {
    const QByteArray header = SourceHeader(pass);
    const QByteArray vertex = ShaderFile(vertexFile), fragment = ShaderFile(fragmentFile);
    const QByteArray shared = ShaderFile("ShadedSurface.glsl");
    if (vertex.isEmpty() || fragment.isEmpty() || shared.isEmpty())
        return nullptr;
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // The shared functions go before the fragment code because GLSL wants a function declared
    // before its use.
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, header + vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, header + shared + fragment) ||
        !program->link())
        return nullptr;
    return program;
}

std::unique_ptr<QOpenGLBuffer> MakeStaticBuffer() {
    auto buffer = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!buffer->create())
        return nullptr;
    // Set before the first allocate, which is what hands the usage to OpenGL.
    buffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    return buffer;
}

void SetLightUniforms(QOpenGLShaderProgram& program, const float lightDirection[3]) {
    const QVector3D light =
        QVector3D(lightDirection[0], lightDirection[1], lightDirection[2]).normalized();
    program.setUniformValue("lightDir", light);
    // The distant viewer lies along +z: light from (1, 0, 0) sums to (1, 0, 1), about (0.71, 0,
    // 0.71) once normalised.
    program.setUniformValue("halfDir", (light + QVector3D(0, 0, 1)).normalized());
}

void SetWindowToRay(QOpenGLShaderProgram& program, const FrameCamera& camera) {
    CHiddenSpheres::FrustumMap map{1, 0, 1, 0, 1, 2};
    CHiddenSpheres::MapFrustum(camera.projection, camera.viewport, map); // the view's is always one
    program.setUniformValue("windowToRay", float(map.scaleX), float(map.scaleY), float(map.offsetX),
                            float(map.offsetY));
}

FixedLight CurrentFixedLight() {
    FixedLight light;
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, light.modelAmbient);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, light.specular);
    glGetMaterialfv(GL_FRONT, GL_EMISSION, light.emission);
    return light;
}

void SetMaterialUniforms(QOpenGLShaderProgram& program, const Material& m,
                         const FixedLight& light) {
    auto product = [](const float* a, const float* b) {
        return QVector4D(a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]);
    };
    // The scene colour and the light's ambient term; the alpha is the diffuse one.
    QVector4D ambient = QVector4D(light.emission[0], light.emission[1], light.emission[2], 0) +
                        product(m.ambient, light.modelAmbient) + product(m.ambient, light.ambient);
    ambient.setW(m.diffuse[3]);
    // A material ambient of 0.5 under a model ambient of 0.2 and a light ambient of 1 gives 0.1 +
    // 0.5 = 0.6, plus the emission; the sum is not clamped here.
    program.setUniformValue("litAmbient", ambient);
    program.setUniformValue("litDiffuse", product(m.diffuse, light.diffuse));
    program.setUniformValue("litSpecular", product(m.specular, light.specular));
    program.setUniformValue("litShininess", m.shininess);
}
