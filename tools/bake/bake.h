// The data baker: draws, renders and synthesises the game's whole source/ folder.
// Every step writes its files under the output folder, deterministically.
#pragma once

#include <string>

struct BakeContext {
  std::string dataDir;  // hand-edited inputs (data/)
  std::string outDir;   // the source/ folder being written
};

// Creates the folder (and its parents) that will hold `relativePath` under outDir and returns
// the full path.
std::string BakePath(const BakeContext& ctx, const std::string& relativePath);
