#include "RenderSteps.h"

#include "LatticeView.h"
#include "SceneRenderer.h"

#include <GL/gl.h>

namespace {

void DrawLines(const LineList& lines, double r, double g, double b, float width) {
    glColor3d(r, g, b);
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

void UseMaterial(const Material& m) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &m.shininess);
}

void DrawSiteLines(const CLatticeView& view, const DrawValues& v) {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    if (view.m_curSiteFill == 0 || !view.m_closePacked)
        return;
    if (view.m_showAxes)
        DrawLines(view.m_lattice.m_siteAxes, 0, 1, 1, v.lineWidth);
    if (view.m_showEdges)
        DrawLines(view.m_lattice.m_siteEdges, 1, 1, 0, v.lineWidth);
}
