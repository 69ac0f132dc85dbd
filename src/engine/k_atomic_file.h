// Writes a whole file so that the target is either the old or the new content, never short or
// empty: a temporary file "<target>.tmp" in the same folder is written, flushed and renamed
// over the target, and the folder is synced so that the rename itself survives a power cut.
#pragma once

#include <cstddef>
#include <string>

bool WriteFileAtomically(const std::string& path, const void* data, size_t size);

// Deletes the temporaries a killed writer left in `folder` (regular files named "*.tmp");
// returns how many went. Run at start-up, before anything is written.
int RemoveStaleTemporaries(const std::string& folder);
