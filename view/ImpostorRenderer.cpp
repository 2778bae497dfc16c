#include "ImpostorRenderer.h"

#include "LatticeView.h"
#include "RenderSteps.h"
#include "RodMesh.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <tuple>

namespace {

const char kVertexShader[] = R"(#version 120
attribute vec3 center;
attribute float radius;
attribute vec2 corner;
varying vec3 eyeCenter;
varying float sphereRadius;
varying vec3 eyePoint;
varying vec3 lightDir;
varying vec3 halfDir;
void main() {
    vec4 c = gl_ModelViewMatrix * vec4(center, 1.0);
    eyeCenter = c.xyz;
    sphereRadius = radius;
    // Under perspective the silhouette is a little larger than the radius; the
    // margin also covers the stretch of spheres away from the view axis.
    float d2 = max(dot(c.xyz, c.xyz), 1e-12);
    float grow = sqrt(d2 / max(d2 - radius * radius, 1e-12)) * 1.02;
    eyePoint = c.xyz + vec3(corner * radius * grow, 0.0);
    gl_Position = gl_ProjectionMatrix * vec4(eyePoint, 1.0);
    // The same for every pixel: worked out once per corner.
    lightDir = normalize(gl_LightSource[0].position.xyz);
    halfDir = normalize(gl_LightSource[0].halfVector.xyz);
}
)";

// Lighting as the fixed-function pipeline computes it for one directional light
// and a distant viewer, per pixel instead of per vertex.
const char kFragmentShader[] = R"(#version 120
varying vec3 eyeCenter;
varying float sphereRadius;
varying vec3 eyePoint;
varying vec3 lightDir;
varying vec3 halfDir;
void main() {
    vec3 dir = normalize(eyePoint);
    float b = dot(dir, eyeCenter);
    float disc = b * b - dot(eyeCenter, eyeCenter) + sphereRadius * sphereRadius;
    if (disc < 0.0)
        discard;
    vec3 hit = dir * (b - sqrt(disc));
    vec3 n = (hit - eyeCenter) / sphereRadius;
    // Only z and w of the projected hit point are needed for its depth.
    float clipZ = gl_ProjectionMatrix[2][2] * hit.z + gl_ProjectionMatrix[3][2];
    float clipW = gl_ProjectionMatrix[2][3] * hit.z + gl_ProjectionMatrix[3][3];
    gl_FragDepth = (gl_DepthRange.diff * clipZ / clipW + gl_DepthRange.near + gl_DepthRange.far) * 0.5;

    float nl = max(dot(n, lightDir), 0.0);
    vec4 colour = gl_FrontLightModelProduct.sceneColor + gl_FrontLightProduct[0].ambient
                + nl * gl_FrontLightProduct[0].diffuse;
    if (nl > 0.0)
        colour += pow(max(dot(n, halfDir), 0.0), gl_FrontMaterial.shininess) * gl_FrontLightProduct[0].specular;
    gl_FragColor = vec4(clamp(colour.rgb, 0.0, 1.0), gl_FrontMaterial.diffuse.a);
}
)";

// The rods, lit per vertex as the fixed-function pipeline lights them; drawn with
// a program of their own so that no frame switches to the fixed pipeline and back.
const char kRodVertexShader[] = R"(#version 120
attribute vec3 position;
attribute vec3 normal;
varying vec4 colour;
void main() {
    vec3 n = normalize(gl_NormalMatrix * normal);
    vec3 l = normalize(gl_LightSource[0].position.xyz);
    float nl = max(dot(n, l), 0.0);
    vec4 c = gl_FrontLightModelProduct.sceneColor + gl_FrontLightProduct[0].ambient
           + nl * gl_FrontLightProduct[0].diffuse;
    if (nl > 0.0)
        c += pow(max(dot(n, normalize(gl_LightSource[0].halfVector.xyz)), 0.0), gl_FrontMaterial.shininess)
           * gl_FrontLightProduct[0].specular;
    colour = vec4(clamp(c.rgb, 0.0, 1.0), gl_FrontMaterial.diffuse.a);
    gl_Position = gl_ModelViewProjectionMatrix * vec4(position, 1.0);
}
)";

const char kRodFragmentShader[] = R"(#version 120
varying vec4 colour;
void main() { gl_FragColor = colour; }
)";

// Per quad vertex: centre, radius, corner.
struct QuadVertex {
    float cx, cy, cz, radius, u, v;
};

const float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Rods are a few pixels thick on screen: a dozen sides look as round as a hundred.
int RodSlices(int quality) {
    return 8 + 2 * quality;
}

} // namespace

bool CImpostorRenderer::Sphere::operator<(const Sphere& o) const {
    return std::tie(material, x, y, z, radius) < std::tie(o.material, o.x, o.y, o.z, o.radius);
}

bool CImpostorRenderer::Sphere::operator==(const Sphere& o) const {
    return material == o.material && x == o.x && y == o.y && z == o.z && radius == o.radius;
}

CImpostorRenderer::CImpostorRenderer() = default;
CImpostorRenderer::~CImpostorRenderer() = default;

namespace {

// A linked program, or null when the driver cannot compile it.
std::unique_ptr<QOpenGLShaderProgram> MakeProgram(const char* vertex, const char* fragment) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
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

bool CImpostorRenderer::Initialise() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES())
        return false;
    m_program = MakeProgram(kVertexShader, kFragmentShader);
    m_rodProgram = MakeProgram(kRodVertexShader, kRodFragmentShader);
    m_buffer = MakeBuffer();
    m_rodBuffer = MakeBuffer();
    return m_program && m_rodProgram && m_buffer && m_rodBuffer;
}

// Shared corners and edges are stored once per cell; a sphere drawn on top of an
// identical one adds nothing, so each distinct sphere is drawn once.
std::vector<CImpostorRenderer::Sphere> CImpostorRenderer::CollectSpheres(const CLatticeView& view,
                                                                         const DrawValues& v) {
    const CLattice& lattice = view.m_lattice;
    std::vector<Sphere> spheres;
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
    return spheres;
}

void CImpostorRenderer::Upload(const std::vector<Sphere>& spheres) {
    std::vector<QuadVertex> vertices;
    vertices.reserve(spheres.size() * 4);
    std::fill(std::begin(m_groupStart), std::end(m_groupStart), 0);
    int material = 0;
    for (const Sphere& s : spheres) {
        while (material < s.material)
            m_groupStart[++material] = int(vertices.size());
        for (const auto& c : kCorners)
            vertices.push_back({s.x, s.y, s.z, s.radius, c[0], c[1]});
    }
    while (material < kMaterialCount)
        m_groupStart[++material] = int(vertices.size());
    m_buffer->bind();
    m_buffer->allocate(vertices.data(), int(vertices.size() * sizeof(QuadVertex)));
    m_buffer->release();
    m_uploaded = spheres;
    ++m_uploads;
}

void CImpostorRenderer::Prepare(const CLatticeView& view) {
    const std::vector<Sphere> spheres = CollectSpheres(view, DeriveDrawValues(view));
    if (spheres != m_uploaded)
        Upload(spheres);
    m_spheresDrawn = int(spheres.size());
}

// What the rod mesh is made from; an equal key means an equal mesh.
void CImpostorRenderer::PrepareRods(const CLatticeView& view, const DrawValues& v) {
    const CLattice& lattice = view.m_lattice;
    const RodList* lists[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC};
    const int slices = RodSlices(view.m_quality);
    std::vector<float> key = {float(v.rodRadius), float(slices)};
    for (const RodList* rods : lists) {
        key.push_back(-1);
        for (const CRod* r : *rods)
            key.insert(key.end(),
                       {float(r->m_pos.x), float(r->m_pos.y), float(r->m_pos.z), float(r->m_length),
                        float(r->m_baseRot[0]), float(r->m_baseRot[1]), float(r->m_baseRot[2]),
                        float(r->m_cellRot[0]), float(r->m_cellRot[1]), float(r->m_cellRot[2])});
    }
    if (key == m_rodKey)
        return;
    std::vector<RodVertex> mesh;
    for (int axis = 0; axis < 3; ++axis) {
        m_rodStart[axis] = int(mesh.size());
        for (const CRod* rod : *lists[axis])
            AppendRod(*rod, v.rodRadius, slices, mesh);
    }
    m_rodStart[3] = int(mesh.size());
    m_rodBuffer->bind();
    m_rodBuffer->allocate(mesh.data(), int(mesh.size() * sizeof(RodVertex)));
    m_rodBuffer->release();
    m_rodKey = std::move(key);
}

void CImpostorRenderer::DrawRods(const CLatticeView& view) {
    m_rodProgram->bind();
    m_rodBuffer->bind();
    const int position = m_rodProgram->attributeLocation("position");
    const int normal = m_rodProgram->attributeLocation("normal");
    m_rodProgram->enableAttributeArray(position);
    m_rodProgram->enableAttributeArray(normal);
    m_rodProgram->setAttributeBuffer(position, GL_FLOAT, offsetof(RodVertex, x), 3,
                                     sizeof(RodVertex));
    m_rodProgram->setAttributeBuffer(normal, GL_FLOAT, offsetof(RodVertex, nx), 3,
                                     sizeof(RodVertex));
    for (int axis = 0; axis < 3; ++axis) {
        UseMaterial(view.m_materials[kPlane1Material + axis]);
        if (m_rodStart[axis + 1] > m_rodStart[axis])
            glDrawArrays(GL_TRIANGLES, m_rodStart[axis], m_rodStart[axis + 1] - m_rodStart[axis]);
    }
    m_rodProgram->disableAttributeArray(position);
    m_rodProgram->disableAttributeArray(normal);
    m_rodBuffer->release();
    m_rodProgram->release();
}

void CImpostorRenderer::DrawScene(const CLatticeView& view) {
    const CLattice& lattice = view.m_lattice;
    const DrawValues v = DeriveDrawValues(view);
    Prepare(view);

    m_program->bind();
    m_buffer->bind();
    const int stride = sizeof(QuadVertex);
    const int center = m_program->attributeLocation("center");
    const int radius = m_program->attributeLocation("radius");
    const int corner = m_program->attributeLocation("corner");
    m_program->enableAttributeArray(center);
    m_program->enableAttributeArray(radius);
    m_program->enableAttributeArray(corner);
    m_program->setAttributeBuffer(center, GL_FLOAT, offsetof(QuadVertex, cx), 3, stride);
    m_program->setAttributeBuffer(radius, GL_FLOAT, offsetof(QuadVertex, radius), 1, stride);
    m_program->setAttributeBuffer(corner, GL_FLOAT, offsetof(QuadVertex, u), 2, stride);
    for (int material = 0; material < kMaterialCount; ++material) {
        const int first = m_groupStart[material], end = m_groupStart[material + 1];
        if (end > first) {
            UseMaterial(view.m_materials[material]);
            glDrawArrays(GL_QUADS, first, end - first);
        }
    }
    m_program->disableAttributeArray(center);
    m_program->disableAttributeArray(radius);
    m_program->disableAttributeArray(corner);
    m_buffer->release();
    m_program->release();

    // The highlight and the rods, through their quadrics, in the fixed pipeline.
    if (view.m_showHighlight && !lattice.m_latticeAtoms.IsEmpty()) {
        UseMaterial(view.m_materials[kSiteAtomMaterial]);
        glLineWidth(v.lineWidth);
        lattice.m_latticeAtoms.GetHead()->Draw(GLU_LINE, 20, 10, v.highlightRadius);
    }
    if (view.m_showRods) {
        PrepareRods(view, v);
        DrawRods(view);
    }

    DrawSiteLines(view, v);
}
