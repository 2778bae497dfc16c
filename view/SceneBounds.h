#pragma once

#include <QRect>

class CLatticeView;

// The rectangle of the window, in device pixels from the bottom left as OpenGL
// counts them, that holds the picture of every object of the view's scene under
// the current matrices and viewport: the corners of the scene's bounding box,
// grown by the largest radius, projected. The whole viewport when part of the
// box lies behind the eye; empty when the scene is empty.
QRect SceneWindowRect(const CLatticeView& view);
