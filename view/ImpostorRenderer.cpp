#include "ImpostorRenderer.h"

#include "ImpostorShaders.h"
#include "RenderSteps.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// Per quad vertex: centre and radius; the corners come with each frame.
struct QuadVertex {
    float cx, cy, cz, radius;
};

// How far the quads reach past the spheres and rods on the image plane: in a
// multisampled frame a smoothed outline covers pixels up to about half a pixel
// outside it, and the samples of a pixel lie anywhere in it, so a pixel and a
// half round each outline.
double OutlineMargin(const FrameCamera& camera) {
    CHiddenSpheres::FrustumMap frustum;
    return CHiddenSpheres::MapFrustum(camera.projection, camera.viewport, frustum)
               ? 1.5 * frustum.Pixel()
               : 0;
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

// The programs for hard outlines are made at start-up; those for smoothed ones
// only when a multisampled frame first needs them, which keeps their compiling
// out of the time to the first picture.
bool CImpostorRenderer::MakePrograms(bool smooth) {
    if (!m_programs[smooth])
        m_programs[smooth] = MakeImpostorProgram("Sphere.vert", "Sphere.frag", smooth);
    const bool rods = m_rods.MakePrograms(smooth);
    return m_programs[smooth] && rods;
}

bool CImpostorRenderer::Initialise() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES())
        return false;
    if (!MakePrograms(false))
        return false;
    m_buffer = MakeStaticBuffer();
    return m_buffer && m_rods.Initialise();
}

// Shared corners and edges are stored once per cell; a sphere drawn on top of an
// identical one adds nothing, so each distinct sphere is drawn once.
void CImpostorRenderer::CollectSpheres(const FrameInput& frame, const DrawValues& v,
                                       std::vector<Sphere>& spheres) {
    const CLattice& lattice = frame.lattice;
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
    m_uploadedBalls.clear();
    for (const Sphere& s : spheres)
        m_uploadedBalls.push_back({s.x, s.y, s.z, s.radius});
    ++m_uploads;
}

// Every frame collects into the same scratch list: a draw allocates nothing
// once the lists have grown to the scene, and a spin left running for hours
// does not fragment the heap.
void CImpostorRenderer::Prepare(const FrameInput& frame) {
    CollectSpheres(frame, DeriveDrawValues(frame), m_collected);
    if (m_collected != m_uploaded)
        Upload(m_collected);
    m_spheresDrawn = int(m_collected.size());
}

// What nearer spheres leave of each quad, from the camera of this frame: the
// corners of every quad vertex and the quads to draw.
void CImpostorRenderer::ListVisibleParts(const FrameCamera& camera) {
    const size_t count = m_uploaded.size();
    if (m_leaveOutHidden) {
        const float* modelview = camera.modelView;
        m_eyeSpheres.clear();
        for (const Sphere& s : m_uploaded) {
            auto eye = [&](int row) {
                return double(modelview[row]) * s.x + double(modelview[4 + row]) * s.y +
                       double(modelview[8 + row]) * s.z + double(modelview[12 + row]);
            };
            m_eyeSpheres.push_back({eye(0), eye(1), eye(2), double(s.radius)});
        }
        m_hiddenFinder.Find(camera.projection, camera.viewport, m_eyeSpheres, m_parts,
                            m_outlineMargin);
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

void CImpostorRenderer::DrawScene(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const DrawValues v = DeriveDrawValues(frame);
    BeginFrame(frame);
    Prepare(frame);

    // Partly covered outline pixels give their coverage to the samples of a
    // multisampled frame; the alpha written then goes back to one.
    // Should the smoothing programs not compile, the outlines stay hard.
    const bool multisampled = frame.camera.samples > 0;
    if (multisampled && !m_smoothTried) {
        m_smoothTried = true;
        MakePrograms(true);
    }
    const bool smooth = multisampled && m_programs[1] && m_rods.HasPrograms(true);
    if (smooth) {
        glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glEnable(GL_SAMPLE_ALPHA_TO_ONE);
    }
    m_outlineMargin = smooth ? OutlineMargin(frame.camera) : 0;
    QOpenGLShaderProgram& program = *m_programs[smooth];
    program.bind();
    SetLightUniforms(program, frame.lightDirection);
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
    ListVisibleParts(frame.camera);
    program.setAttributeArray(corner, m_corners.data(), 2);
    for (int material = 0; material < kMaterialCount; ++material) {
        const int first = m_visibleStart[material], end = m_visibleStart[material + 1];
        if (end > first) {
            UseMaterial(frame.materials[material]);
            glDrawElements(GL_QUADS, end - first, GL_UNSIGNED_INT, m_visibleIndices.data() + first);
        }
    }
    program.disableAttributeArray(center);
    program.disableAttributeArray(radius);
    program.disableAttributeArray(corner);
    program.release();

    // The wire-frame highlight through its quadric, in the fixed pipeline.
    if (frame.showHighlight && !lattice.m_latticeAtoms.IsEmpty()) {
        UseMaterial(frame.materials[kSiteAtomMaterial]);
        glLineWidth(v.lineWidth);
        lattice.m_latticeAtoms.GetHead()->Draw(GLU_LINE, 20, 10, v.highlightRadius);
    }
    if (frame.showRods) {
        m_rods.Prepare(frame, v, m_uploadedBalls, m_leaveOutHidden);
        m_rods.Draw(frame, v, smooth, m_outlineMargin);
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_SAMPLE_ALPHA_TO_ONE);

    DrawSiteLines(frame, v);
}
