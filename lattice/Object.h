#pragma once

// Common base of the scene objects that live in the lattice's lists and of the
// lattice itself. Deleting through a base pointer must reach the derived class.
class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};
