#pragma once

#include <QRect>

struct FrameInput;

// The rectangle of the window, in device pixels from the bottom left as OpenGL
// counts them, that holds the picture of every object of a frame's scene under
// its camera: the corners of the scene's bounding box,
// grown by the largest radius, projected. The whole viewport when part of the
// box lies behind the eye; empty when the scene is empty.
QRect SceneWindowRect(const FrameInput& frame);
