/*
 * Draws the cell-edge rods as quads, one for each piece of a rod that the balls do not hide, for
 * shaders to ray-cast. Initialise comes first. Prepare then cuts the rods, uploads the quads and
 * records in m_start where each axis begins, and Draw reads those ranges to give each axis its
 * material. Initialise builds only the hard outline pass; another pass needs a successful
 * MakeProgram before Draw may use it.
 */
#include "RodImpostors.h"

#include "HiddenSpheres.h"
#include "ImpostorShaders.h"
#include "RodAxis.h"
#include "SceneRenderer.h"

#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// In order around the quad, as GL_QUADS needs them.
const float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

} // namespace

// Per rod quad vertex: the two ends of the axis, the piece drawn, corner.
struct CRodImpostors::QuadVertex {
    // from and to are fractions of the axis, 0 at start and 1 at end. Draw reads from with to, and
    // u with v, as pairs at the first one's offset, so each pair must stay adjacent and in this
    // order.
    float start[3], end[3], from, to, u, v;
    // Lets Prepare compare whole vertex lists to see whether an upload is needed.
    bool operator==(const QuadVertex& o) const {
        return std::equal(std::begin(start), std::end(start), std::begin(o.start)) &&
               std::equal(std::begin(end), std::end(end), std::begin(o.end)) && from == o.from &&
               to == o.to && u == o.u && v == o.v;
    }
    bool operator!=(const QuadVertex& o) const { return !(*this == o); }
};

// Both are defined here because destroying the members needs the full QuadVertex and shader
// program types.
CRodImpostors::CRodImpostors() = default;
CRodImpostors::~CRodImpostors() = default;

bool CRodImpostors::Initialise() {
    m_buffer = MakeStaticBuffer();
    return MakeProgram(OutlinePass::Hard) && m_buffer;
}

// A program is built once for each pass and kept; while its slot is null, every call tries again.
bool CRodImpostors::MakeProgram(OutlinePass pass) {
    std::unique_ptr<QOpenGLShaderProgram>& program = m_programs[int(pass)];
    if (!program)
        program = MakeImpostorProgram("Rod.vert", "Rod.frag", pass);
    return program != nullptr;
}

// How deep inside a sphere a cut of a rod must lie for the sphere to be whole
// at every pixel the cut part could reach, in model units: two pixels at the
// farthest the scene can be. The bound holds for every turn of the scene about
// its origin, so a spin does not upload the rods again. Infinite, for no cut,
// where some sphere may cross a clip plane or the projection is no frustum.
double CRodImpostors::CutMargin(const FrameInput& frame, const std::vector<Ball>& balls) const {
    constexpr double kNoCut = std::numeric_limits<double>::infinity();
    const float* modelview = frame.camera.modelView;
    CHiddenSpheres::FrustumMap frustum;
    if (!CHiddenSpheres::MapFrustum(frame.camera.projection, frame.camera.viewport, frustum))
        return kNoCut;
    // The length of the matrix's first column, which is the factor from model to eye units as long
    // as the scale is the same along all axes.
    const double scale =
        std::sqrt(double(modelview[0]) * modelview[0] + double(modelview[1]) * modelview[1] +
                  double(modelview[2]) * modelview[2]);
    // The radius of a sphere about the model's origin that holds all the balls. Turning the scene
    // does not change it.
    double extent = 0;
    for (const Ball& b : balls)
        extent = std::max(extent, std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z) + b.radius);
    extent *= scale;
    const double tx = modelview[12], ty = modelview[13], tz = modelview[14];
    // The origin's distance from the eye plus the extent: with the origin 50 away and an extent of
    // 5, nothing lies beyond 55.
    const double farthest = std::sqrt(tx * tx + ty * ty + tz * tz) + extent;
    // The eye looks along negative z, so -tz - extent is the least depth a ball can reach, 45 in
    // that example. Writing the scale test as a negation also catches a NaN.
    if (!(scale > 0) || -tz - extent <= frustum.nearZ || farthest >= frustum.farZ)
        return kNoCut;
    // The pixel size grows with distance, so the farthest point gives the largest margin; dividing
    // by the scale turns eye units back into model units.
    return 2 * frustum.Pixel() * farthest / scale;
}

void CRodImpostors::Prepare(const FrameInput& frame, const DrawValues& v,
                            const std::vector<Ball>& balls, bool cut) {
    const CLattice& lattice = frame.lattice;
    const RodList* lists[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC};
    const double margin = cut ? CutMargin(frame, balls) : std::numeric_limits<double>::infinity();
    std::vector<QuadVertex>& quads = m_quads;
    quads.clear();
    double fullLength = 0, keptLength = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Counted in vertices, four for each piece: with four uncut rods on each axis the starts
        // are 0, 16 and 32, and the closing entry is 48.
        m_start[axis] = int(quads.size());
        for (const CRod* rod : *lists[axis]) {
            const RodAxis line = AxisOfRod(*rod);
            VisibleRodPieces(line, v.rodRadius, balls, margin, m_pieces);
            double length = 0;
            for (int i = 0; i < 3; ++i)
                length +=
                    (double(line.end[i]) - line.start[i]) * (double(line.end[i]) - line.start[i]);
            length = std::sqrt(length);
            fullLength += length;
            // A rod hidden from end to end has no pieces and adds no quad.
            for (const RodPiece& piece : m_pieces) {
                keptLength += piece.to - piece.from;
                // Pieces come as lengths along the rod and are stored as fractions: on a rod of
                // length 2, a piece from 0.5 to 1.5 becomes 0.25 to 0.75.
                QuadVertex corner = {{line.start[0], line.start[1], line.start[2]},
                                     {line.end[0], line.end[1], line.end[2]},
                                     float(piece.from / length),
                                     float(piece.to / length),
                                     0,
                                     0};
                // The four vertices of a piece differ only in their corner.
                for (const auto& c : kCorners) {
                    corner.u = c[0];
                    corner.v = c[1];
                    quads.push_back(corner);
                }
            }
        }
    }
    // Closes the last axis's range, so that Draw can take each count as the difference of two
    // neighbours.
    m_start[3] = int(quads.size());
    // Without any rod length the share is set to 1, which avoids dividing zero by zero.
    m_lengthKept = fullLength > 0 ? keptLength / fullLength : 1;
    // Unchanged quads are already in the buffer. The starts and the kept share were renewed above,
    // so they are right on this path too.
    if (quads == m_uploaded)
        return;
    m_buffer->bind();
    m_buffer->allocate(quads.data(), int(quads.size() * sizeof(QuadVertex)));
    m_buffer->release();
    // The copy has to match the buffer's contents, or the comparison above would skip an upload
    // that is needed.
    m_uploaded = quads;
}

void CRodImpostors::Draw(const FrameInput& frame, const DrawValues& v, OutlinePass pass,
                         double outlineMargin, float edgeWidth, const float backdrop[4],
                         const FixedLight& light) {
    QOpenGLShaderProgram& program = *m_programs[int(pass)];
    program.bind();
    SetLightUniforms(program, frame.lightDirection);
    // setAttributeBuffer takes its offsets in the buffer bound at the time, so this must come
    // before those calls.
    m_buffer->bind();
    const int stride = sizeof(QuadVertex);
    const int start = program.attributeLocation("start");
    const int end = program.attributeLocation("end");
    const int piece = program.attributeLocation("piece");
    const int corner = program.attributeLocation("corner");
    program.setUniformValue("rodRadius", float(v.rodRadius));
    program.setUniformValue("outlineMargin", float(outlineMargin));
    program.setUniformValue("edgeWidth", edgeWidth);
    program.setUniformValue("backdrop", backdrop[0], backdrop[1], backdrop[2], backdrop[3]);
    SetWindowToRay(program, frame.camera);
    program.enableAttributeArray(start);
    program.enableAttributeArray(end);
    program.enableAttributeArray(piece);
    program.enableAttributeArray(corner);
    program.setAttributeBuffer(start, GL_FLOAT, offsetof(QuadVertex, start), 3, stride);
    program.setAttributeBuffer(end, GL_FLOAT, offsetof(QuadVertex, end), 3, stride);
    program.setAttributeBuffer(piece, GL_FLOAT, offsetof(QuadVertex, from), 2, stride);
    program.setAttributeBuffer(corner, GL_FLOAT, offsetof(QuadVertex, u), 2, stride);
    for (int axis = 0; axis < 3; ++axis) {
        // The three axes use consecutive materials from kPlane1Material on, which is why the quads
        // are grouped by axis and need a draw call each.
        SetMaterialUniforms(program, frame.materials[kPlane1Material + axis], light);
        if (m_start[axis + 1] > m_start[axis])
            glDrawArrays(GL_QUADS, m_start[axis], m_start[axis + 1] - m_start[axis]);
    }
    // Enabled arrays are context state that outlasts the program, so they are switched off before
    // other drawing can pick them up.
    program.disableAttributeArray(start);
    program.disableAttributeArray(end);
    program.disableAttributeArray(piece);
    program.disableAttributeArray(corner);
    m_buffer->release();
    program.release();
}
