#pragma once

#include "HiddenSpheres.h"
#include "ImpostorShaders.h"
#include "RodImpostors.h"
#include "SceneRenderer.h"

#include <memory>
#include <vector>

struct FastQuality;
class QOpenGLShaderProgram;
class QOpenGLBuffer;

// The fast renderer: every sphere is one screen-facing quad, ray-cast in a
// fragment shader that writes its true depth and lights it as the fixed-function
// pipeline would with its light and the frame's materials, so the materials,
// schemes and light act unchanged. All spheres of one material go in one draw
// call from one buffer, which is uploaded again only when the scene or the radii
// change; each frame the quads are cut down to what nearer spheres do not hide,
// and hidden spheres are left out. The rods are ray-cast open tubes in the same
// way (RodImpostors.h); the highlight and the lines are drawn as the classic
// renderer draws them. The GLSL is in view/shaders.
// Spheres and rods are round at every quality; the steps smooth their outlines
// more and more in the shaders (FastQuality.h), and no frame of the view is
// multisampled. A multisampled frame (a picture) smooths them at every step.
class CImpostorRenderer : public CSceneRenderer {
public:
    CImpostorRenderer();
    ~CImpostorRenderer() override;

    // Compiles the shaders in the current context; false when GLSL 1.20 is not there.
    bool Initialise();
    void DrawScene(const FrameInput& frame) override;
    // Brings the sphere buffer in step with the frame's scene; DrawScene starts with it.
    void Prepare(const FrameInput& frame);

    // Distinct spheres of the last frame (coincident copies once), how many of
    // them were left out as hidden, the share of the quads' area kept, and the
    // share of the rods' length kept; for tests and the benchmark.
    int SpheresDrawn() const { return m_spheresDrawn; }
    double RodLengthKept() const { return m_rods.LengthKept(); }
    int SpheresLeftOut() const { return m_spheresLeftOut; }
    double QuadAreaKept() const { return m_quadAreaKept; }
    int Uploads() const { return m_uploads; }
    // Hidden parts are left out unless this is switched off (tests compare).
    void SetLeaveOutHidden(bool leaveOut) { m_leaveOutHidden = leaveOut; }

    // One sphere: centre, radius (model units), and its material.
    struct Sphere {
        float x, y, z, radius;
        int material;
        bool operator<(const Sphere& o) const;
        bool operator==(const Sphere& o) const;
    };
    // The spheres of a frame, sorted by material, each distinct sphere once.
    static void CollectSpheres(const FrameInput& frame, const DrawValues& v,
                               std::vector<Sphere>& spheres);

private:
    bool MakePrograms(OutlinePass pass);
    // The pass that draws the spheres and rods solid, whether a fringe pass
    // follows, and the smoothing filter's width in pixels.
    struct OutlinePlan {
        OutlinePass pass;
        bool fringe;
        float edgeWidth;
    };
    OutlinePlan PlanOutlines(const FrameInput& frame, const FastQuality& quality);
    void Upload(const std::vector<Sphere>& spheres);
    void ListVisibleParts(const FrameCamera& camera, bool overBackgroundOnly);
    void DrawSpheres(const FrameInput& frame, OutlinePass pass, float edgeWidth);
    static void SmoothLines(bool on);

    // A program for each kind of pass, made once, when a frame first needs it;
    // whether it and the rods' are there.
    std::unique_ptr<QOpenGLShaderProgram> m_programs[kOutlinePassCount];
    bool m_tried[kOutlinePassCount] = {};
    bool m_made[kOutlinePassCount] = {};
    std::unique_ptr<QOpenGLBuffer> m_buffer;
    std::vector<Sphere> m_collected; // this frame's, kept for its capacity
    std::vector<Sphere> m_uploaded;
    std::vector<Ball> m_uploadedBalls; // the same spheres, for cutting the rods
    // This frame's corners of every quad vertex and the indices of the quads
    // drawn, by material, with the first of each material and the end.
    CHiddenSpheres m_hiddenFinder;
    std::vector<CHiddenSpheres::EyeSphere> m_eyeSpheres;
    std::vector<CHiddenSpheres::QuadPart> m_parts;
    std::vector<float> m_corners;
    std::vector<unsigned> m_visibleIndices;
    int m_visibleStart[kMaterialCount + 1] = {};
    bool m_leaveOutHidden = true;
    int m_spheresLeftOut = 0;
    double m_quadAreaKept = 1;
    CRodImpostors m_rods;
    double m_outlineMargin = 0; // this frame's, on the image plane
    float m_backdrop[4] = {};   // this frame's clear colour
    FixedLight m_light = {};    // this frame's
    int m_spheresDrawn = 0;
    int m_uploads = 0;
};
