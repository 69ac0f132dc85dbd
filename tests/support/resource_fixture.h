// A headless engine with the game's resource manager on it, working in a fresh temporary
// folder, and small data files for it: packed textures, sounds and a bitmap font.
#pragma once

#include <filesystem>
#include <string>

#include "engine/k_resource_manager.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"

class ResourceTest : public HeadlessEngine {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes bytes under the working folder and returns the relative path.
  std::string Put(const std::string& relativePath, const std::string& bytes);
  // Writes a font "fonts/<name>.fnt" with its page: glyph 'A' 10x20 (pre 1, post 2), 'B'
  // 8x20 (pre 0, post 1), ' ' 4x20 and the byte 0xE9 6x20, on a white 32x64 page. Returns
  // the relative path of the ".fnt" file.
  std::string PutTestFont(const std::string& name);

  K_ResourceManager* res = nullptr;
  std::filesystem::path work;

 private:
  std::filesystem::path previousDir_;
};

// Gives back what LoadResources made besides the resources themselves: the loading screen,
// the effect table, the town, the birds and the animations.
void ReleaseResourceListLoads();

// The packed form of a PNG: its first 12 bytes replaced by a block starting with '1'.
std::string PackPng(const std::string& png);

