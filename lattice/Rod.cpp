/*
 * Draws a lattice rod as a GLU cylinder: the constructor copies the placement and allocates the
 * quadric, which Draw reuses and the destructor frees.
 */
#include "Rod.h"

#include <GL/gl.h>
#include <GL/glu.h>

CRod::CRod(const CPos& pos, double length, const double baseRot[3], const double cellRot[3])
    : m_pos(pos), m_length(length), m_quadric(gluNewQuadric()) {
    for (int i = 0; i < 3; ++i) {
        m_baseRot[i] = baseRot[i];
        m_cellRot[i] = cellRot[i];
    }
}

CRod::~CRod() {
    if (m_quadric) {
        gluDeleteQuadric(m_quadric);
        m_quadric = nullptr;
    }
}

void CRod::Draw(double radius, int slices) const {
    if (!m_quadric)
        return;
    glPushMatrix();
    glTranslated(m_pos.x, m_pos.y, m_pos.z);
    // OpenGL applies the rotation issued last to the vertices first, so the base rotations act
    // before the cell rotations although they are issued after them.
    glRotated(m_cellRot[0], 1, 0, 0);
    glRotated(m_cellRot[1], 0, 1, 0);
    glRotated(m_cellRot[2], 0, 0, 1);
    glRotated(m_baseRot[0], 1, 0, 0);
    glRotated(m_baseRot[1], 0, 1, 0);
    glRotated(m_baseRot[2], 0, 0, 1);
    gluQuadricDrawStyle(m_quadric, GLU_FILL);
    gluQuadricNormals(m_quadric, GLU_SMOOTH);
    gluQuadricOrientation(m_quadric, GLU_OUTSIDE);
    gluCylinder(m_quadric, radius, radius, m_length, slices, 1);
    glPopMatrix();
}
