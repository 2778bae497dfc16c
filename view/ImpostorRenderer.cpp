#include "ImpostorRenderer.h"

#include "FastQuality.h"
#include "RenderSteps.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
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

// A pixel's side on the image plane, one unit from the eye, or 0 for a
// projection that is no perspective frustum.
double ImagePixel(const FrameCamera& camera) {
    CHiddenSpheres::FrustumMap frustum;
    return CHiddenSpheres::MapFrustum(camera.projection, camera.viewport, frustum) ? frustum.Pixel()
                                                                                   : 0;
}

// Faded pixels go over what is there; an opaque window stays opaque, and a
// transparent background takes their part as its alpha.
void BlendFadedPixels() {
    glEnable(GL_BLEND);
    QOpenGLContext::currentContext()->functions()->glBlendFuncSeparate(
        GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// How far past an outline a pass draws, in pixels: a faded outline reaches as
// far as its filter is wide; the samples of a multisampled pixel lie anywhere
// in it, a pixel and half the filter round the outline.
double OutlineReach(OutlinePass pass, float edgeWidth) {
    switch (pass) {
    case OutlinePass::Hard:
        return 0;
    case OutlinePass::Samples:
        return 0.5 * edgeWidth + 1;
    default:
        return edgeWidth;
    }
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

// The programs for hard outlines are made at start-up, the others when a frame
// first needs them. The backdrop pass draws the rods hard (DrawScene).
bool CImpostorRenderer::MakePrograms(OutlinePass pass) {
    const int k = int(pass);
    if (!m_tried[k]) {
        m_tried[k] = true;
        m_programs[k] = MakeImpostorProgram("Sphere.vert", "Sphere.frag", pass);
        m_made[k] = m_programs[k] && (pass == OutlinePass::Backdrop || m_rods.MakeProgram(pass));
    }
    return m_made[k];
}

bool CImpostorRenderer::Initialise() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES())
        return false;
    if (!MakePrograms(OutlinePass::Hard))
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
        // outside 1 to 5 belongs to no pass, as in the classic renderer. The Miller
        // plane's layer comes before every close-packed mark.
        const bool marked = atom->m_planeLayer != 0;
        if (marked && (atom->m_plane < 1 || atom->m_plane > 5) && !atom->m_onMillerPlane)
            continue;
        const int material = atom->m_onMillerPlane ? kMillerPlaneMaterial
                             : marked              ? atom->m_plane + 1
                                                   : kLatticeAtomMaterial;
        spheres.push_back({float(atom->m_pos.x), float(atom->m_pos.y), float(atom->m_pos.z),
                           float(v.latticeRadius), material});
    }
    if (lattice.m_siteType != 0)
        for (const CAtom* atom : lattice.m_siteAtoms)
            spheres.push_back({float(atom->m_pos.x), float(atom->m_pos.y), float(atom->m_pos.z),
                               float(v.siteRadius),
                               atom->m_onMillerPlane ? kMillerPlaneMaterial : kSiteAtomMaterial});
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
// corners of every quad vertex, with the quad's reach past its sphere, and the
// quads to draw.
void CImpostorRenderer::ListVisibleParts(const FrameCamera& camera, bool overBackgroundOnly) {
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
                            m_outlineMargin, overBackgroundOnly);
    } else {
        m_parts.assign(count, {-1, -1, 1, 1, float(m_outlineMargin)});
    }
    m_corners.resize(count * 12);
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
            const float reach = part.outline;
            const float corners[12] = {part.u0, part.v0, reach, part.u1, part.v0, reach,
                                       part.u1, part.v1, reach, part.u0, part.v1, reach};
            std::copy(std::begin(corners), std::end(corners), m_corners.begin() + long(12 * k));
            for (unsigned corner = 0; corner < 4; ++corner)
                m_visibleIndices.push_back(unsigned(4 * k) + corner);
        }
    }
    m_visibleStart[kMaterialCount] = int(m_visibleIndices.size());
    m_quadAreaKept = count ? areaKept / double(count) : 1;
}

// How a frame draws its outlines at its step. A multisampled frame (a picture)
// smooths them at every step, over at least a pixel, as alpha to coverage
// hands their parts to its samples. Where a program does not compile, the
// outlines stay hard.
CImpostorRenderer::OutlinePlan CImpostorRenderer::PlanOutlines(const FrameInput& frame,
                                                               const FastQuality& quality) {
    using Outlines = FastQuality::Outlines;
    const OutlinePlan hard{OutlinePass::Hard, false, 0};
    OutlinePlan plan = hard;
    if (frame.camera.samples > 0)
        plan = {OutlinePass::Samples, false, std::max(quality.edgeWidth, 1.0f)};
    else if (quality.outlines == Outlines::OverBackground)
        plan = {OutlinePass::Backdrop, false, quality.edgeWidth};
    else if (quality.outlines == Outlines::All)
        plan = {OutlinePass::Hard, true, quality.edgeWidth};
    const bool made =
        MakePrograms(plan.pass) && (!plan.fringe || MakePrograms(OutlinePass::Fringe));
    return made ? plan : hard;
}

void CImpostorRenderer::DrawSpheres(const FrameInput& frame, OutlinePass pass, float edgeWidth) {
    QOpenGLShaderProgram& program = *m_programs[int(pass)];
    program.bind();
    SetLightUniforms(program, frame.lightDirection);
    program.setUniformValue("imagePixel", float(ImagePixel(frame.camera)));
    program.setUniformValue("edgeWidth", edgeWidth);
    program.setUniformValue("backdrop", m_backdrop[0], m_backdrop[1], m_backdrop[2], m_backdrop[3]);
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
    program.setAttributeArray(corner, m_corners.data(), 3);
    for (int material = 0; material < kMaterialCount; ++material) {
        const int first = m_visibleStart[material], end = m_visibleStart[material + 1];
        if (end > first) {
            SetMaterialUniforms(program, frame.materials[material], m_light);
            glDrawElements(GL_QUADS, end - first, GL_UNSIGNED_INT, m_visibleIndices.data() + first);
        }
    }
    program.disableAttributeArray(center);
    program.disableAttributeArray(radius);
    program.disableAttributeArray(corner);
    program.release();
}

void CImpostorRenderer::DrawScene(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const DrawValues v = DeriveDrawValues(frame);
    const FastQuality quality = FastQualityOf(frame.quality);
    BeginFrame(frame);
    Prepare(frame);

    const OutlinePlan plan = PlanOutlines(frame, quality);
    const float edgeWidth = plan.edgeWidth;
    m_light = CurrentFixedLight();
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_backdrop);
    GLint depthFunc = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    const OutlinePass widest = plan.fringe ? OutlinePass::Fringe : plan.pass;
    m_outlineMargin = OutlineReach(widest, edgeWidth) * ImagePixel(frame.camera);
    const bool backdrop = plan.pass == OutlinePass::Backdrop;
    ListVisibleParts(frame.camera, backdrop);
    if (backdrop) {
        // Faded pixels keep the far plane's depth, which the background has.
        glDepthFunc(GL_LEQUAL);
    } else if (plan.pass == OutlinePass::Samples) {
        // The part of an outline pixel becomes the share of its samples
        // covered, and the alpha written then goes back to one.
        glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glEnable(GL_SAMPLE_ALPHA_TO_ONE);
    }
    DrawSpheres(frame, plan.pass, edgeWidth);

    // The wire-frame highlight through its quadric, in the fixed pipeline.
    SmoothLines(quality.smoothLines);
    if (frame.showHighlight && !lattice.m_latticeAtoms.IsEmpty()) {
        UseMaterial(frame.materials[kSiteAtomMaterial]);
        glLineWidth(v.lineWidth);
        lattice.m_latticeAtoms.GetHead()->Draw(GLU_LINE, 20, 10, v.highlightRadius);
    }
    SmoothLines(false);
    // Faded over the background, the thin rods would cost the frame about as
    // much again as the atoms' fading: they stay hard until the fringe pass.
    if (frame.showRods) {
        m_rods.Prepare(frame, v, m_uploadedBalls, m_leaveOutHidden);
        m_rods.Draw(frame, v, backdrop ? OutlinePass::Hard : plan.pass,
                    backdrop ? 0 : m_outlineMargin, edgeWidth, m_backdrop, m_light);
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_SAMPLE_ALPHA_TO_ONE);
    glDepthFunc(GLenum(depthFunc));

    // The fringes go over everything solid, each over what lies behind its
    // outline; they write no depth, so that a fringe hides nothing.
    if (plan.fringe) {
        BlendFadedPixels();
        glDepthMask(GL_FALSE);
        DrawSpheres(frame, OutlinePass::Fringe, edgeWidth);
        if (frame.showRods)
            m_rods.Draw(frame, v, OutlinePass::Fringe, m_outlineMargin, edgeWidth, m_backdrop,
                        m_light);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    SmoothLines(quality.smoothLines);
    DrawSiteLines(frame, v);
    SmoothLines(false);
    DrawMillerPlane(frame, v);
}

// Smoothed lines fade at their sides, blended over the scene.
void CImpostorRenderer::SmoothLines(bool on) {
    if (on) {
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        BlendFadedPixels();
    } else {
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_BLEND);
    }
}
