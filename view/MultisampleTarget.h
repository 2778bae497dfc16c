#pragma once

#include <QRect>
#include <QSize>

#include <memory>

class QOpenGLFramebufferObject;

// An offscreen multisampled colour and depth buffer for one frame: Begin binds
// it (made again when the size or the sample count changes), End resolves it
// into the framebuffer the frame belongs to. The smooth edges of the fast
// renderer's higher qualities come from here.
class CMultisampleTarget {
public:
    CMultisampleTarget();
    ~CMultisampleTarget();

    // False when the driver cannot make such a buffer; the frame then goes
    // straight to its own framebuffer.
    bool Begin(QSize pixels, int samples);
    // Clears the target to the clear colour and resolves only the part in area
    // (device pixels from the bottom left); nothing else of the frame was drawn.
    void End(unsigned int targetFramebuffer, const QRect& area);
    // Drops the buffer; call with its context current, before that context goes.
    void Release();
    // Samples per pixel of the buffer in use, 0 when there is none.
    int Samples() const;

private:
    std::unique_ptr<QOpenGLFramebufferObject> m_buffer;
    int m_requested = 0;
};
