#include "RenderSteps.h"

#include "SceneRenderer.h"

#include <GL/gl.h>

namespace {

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
