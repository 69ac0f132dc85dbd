// The file of every fixed resource id, and the loading steps of the resource list that read
// them into the resource manager in their fixed order.
#pragma once

#include "engine/k_resource_manager.h"

// How the resource list treats a texture id.
enum K_TextureLoadKind {
  K_TEXTURE_NONE,        // the id holds no texture
  K_TEXTURE_PACKED,      // read through the packed rule
  K_TEXTURE_REGISTERED,  // name registered only; a level loads it as its background
  K_TEXTURE_PLAIN,       // loaded by the engine from the path
};

// Path below the working directory ("source/..."), or null for an id without a file.
const char* TexturePath(int id);
K_TextureLoadKind TextureLoadKind(int id);
const char* SoundPath(int id);
const char* MusicPath(int id);
const char* FontPath(int id);

// The loading screen's pictures (97, 1 and 72), loaded first so that it can be shown.
void LoadLoadingScreenTextures(K_ResourceManager& res);
// Every other texture, in ascending id order.
void LoadGameTextures(K_ResourceManager& res);
// Fonts 0..3, music 0..3, sounds 0..55.
void LoadFontsMusicAndSounds(K_ResourceManager& res);
// Both of the above as the loading thread runs them: every file decoded at once on a few
// workers, then stored and logged in the order above.
void LoadGameResources(K_ResourceManager& res);
