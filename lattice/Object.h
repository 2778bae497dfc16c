#pragma once

// Object base of the rods, the lines and the lattice (atoms have none). Deleting
// through a base pointer must reach the derived class.
class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};
