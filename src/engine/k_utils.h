// Small helpers shared by every loader and handler.
#pragma once

#include <string>

// Byte-for-byte equality of two NUL-terminated strings (window and control names); a null
// pointer equals nothing.
bool StrEqual(const char* a, const char* b);

// Euclidean distance of two points.
float PointDistance(float x1, float y1, float x2, float y2);

// The process's current directory, at most 1024 characters, without a closing separator;
// every data path is built as this + "/" + a path below "source". Empty when unknown.
std::string GetWorkingDirectory();
