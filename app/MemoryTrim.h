#pragma once

class QObject;

// Gives the free pages inside the heap back to the system. A frame of the GL
// driver allocates and frees blocks of many sizes; over a spin left running for
// an hour the allocator walks them through the free holes of the heap that the
// shader compiler left at start-up, and the resident size creeps up although
// nothing is kept. Returns whether anything was given back.
bool TrimFreeMemory();

// Trims every twenty seconds while the application runs (a timer owned by
// parent): soon after start-up, when the shader compiler has left its holes,
// and often enough that the pages touched again in between stay few.
void StartMemoryTrim(QObject* parent);
