// The one way the platform layer reads a file: whole, and only when it is a regular file.
// A folder or a device opens as a stream on Linux and fails (or throws) on the first read;
// here it is refused before that, with a line on stderr naming the path.
#pragma once

#include <vector>

// Fills `out` with the file's bytes. False, with `out` empty, for a null or empty path, a
// missing file, anything but a regular file, or a failed read; all but a missing file are
// logged.
bool ReadRegularFile(const char* path, std::vector<char>* out);
