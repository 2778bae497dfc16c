/*
 * Keeps one multisampled framebuffer between frames: Begin binds it for drawing, End copies the
 * result out, and both need the same current context. End reads the buffer, so it may follow only
 * a Begin that returned true.
 */
#include "MultisampleTarget.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>

CMultisampleTarget::CMultisampleTarget() = default;
CMultisampleTarget::~CMultisampleTarget() = default;

bool CMultisampleTarget::Begin(QSize pixels, int samples) {
    // The requested count is compared, not the buffer's own: a driver that gives 4 samples for 8
    // would otherwise cause a rebuild every frame.
    if (!m_buffer || m_buffer->size() != pixels || m_requested != samples) {
        m_buffer.reset();
        m_requested = samples;
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setSamples(samples);
        auto buffer = std::make_unique<QOpenGLFramebufferObject>(pixels, format);
        if (buffer->isValid() && buffer->format().samples() > 0)
            m_buffer = std::move(buffer);
    }
    return m_buffer && m_buffer->bind();
}

void CMultisampleTarget::End(unsigned int targetFramebuffer, const QRect& area) {
    QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (!area.isEmpty()) {
        // QRect's right() is left + width - 1, so left 10 and width 5 need 14 + 1 = 15.
        const int x0 = area.left(), y0 = area.top(), x1 = area.right() + 1, y1 = area.bottom() + 1;
        gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_buffer->handle());
        gl->glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    }
}

void CMultisampleTarget::Release() {
    m_buffer.reset();
    m_requested = 0;
}

int CMultisampleTarget::Samples() const {
    return m_buffer ? m_buffer->format().samples() : 0;
}
