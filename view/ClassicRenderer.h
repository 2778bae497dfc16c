#pragma once

#include "SceneRenderer.h"

// The exact renderer: every sphere and cylinder through its own GLU quadric,
// every line in immediate mode, re-emitted each frame.
class CClassicRenderer : public CSceneRenderer {
public:
    void DrawScene(const FrameInput& frame) override;
};
