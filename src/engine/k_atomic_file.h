// Writes a whole file so that the target is either the old or the new content, never short or
// empty: a temporary file in the same folder is written, flushed and renamed over the target.
#pragma once

#include <cstddef>
#include <string>

bool WriteFileAtomically(const std::string& path, const void* data, size_t size);
