#pragma once

#include <QString>

// Which renderer the 3D view starts with. The fast one is used wherever GLSL 1.20
// works; the classic one is used without it, or when asked for with
// --renderer=classic or ORBILITE_RENDERER=classic.
enum class RendererKind { Fast, Classic };

// The choice from the environment, unless the command line set one.
RendererKind RequestedRenderer();
void SetRequestedRenderer(RendererKind kind);

// "fast" or "classic"; false for anything else.
bool ParseRendererName(const QString& name, RendererKind& kind);
