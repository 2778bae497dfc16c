#include "Atom.h"

#include <GL/gl.h>
#include <GL/glu.h>

CAtom::CAtom(const CPos& pos) : m_pos(pos), m_quadric(gluNewQuadric()) {}

CAtom::~CAtom() {
    if (m_quadric) {
        gluDeleteQuadric(m_quadric);
        m_quadric = nullptr;
    }
}

void CAtom::Draw(int drawStyle, int slices, int stacks, double radius) const {
    if (!m_quadric)
        return; // a quadric that could not be made leaves the atom invisible
    glPushMatrix();
    glTranslated(m_pos.x, m_pos.y, m_pos.z);
    glRotated(90, 1, 0, 0); // poles along the model y axis, as a wire frame shows
    gluQuadricDrawStyle(m_quadric, static_cast<GLenum>(drawStyle));
    gluQuadricNormals(m_quadric, GLU_SMOOTH);
    gluQuadricOrientation(m_quadric, GLU_OUTSIDE);
    gluSphere(m_quadric, radius, slices, stacks);
    glPopMatrix();
}
