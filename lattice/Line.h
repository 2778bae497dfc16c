#pragma once

#include "Object.h"
#include "Pos.h"

// A straight segment; the renderer emits it as one GL_LINES pair.
class CLine : public CObject {
public:
    CLine(const CPos& from, const CPos& to) : m_from(from), m_to(to) {}

    CPos m_from;
    CPos m_to;
};
