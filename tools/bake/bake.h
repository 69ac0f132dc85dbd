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

// Content steps of the fonts, sounds, music and texts; each returns false after logging what
// it could not write.
bool BakeFonts(const BakeContext& ctx);     // source/fonts/*.fnt and their PNG pages
bool BakeAudio(const BakeContext& ctx);     // source/sounds/*.ogg: effects and music
bool BakeLanguage(const BakeContext& ctx);  // source/lang/lang.lng from data/lang.txt
bool BakeTextures(const BakeContext& ctx);  // every picture: sheets, backgrounds, story, icon
