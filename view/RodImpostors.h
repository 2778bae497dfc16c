#pragma once

#include "ImpostorShaders.h"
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

    // The buffer and the program for hard outlines; false when either cannot be made.
    bool Initialise();
    // Makes the program for a kind of pass where it is not there yet; false
    // when it does not compile.
    bool MakeProgram(OutlinePass pass);

    // The quads of the rods of all three axes, cut where the balls hide them
    // unless `cut` is false, for the frame's camera.
    void Prepare(const FrameInput& frame, const DrawValues& v, const std::vector<Ball>& balls,
                 bool cut);
    // Draws what Prepare made, each axis in its plane's material under `light`,
    // in one kind of pass; `outlineMargin` widens the quads on the image plane
    // for smoothed outlines, whose filter is `edgeWidth` pixels wide; the
    // backdrop pass fades them towards the `backdrop` colour.
    void Draw(const FrameInput& frame, const DrawValues& v, OutlinePass pass, double outlineMargin,
              float edgeWidth, const float backdrop[4], const FixedLight& light);
    // The share of the rods' length kept by the last Prepare.
    double LengthKept() const { return m_lengthKept; }

private:
    double CutMargin(const FrameInput& frame, const std::vector<Ball>& balls) const;

    std::unique_ptr<QOpenGLBuffer> m_buffer;
    // A program for each kind of pass, made when first needed.
    std::unique_ptr<QOpenGLShaderProgram> m_programs[kOutlinePassCount];
    struct QuadVertex;
    std::vector<QuadVertex> m_quads; // this frame's, kept for its capacity
    std::vector<RodPiece> m_pieces;
    std::vector<QuadVertex> m_uploaded;
    int m_start[4] = {};
    double m_lengthKept = 1;
};
