#pragma once

#include <string>

// What a file written from Orbilite's model of this structure type must say,
// where the model is not the real crystal; null where it is.
const char* ModelDepartureOf(const std::wstring& structureType);
