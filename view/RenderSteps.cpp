/*
 * Fixed-function OpenGL steps that need a current context and share its state. BeginFrame sets up
 * camera and light; the lines and the plane are then drawn in model coordinates under the
 * model-view matrix it leaves. DrawSiteLines leaves the lighting off, so lit drawing comes before
 * it or turns the light on again.
 */
#include "RenderSteps.h"

#include "SceneRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>

namespace {

// The width is set ahead of the loop because glLineWidth is not allowed between glBegin and glEnd.
void DrawLines(const LineList& lines, const float colour[3], float width) {
    glColor3fv(colour);
    glLineWidth(width);
    for (const CLine* line : lines) {
        glPushMatrix();
        glBegin(GL_LINES);
        glVertex3d(line->m_from.x, line->m_from.y, line->m_from.z);
        glVertex3d(line->m_to.x, line->m_to.y, line->m_to.z);
        glEnd();
        glPopMatrix();
    }
}

} // namespace

void BeginFrame(const FrameInput& frame) {
    const FrameCamera& camera = frame.camera;
    glViewport(camera.viewport[0], camera.viewport[1], camera.viewport[2], camera.viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The zero fourth component makes this a direction, the same for the whole scene. glLightfv
    // applies the model-view matrix current at the call, so the camera's must not be loaded before
    // it.
    const GLfloat position[4] = {frame.lightDirection[0], frame.lightDirection[1],
                                 frame.lightDirection[2], 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLoadMatrixf(camera.modelView);
}

void UseMaterial(const Material& m) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &m.shininess);
}

// The lighting goes off before the early return, so it is off afterwards even when no line is
// drawn.
void DrawSiteLines(const FrameInput& frame, const DrawValues& v) {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    if (!frame.sitesFilled || !frame.closePacked)
        return;
    if (frame.showAxes)
        DrawLines(frame.lattice.m_siteAxes, kSiteAxisColour, v.lineWidth);
    if (frame.showEdges)
        DrawLines(frame.lattice.m_siteEdges, kSiteEdgeColour, v.lineWidth);
}

void DrawMillerPlane(const FrameInput& frame, const DrawValues& v) {
    const FrameMillerPlane& plane = frame.millerPlane;
    if (!plane.shown || plane.cornerCount < 3)
        return;
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Alpha has a source factor of one: over a clear background a plane of alpha 0.5 leaves 0.5,
    // where the colour's factors would leave 0.25.
    glEnable(GL_BLEND);
    // A transparent picture's background takes the plane's part as its alpha.
    QOpenGLContext::currentContext()->functions()->glBlendFuncSeparate(
        GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4fv(plane.colour);
    glBegin(GL_POLYGON);
    for (int i = 0; i < plane.cornerCount; ++i) {
        const CPos& p = plane.corners[size_t(i)];
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
    // Blending is still on, so the outline needs an alpha of one to cover fully.
    glColor4f(plane.colour[0], plane.colour[1], plane.colour[2], 1.0f);
    glLineWidth(v.lineWidth);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < plane.cornerCount; ++i) {
        const CPos& p = plane.corners[size_t(i)];
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
    glDisable(GL_BLEND);
    // glClear obeys the depth mask too: left off, the next frame's clear would keep these depths.
    glDepthMask(GL_TRUE);
}
