#include "ImpostorRenderer.h"

#include "LatticeView.h"
#include "RenderSteps.h"
#include "RodAxis.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QVector3D>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// What the fragment shaders of the spheres and the rods share: the lighting of
// the fixed-function pipeline for one directional light and a distant viewer,
// worked out per pixel; the coverage of outline pixels; the window depth.
const char kShaderFunctions[] = R"(
// x^s as (1 - s ln(1/x) / 32)^32 with ln(1/x) to second order: within 2.2 of
// 255 levels of pow() for every shininess from 10 up, at a fraction of its cost
// on a software renderer, where pow is a logarithm and an exponential per pixel.
float SpecularPower(float x, float s) {
    float u = 1.0 - x;
    float y = max(1.0 - s * u * (1.0 + 0.5 * u) * 0.03125, 0.0);
    y *= y; y *= y; y *= y; y *= y;
    return y * y;
}
vec4 FixedFunctionLight(vec3 n, vec3 lightDir, vec3 halfDir) {
    float nl = max(dot(n, lightDir), 0.0);
    vec4 colour = gl_FrontLightModelProduct.sceneColor + gl_FrontLightProduct[0].ambient
                + nl * gl_FrontLightProduct[0].diffuse;
    if (nl > 0.0)
        colour += SpecularPower(max(dot(n, halfDir), 0.0), gl_FrontMaterial.shininess)
                * gl_FrontLightProduct[0].specular;
    return vec4(clamp(colour.rgb, 0.0, 1.0), gl_FrontMaterial.diffuse.a);
}
// The part of the pixel inside an outline where the ray's discriminant f is 0.
// Smoothing: f over its change per pixel is the distance to it in pixels, and
// alpha to coverage hands the part to the samples of a multisampled frame.
// Otherwise a pixel is in or out, at no cost.
#if SMOOTH_EDGES
float EdgeCoverage(float f) {
    return clamp(0.5 + f / max(fwidth(f), 1e-30), 0.0, 1.0);
}
#else
float EdgeCoverage(float f) {
    return f < 0.0 ? 0.0 : 1.0;
}
#endif
// The window depth of an eye-space point; only z and w of its projection count.
float WindowDepth(vec3 eye) {
    float clipZ = gl_ProjectionMatrix[2][2] * eye.z + gl_ProjectionMatrix[3][2];
    float clipW = gl_ProjectionMatrix[2][3] * eye.z + gl_ProjectionMatrix[3][3];
    return (gl_DepthRange.diff * clipZ / clipW + gl_DepthRange.near + gl_DepthRange.far) * 0.5;
}
)";

const char kVertexShader[] = R"(#version 120
attribute vec3 center;
attribute float radius;
attribute vec2 corner;
uniform float outlineMargin;
varying vec3 eyeCenter;
varying float centerTerm;
varying float inverseRadius;
varying vec3 eyePoint;
void main() {
    vec4 c = gl_ModelViewMatrix * vec4(center, 1.0);
    eyeCenter = c.xyz;
    float d2 = max(dot(c.xyz, c.xyz), 1e-12);
    centerTerm = d2 - radius * radius;
    inverseRadius = 1.0 / radius;
    // Under perspective the silhouette is a little larger than the radius; the
    // margin also covers the stretch of spheres away from the view axis.
    float grow = sqrt(d2 / max(centerTerm, 1e-12)) * 1.02;
    eyePoint = c.xyz + vec3(corner * (radius * grow - outlineMargin * c.z), 0.0);
    gl_Position = gl_ProjectionMatrix * vec4(eyePoint, 1.0);
}
)";

// The ray from the eye through the pixel, t * eyePoint, meets the sphere where
// t^2 |p|^2 - 2 t p.c + |c|^2 - r^2 = 0; the nearer root is the visible point.
const char kFragmentShader[] = R"(
varying vec3 eyeCenter;
varying float centerTerm;
varying float inverseRadius;
varying vec3 eyePoint;
uniform vec3 lightDir;
uniform vec3 halfDir;
void main() {
    float a = dot(eyePoint, eyePoint);
    float b = dot(eyePoint, eyeCenter);
    float disc = b * b - a * centerTerm;
    float coverage = EdgeCoverage(disc);
    if (coverage <= 0.0)
        discard;
    vec3 hit = eyePoint * ((b - sqrt(max(disc, 0.0))) / a);
    gl_FragDepth = WindowDepth(hit);
    gl_FragColor = FixedFunctionLight((hit - eyeCenter) * inverseRadius, lightDir, halfDir);
    gl_FragColor.a = coverage;
}
)";

// A rod is one quad on the image plane (z = -1 in eye space) that holds the
// pictures of both end caps, so it covers the tube from any side, end-on too.
// The fragment shader takes each pixel's ray from its window position.
// A quad may hold only a piece of its rod (fractions of the way from start to
// end); the axis is still the whole rod's, so a piece is drawn to the last bit
// as the whole rod would be.
const char kRodVertexShader[] = R"(#version 120
attribute vec3 start;
attribute vec3 end;
attribute vec2 piece;
attribute vec2 corner;
uniform float rodRadius;
uniform float outlineMargin;
varying vec3 axisStart;
varying vec3 axisDir;
varying vec2 pieceRange;
// Image-plane radius of a sphere of the rod's radius about p, with the margin of
// the sphere quads.
float ImageRadius(vec3 p) {
    float d2 = max(dot(p, p), 1e-12);
    return rodRadius * sqrt(d2 / max(d2 - rodRadius * rodRadius, 1e-12)) * 1.02 / -p.z;
}
void main() {
    vec3 rodStart = (gl_ModelViewMatrix * vec4(start, 1.0)).xyz;
    vec3 rodEnd = (gl_ModelViewMatrix * vec4(end, 1.0)).xyz;
    float axisLength = length(rodEnd - rodStart);
    axisStart = rodStart;
    axisDir = (rodEnd - rodStart) / max(axisLength, 1e-12);
    pieceRange = piece * axisLength;
    vec3 a = rodStart + (rodEnd - rodStart) * piece.x;
    vec3 b = rodStart + (rodEnd - rodStart) * piece.y;
    // Only the part in front of the near plane has a picture.
    float nearZ = -gl_ProjectionMatrix[3][2] / (gl_ProjectionMatrix[2][2] - 1.0) - rodRadius;
    if (a.z > nearZ && b.z > nearZ) {
        gl_Position = vec4(2.0, 2.0, 0.0, 1.0);
        return;
    }
    if (a.z > nearZ)
        a += (b - a) * ((nearZ - a.z) / (b.z - a.z));
    else if (b.z > nearZ)
        b += (a - b) * ((nearZ - b.z) / (a.z - b.z));
    vec2 pa = a.xy / -a.z, pb = b.xy / -b.z;
    float ra = ImageRadius(a) + outlineMargin, rb = ImageRadius(b) + outlineMargin;
    vec2 along = pb - pa;
    along = dot(along, along) > 1e-16 ? normalize(along) : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x) * max(ra, rb);
    vec2 p = (corner.y < 0.0 ? pa - along * ra : pb + along * rb) + across * corner.x;
    vec4 clip = gl_ProjectionMatrix * vec4(p, -1.0, 1.0);
    gl_Position = vec4(clip.xy / clip.w, 0.0, 1.0);
}
)";

// The nearest hit of the open tube, its inside where the ray passes its end; the
// inside is lit with the outward normal, as the fixed pipeline lights the back
// faces of a quadric.
const char kRodFragmentShader[] = R"(
uniform float rodRadius;
uniform vec3 lightDir;
uniform vec3 halfDir;
// The ray through the pixel comes from the pixel's window position, not from
// the quad: a rod then has the same outline whichever piece of it is drawn.
uniform vec4 windowToRay; // ray x, y = window x, y * xy + zw; z = -1
varying vec3 axisStart;
varying vec3 axisDir;
varying vec2 pieceRange;
void main() {
    vec3 rayDir = vec3(gl_FragCoord.xy * windowToRay.xy + windowToRay.zw, -1.0);
    vec3 m = rayDir - dot(rayDir, axisDir) * axisDir;
    vec3 q = dot(axisStart, axisDir) * axisDir - axisStart;
    float mm = dot(m, m);
    float mq = dot(m, q);
    // mq^2 - mm (q.q - r^2) with the cancellation done exactly: |q| is the
    // viewer's distance from the axis, many thousand times the radius, and the
    // plain form would lose the radius to float rounding.
    vec3 mxq = cross(m, q);
    float disc = mm * rodRadius * rodRadius - dot(mxq, mxq);
    float coverage = EdgeCoverage(disc);
    if (coverage <= 0.0 || mm < 1e-12)
        discard;
    float root = sqrt(max(disc, 0.0));
    vec3 hit = rayDir * ((-mq - root) / mm);
    float s = dot(hit - axisStart, axisDir);
    if (s < pieceRange.x || s > pieceRange.y) {
        hit = rayDir * ((-mq + root) / mm);
        s = dot(hit - axisStart, axisDir);
        if (s < pieceRange.x || s > pieceRange.y)
            discard;
    }
    gl_FragDepth = WindowDepth(hit);
    gl_FragColor = FixedFunctionLight((hit - axisStart - s * axisDir) / rodRadius, lightDir, halfDir);
    gl_FragColor.a = coverage;
}
)";

// Per quad vertex: centre and radius; the corners come with each frame.
struct QuadVertex {
    float cx, cy, cz, radius;
};

const float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The light's direction and half vector in eye space, as the fixed pipeline
// keeps them (a directional light, a distant viewer); the same for every pixel,
// so uniforms rather than values interpolated across each quad.
void SetLightUniforms(QOpenGLShaderProgram& program) {
    GLfloat position[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    const QVector3D light = QVector3D(position[0], position[1], position[2]).normalized();
    program.setUniformValue("lightDir", light);
    program.setUniformValue("halfDir", (light + QVector3D(0, 0, 1)).normalized());
}

// The map from a window position to the ray through it on the plane z = -1 in
// eye space.
void SetWindowToRay(QOpenGLShaderProgram& program) {
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    CHiddenSpheres::FrustumMap map{1, 0, 1, 0, 1, 2};
    CHiddenSpheres::MapFrustum(projection, viewport, map); // the view's is always one
    program.setUniformValue("windowToRay", float(map.scaleX), float(map.scaleY), float(map.offsetX),
                            float(map.offsetY));
}

} // namespace

// Per rod quad vertex: the two ends of the axis, the piece drawn, corner.
struct CImpostorRenderer::RodQuadVertex {
    float start[3], end[3], from, to, u, v;
    bool operator==(const RodQuadVertex& o) const {
        return std::equal(std::begin(start), std::end(start), std::begin(o.start)) &&
               std::equal(std::begin(end), std::end(end), std::begin(o.end)) && from == o.from &&
               to == o.to && u == o.u && v == o.v;
    }
    bool operator!=(const RodQuadVertex& o) const { return !(*this == o); }
};

bool CImpostorRenderer::Sphere::operator<(const Sphere& o) const {
    return std::tie(material, x, y, z, radius) < std::tie(o.material, o.x, o.y, o.z, o.radius);
}

bool CImpostorRenderer::Sphere::operator==(const Sphere& o) const {
    return material == o.material && x == o.x && y == o.y && z == o.z && radius == o.radius;
}

CImpostorRenderer::CImpostorRenderer() = default;
CImpostorRenderer::~CImpostorRenderer() = default;

namespace {

// A linked program, or null when the driver cannot compile it. The fragment
// shader gets the shared functions before its own code.
std::unique_ptr<QOpenGLShaderProgram> MakeProgram(const char* vertex, const char* fragment,
                                                  bool smoothEdges) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    const QByteArray fragmentSource = QByteArray("#version 120\n#define SMOOTH_EDGES ") +
                                      (smoothEdges ? "1\n" : "0\n") + kShaderFunctions + fragment;
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource) ||
        !program->link())
        return nullptr;
    return program;
}

// A vertex buffer for data uploaded once and drawn many times, or null.
std::unique_ptr<QOpenGLBuffer> MakeBuffer() {
    auto buffer = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!buffer->create())
        return nullptr;
    buffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    return buffer;
}

} // namespace

// The programs for hard outlines are made at start-up; those for smoothed ones
// only when a multisampled frame first needs them, which keeps their compiling
// out of the time to the first picture.
bool CImpostorRenderer::MakePrograms(bool smooth) {
    if (!m_programs[smooth])
        m_programs[smooth] = MakeProgram(kVertexShader, kFragmentShader, smooth);
    if (!m_rodPrograms[smooth])
        m_rodPrograms[smooth] = MakeProgram(kRodVertexShader, kRodFragmentShader, smooth);
    return m_programs[smooth] && m_rodPrograms[smooth];
}

bool CImpostorRenderer::Initialise() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES())
        return false;
    if (!MakePrograms(false))
        return false;
    m_buffer = MakeBuffer();
    m_rodBuffer = MakeBuffer();
    return m_buffer && m_rodBuffer;
}

// Shared corners and edges are stored once per cell; a sphere drawn on top of an
// identical one adds nothing, so each distinct sphere is drawn once.
void CImpostorRenderer::CollectSpheres(const CLatticeView& view, const DrawValues& v,
                                       std::vector<Sphere>& spheres) {
    const CLattice& lattice = view.m_lattice;
    spheres.clear();
    spheres.reserve(lattice.m_latticeAtoms.GetCount() + lattice.m_siteAtoms.GetCount());
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        // Unmarked atoms take material 0, atoms on plane k material k + 1; a mark
        // outside 1 to 5 belongs to no pass, as in the classic renderer.
        const bool marked = atom->m_planeLayer != 0;
        if (marked && (atom->m_plane < 1 || atom->m_plane > 5))
            continue;
        const int material = marked ? atom->m_plane + 1 : kLatticeAtomMaterial;
        spheres.push_back({float(atom->m_pos.x), float(atom->m_pos.y), float(atom->m_pos.z),
                           float(v.latticeRadius), material});
    }
    if (lattice.m_siteType != 0)
        for (const CAtom* atom : lattice.m_siteAtoms)
            spheres.push_back({float(atom->m_pos.x), float(atom->m_pos.y), float(atom->m_pos.z),
                               float(v.siteRadius), kSiteAtomMaterial});
    std::sort(spheres.begin(), spheres.end());
    spheres.erase(std::unique(spheres.begin(), spheres.end()), spheres.end());
}

void CImpostorRenderer::Upload(const std::vector<Sphere>& spheres) {
    std::vector<QuadVertex> vertices;
    vertices.reserve(spheres.size() * 4);
    for (const Sphere& s : spheres)
        vertices.insert(vertices.end(), 4, {s.x, s.y, s.z, s.radius});
    m_buffer->bind();
    m_buffer->allocate(vertices.data(), int(vertices.size() * sizeof(QuadVertex)));
    m_buffer->release();
    m_uploaded = spheres;
    ++m_uploads;
}

// Every frame collects into the same scratch list: a draw allocates nothing
// once the lists have grown to the scene, and a spin left running for hours
// does not fragment the heap.
void CImpostorRenderer::Prepare(const CLatticeView& view) {
    CollectSpheres(view, DeriveDrawValues(view), m_collected);
    if (m_collected != m_uploaded)
        Upload(m_collected);
    m_spheresDrawn = int(m_collected.size());
}

// How far the quads reach past the spheres and rods on the image plane: in a
// multisampled frame a smoothed outline covers pixels up to about half a pixel
// outside it, and the samples of a pixel lie anywhere in it, so a pixel and a
// half round each outline; nothing for plain frames.
double CImpostorRenderer::OutlineMargin() const {
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    CHiddenSpheres::FrustumMap frustum;
    return CHiddenSpheres::MapFrustum(projection, viewport, frustum) ? 1.5 * frustum.Pixel() : 0;
}

// How deep inside a sphere a cut of a rod must lie for the sphere to be whole
// at every pixel the cut part could reach, in model units: two pixels at the
// farthest the scene can be. The bound holds for every turn of the scene about
// its origin, so a spin does not upload the rods again. Infinite, for no cut,
// where some sphere may cross a clip plane or the projection is no frustum.
double CImpostorRenderer::RodCutMargin() const {
    constexpr double kNoCut = std::numeric_limits<double>::infinity();
    GLfloat modelview[16], projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    CHiddenSpheres::FrustumMap frustum;
    if (!m_leaveOutHidden || !CHiddenSpheres::MapFrustum(projection, viewport, frustum))
        return kNoCut;
    const double scale =
        std::sqrt(double(modelview[0]) * modelview[0] + double(modelview[1]) * modelview[1] +
                  double(modelview[2]) * modelview[2]);
    double extent = 0;
    for (const Ball& b : m_rodBalls)
        extent = std::max(extent, std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z) + b.radius);
    extent *= scale;
    const double tx = modelview[12], ty = modelview[13], tz = modelview[14];
    const double farthest = std::sqrt(tx * tx + ty * ty + tz * tz) + extent;
    if (!(scale > 0) || -tz - extent <= frustum.nearZ || farthest >= frustum.farZ)
        return kNoCut;
    return 2 * frustum.Pixel() * farthest / scale;
}

// The rod quads of all three axes, one for each piece not hidden inside the
// spheres; uploaded again only when a piece moved.
void CImpostorRenderer::PrepareRods(const CLatticeView& view, const DrawValues& v) {
    const CLattice& lattice = view.m_lattice;
    const RodList* lists[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC};
    m_rodBalls.clear();
    for (const Sphere& s : m_uploaded)
        m_rodBalls.push_back({s.x, s.y, s.z, s.radius});
    const double margin = RodCutMargin();
    std::vector<RodQuadVertex>& quads = m_rodQuads;
    quads.clear();
    double fullLength = 0, keptLength = 0;
    for (int axis = 0; axis < 3; ++axis) {
        m_rodStart[axis] = int(quads.size());
        for (const CRod* rod : *lists[axis]) {
            const RodAxis line = AxisOfRod(*rod);
            VisibleRodPieces(line, v.rodRadius, m_rodBalls, margin, m_rodPieces);
            double length = 0;
            for (int i = 0; i < 3; ++i)
                length +=
                    (double(line.end[i]) - line.start[i]) * (double(line.end[i]) - line.start[i]);
            length = std::sqrt(length);
            fullLength += length;
            for (const RodPiece& piece : m_rodPieces) {
                keptLength += piece.to - piece.from;
                RodQuadVertex corner = {{line.start[0], line.start[1], line.start[2]},
                                        {line.end[0], line.end[1], line.end[2]},
                                        float(piece.from / length),
                                        float(piece.to / length),
                                        0,
                                        0};
                for (const auto& c : kCorners) {
                    corner.u = c[0];
                    corner.v = c[1];
                    quads.push_back(corner);
                }
            }
        }
    }
    m_rodStart[3] = int(quads.size());
    m_rodLengthKept = fullLength > 0 ? keptLength / fullLength : 1;
    if (quads == m_rodUploaded)
        return;
    m_rodBuffer->bind();
    m_rodBuffer->allocate(quads.data(), int(quads.size() * sizeof(RodQuadVertex)));
    m_rodBuffer->release();
    m_rodUploaded = quads;
}

void CImpostorRenderer::DrawRods(const CLatticeView& view, const DrawValues& v, bool smooth) {
    QOpenGLShaderProgram& program = *m_rodPrograms[smooth];
    program.bind();
    SetLightUniforms(program);
    m_rodBuffer->bind();
    const int stride = sizeof(RodQuadVertex);
    const int start = program.attributeLocation("start");
    const int end = program.attributeLocation("end");
    const int piece = program.attributeLocation("piece");
    const int corner = program.attributeLocation("corner");
    program.setUniformValue("rodRadius", float(v.rodRadius));
    program.setUniformValue("outlineMargin", float(m_outlineMargin));
    SetWindowToRay(program);
    program.enableAttributeArray(start);
    program.enableAttributeArray(end);
    program.enableAttributeArray(piece);
    program.enableAttributeArray(corner);
    program.setAttributeBuffer(start, GL_FLOAT, offsetof(RodQuadVertex, start), 3, stride);
    program.setAttributeBuffer(end, GL_FLOAT, offsetof(RodQuadVertex, end), 3, stride);
    program.setAttributeBuffer(piece, GL_FLOAT, offsetof(RodQuadVertex, from), 2, stride);
    program.setAttributeBuffer(corner, GL_FLOAT, offsetof(RodQuadVertex, u), 2, stride);
    for (int axis = 0; axis < 3; ++axis) {
        UseMaterial(view.m_materials[kPlane1Material + axis]);
        if (m_rodStart[axis + 1] > m_rodStart[axis])
            glDrawArrays(GL_QUADS, m_rodStart[axis], m_rodStart[axis + 1] - m_rodStart[axis]);
    }
    program.disableAttributeArray(start);
    program.disableAttributeArray(end);
    program.disableAttributeArray(piece);
    program.disableAttributeArray(corner);
    m_rodBuffer->release();
    program.release();
}

// What nearer spheres leave of each quad, from the matrices and the viewport
// of this frame: the corners of every quad vertex and the quads to draw.
void CImpostorRenderer::ListVisibleParts() {
    const size_t count = m_uploaded.size();
    if (m_leaveOutHidden) {
        GLfloat modelview[16], projection[16];
        GLint viewport[4];
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        m_eyeSpheres.clear();
        for (const Sphere& s : m_uploaded) {
            auto eye = [&](int row) {
                return double(modelview[row]) * s.x + double(modelview[4 + row]) * s.y +
                       double(modelview[8 + row]) * s.z + double(modelview[12 + row]);
            };
            m_eyeSpheres.push_back({eye(0), eye(1), eye(2), double(s.radius)});
        }
        m_hiddenFinder.Find(projection, viewport, m_eyeSpheres, m_parts, m_outlineMargin);
    } else {
        m_parts.assign(count, {-1, -1, 1, 1});
    }
    m_corners.resize(count * 8);
    m_visibleIndices.clear();
    m_spheresLeftOut = 0;
    double areaKept = 0;
    size_t k = 0;
    for (int material = 0; material < kMaterialCount; ++material) {
        m_visibleStart[material] = int(m_visibleIndices.size());
        for (; k < count && m_uploaded[k].material == material; ++k) {
            const CHiddenSpheres::QuadPart& part = m_parts[k];
            if (part.Empty()) {
                ++m_spheresLeftOut;
                continue;
            }
            areaKept += double(part.u1 - part.u0) * double(part.v1 - part.v0) / 4;
            const float corners[8] = {part.u0, part.v0, part.u1, part.v0,
                                      part.u1, part.v1, part.u0, part.v1};
            std::copy(std::begin(corners), std::end(corners), m_corners.begin() + long(8 * k));
            for (unsigned corner = 0; corner < 4; ++corner)
                m_visibleIndices.push_back(unsigned(4 * k) + corner);
        }
    }
    m_visibleStart[kMaterialCount] = int(m_visibleIndices.size());
    m_quadAreaKept = count ? areaKept / double(count) : 1;
}

int CImpostorRenderer::SamplesForQuality(int quality) const {
    return quality <= 5 ? 0 : quality <= 8 ? 2 : 4;
}

void CImpostorRenderer::DrawScene(const CLatticeView& view) {
    const CLattice& lattice = view.m_lattice;
    const DrawValues v = DeriveDrawValues(view);
    Prepare(view);

    // Partly covered outline pixels give their coverage to the samples of a
    // multisampled frame; the alpha written then goes back to one.
    // Should the smoothing programs not compile, the outlines stay hard.
    if (view.FrameSamples() > 0 && !m_smoothTried) {
        m_smoothTried = true;
        MakePrograms(true);
    }
    const bool smooth = view.FrameSamples() > 0 && m_programs[1] && m_rodPrograms[1];
    if (smooth) {
        glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glEnable(GL_SAMPLE_ALPHA_TO_ONE);
    }
    m_outlineMargin = smooth ? OutlineMargin() : 0;
    QOpenGLShaderProgram& program = *m_programs[smooth];
    program.bind();
    SetLightUniforms(program);
    program.setUniformValue("outlineMargin", float(m_outlineMargin));
    m_buffer->bind();
    const int stride = sizeof(QuadVertex);
    const int center = program.attributeLocation("center");
    const int radius = program.attributeLocation("radius");
    const int corner = program.attributeLocation("corner");
    program.enableAttributeArray(center);
    program.enableAttributeArray(radius);
    program.enableAttributeArray(corner);
    program.setAttributeBuffer(center, GL_FLOAT, offsetof(QuadVertex, cx), 3, stride);
    program.setAttributeBuffer(radius, GL_FLOAT, offsetof(QuadVertex, radius), 1, stride);
    m_buffer->release();
    // The corners and indices change with every frame: client memory.
    ListVisibleParts();
    program.setAttributeArray(corner, m_corners.data(), 2);
    for (int material = 0; material < kMaterialCount; ++material) {
        const int first = m_visibleStart[material], end = m_visibleStart[material + 1];
        if (end > first) {
            UseMaterial(view.m_materials[material]);
            glDrawElements(GL_QUADS, end - first, GL_UNSIGNED_INT, m_visibleIndices.data() + first);
        }
    }
    program.disableAttributeArray(center);
    program.disableAttributeArray(radius);
    program.disableAttributeArray(corner);
    program.release();

    // The wire-frame highlight through its quadric, in the fixed pipeline.
    if (view.m_showHighlight && !lattice.m_latticeAtoms.IsEmpty()) {
        UseMaterial(view.m_materials[kSiteAtomMaterial]);
        glLineWidth(v.lineWidth);
        lattice.m_latticeAtoms.GetHead()->Draw(GLU_LINE, 20, 10, v.highlightRadius);
    }
    if (view.m_showRods) {
        PrepareRods(view, v);
        DrawRods(view, v, smooth);
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_SAMPLE_ALPHA_TO_ONE);

    DrawSiteLines(view, v);
}
