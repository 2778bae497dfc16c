#pragma once

#include "RodPieces.h"

#include <memory>
#include <vector>

class QOpenGLBuffer;
class QOpenGLShaderProgram;
struct DrawValues;
struct FrameInput;

// The fast renderer's cell-edge rods: every piece of a rod that the spheres do
// not hide is one quad, ray-cast as an open tube and lit as the spheres are.
// All pieces go in one buffer, a range per axis, uploaded again only when a
// piece moves.
class CRodImpostors {
public:
    CRodImpostors();
    ~CRodImpostors();

    // The buffer and the programs for hard outlines; false when either cannot be made.
    bool Initialise();
    // Makes the programs for smoothed outlines, or for hard ones, where they are
    // not there yet; false when they do not compile.
    bool MakePrograms(bool smooth);
    bool HasPrograms(bool smooth) const { return m_programs[smooth] != nullptr; }

    // The quads of the rods of all three axes, cut where the balls hide them
    // unless `cut` is false, for the frame's camera.
    void Prepare(const FrameInput& frame, const DrawValues& v, const std::vector<Ball>& balls,
                 bool cut);
    // Draws what Prepare made, each axis in its plane's material; `outlineMargin`
    // widens the quads on the image plane for smoothed outlines.
    void Draw(const FrameInput& frame, const DrawValues& v, bool smooth, double outlineMargin);
    // The share of the rods' length kept by the last Prepare.
    double LengthKept() const { return m_lengthKept; }

private:
    double CutMargin(const FrameInput& frame, const std::vector<Ball>& balls) const;

    std::unique_ptr<QOpenGLBuffer> m_buffer;
    // Each program twice: hard outlines, and outlines smoothed for multisampling.
    std::unique_ptr<QOpenGLShaderProgram> m_programs[2];
    struct QuadVertex;
    std::vector<QuadVertex> m_quads; // this frame's, kept for its capacity
    std::vector<RodPiece> m_pieces;
    std::vector<QuadVertex> m_uploaded;
    int m_start[4] = {};
    double m_lengthKept = 1;
};
