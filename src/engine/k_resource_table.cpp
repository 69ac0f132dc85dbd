/*
 * Maps the fixed resource ids to file paths and drives the loading of those files into a
 * K_ResourceManager. The path functions answer from constant tables, with null for an id without a
 * file. The bulk of the loading runs in two phases: DecodeFiles lets workers fill a DecodedFiles
 * record, then the store functions hand the results to the manager from the calling thread in
 * ascending id order. The loading screen's textures and the fonts skip the first phase and are
 * loaded one by one.
 */
#include "engine/k_resource_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/k_parallel.h"

namespace {

// The position in this list is the sound id, so inserting a name in the middle shifts every id
// after it. The names carry no folder; SoundPath adds it. There must be K_SOUND_COUNT names: a
// shorter list would end in null pointers, which SoundPath cannot append to a string.
const char* const kSoundFiles[K_SOUND_COUNT] = {
    "Level_LOSE.ogg",        "Level_WIN.ogg",           "Level_START.ogg",
    "Building.ogg",          "coin.ogg",                "mouse_click.ogg",
    "papirus_close.ogg",     "papirus_start.ogg",       "firework.ogg",
    "firework1.ogg",         "firework2.ogg",           "firework3.ogg",
    "firework4.ogg",         "chains_breaks.ogg",       "Bonus_BOMB.ogg",
    "Gem.ogg",               "Launch.ogg",              "mouse_over.ogg",
    "Color_BONUS.ogg",       "Birds_WALK.ogg",          "Birds_CHANGE.ogg",
    "Bird_in_ROW.ogg",       "Birds_WALK_in_cage.ogg",  "Pause_BONUS.ogg",
    "Pricel_BONUS.ogg",      "Revers_BONUS.ogg",        "Yadro_BONUS.ogg",
    "Particles.ogg",         "Egg_destroy.ogg",         "Egg_destroy_bonus.ogg",
    "Egg_destroy_coins.ogg", "Combo01.ogg",             "Combo02.ogg",
    "Combo03.ogg",           "Combo04.ogg",             "BUM01.ogg",
    "BUM02.ogg",             "BUM03.ogg",               "Bird_Photo.ogg",
    "Birds_Build.ogg",       "Color_bonus_bird.ogg",    "Photo.ogg",
    "Progress_Bar.ogg",      "Match.ogg",               "Birds_Connect.ogg",
    "Birds_Revers_walk.ogg", "Bonus_Almaz_Appears.ogg", "Bonus_Egg_Appears.ogg",
    "stat_appears_01.ogg",   "stat_appears_02.ogg",     "stat_appears_03.ogg",
    "stat_appears_04.ogg",   "stat_appears_05.ogg",     "stat_appears_06.ogg",
    "stat_appears_07.ogg",   "he.ogg",
};

// Indexed by music id. Unlike the sounds, these are whole paths, and MusicPath returns them as
// they stand.
const char* const kMusicFiles[K_MUSIC_COUNT] = {
    "source/sounds/Theme.ogg",
    "source/sounds/Gameplay.ogg",
    "source/sounds/Comics.ogg",
    "source/sounds/final_03.ogg",
};

const char* const kFontFiles[K_FONT_COUNT] = {
    "source/fonts/buttons.fnt",
    "source/fonts/gold.fnt",
    "source/fonts/text.fnt",
    "source/fonts/jellibelli_80.fnt",
};

struct TextureTable {
  std::string paths[K_MAX_TEXTURES];
  // An id that the constructor never sets keeps kind 0, which is K_TEXTURE_NONE, and so counts as
  // having no file.
  K_TextureLoadKind kinds[K_MAX_TEXTURES] = {};

  // The id is not range-checked here, and a second call for the same id replaces the first.
  void Set(int id, std::string path, K_TextureLoadKind kind) {
    paths[id] = std::move(path);
    kinds[id] = kind;
  }

  TextureTable() {
    for (int i = 1; i <= 8; ++i)
      Set(i, "source/birds1/bird" + std::to_string(i) + ".kelp", K_TEXTURE_PACKED);
    Set(TEX_EGG, "source/objs/egg.kelp", K_TEXTURE_PACKED);
    for (int i = 10; i <= 13; ++i)
      Set(i, "source/tiles/" + std::to_string(i) + ".kelp", K_TEXTURE_PACKED);
    // The run of tile numbers is split in three because 14 to 22 are JPEG files whose names are
    // only registered: i = 14 gives "source/tiles/14.jpg".
    for (int i = 14; i <= 22; ++i)
      Set(i, "source/tiles/" + std::to_string(i) + ".jpg", K_TEXTURE_REGISTERED);
    for (int i = 23; i <= 51; ++i)
      Set(i, "source/tiles/" + std::to_string(i) + ".kelp", K_TEXTURE_PACKED);
    Set(TEX_MENU, "source/gui/menu.kelp", K_TEXTURE_PACKED);
    Set(TEX_OBJ_1, "source/objs/obj_1.kelp", K_TEXTURE_PACKED);
    Set(TEX_OBJ_2, "source/objs/obj_2.kelp", K_TEXTURE_PACKED);
    Set(TEX_MENU2, "source/gui/menu2.kelp", K_TEXTURE_PACKED);
    Set(TEX_BACK, "source/tiles/back.kelp", K_TEXTURE_PACKED);
    Set(TEX_BONUSES2, "source/birds1/bonuses2.kelp", K_TEXTURE_PACKED);
    Set(TEX_CLOUDS, "source/tiles/clouds.jpg", K_TEXTURE_PLAIN);
    Set(TEX_BONUSES, "source/birds1/bonuses.kelp", K_TEXTURE_PACKED);
    Set(TEX_LOGO, "source/gui/logo.kelp", K_TEXTURE_PACKED);
    // Relies on five consecutive ids from TEX_MENU3 on: i = 5 stores menu5.kelp under TEX_MENU3 +
    // 2.
    for (int i = 3; i <= 7; ++i)
      Set(TEX_MENU3 + i - 3, "source/gui/menu" + std::to_string(i) + ".kelp", K_TEXTURE_PACKED);
    Set(TEX_DIAMONDS, "source/birds1/diamonds.kelp", K_TEXTURE_PACKED);
    Set(TEX_THANKS, "source/gui/thanks.kelp", K_TEXTURE_PACKED);
    Set(TEX_BIRDS, "source/birds1/birds.kelp", K_TEXTURE_PACKED);
    Set(TEX_EGGES, "source/birds1/egges.kelp", K_TEXTURE_PACKED);
    Set(TEX_MONEY, "source/birds1/money.kelp", K_TEXTURE_PACKED);
    // A JPEG through the packed loader: it does not begin with the marker and passes as is.
    Set(TEX_LOOSE, "source/gui/loose.jpg", K_TEXTURE_PACKED);
    Set(TEX_PRELODER, "source/tiles/preloder.kelp", K_TEXTURE_PACKED);
  }
};

// Built on the first call; the language guarantees a single construction even when several threads
// arrive together. The table is constant afterwards, so the c_str() pointers that TexturePath
// gives out stay valid and workers may read it without a lock.
const TextureTable& Textures() {
  static const TextureTable table;
  return table;
}

void LoadTextureById(K_ResourceManager& res, int id) {
  const char* path = TexturePath(id);
  switch (TextureLoadKind(id)) {
    case K_TEXTURE_PACKED: res.LoadPackedTexture(id, path, true); break;
    // The false means that only the name is recorded and no file is read.
    case K_TEXTURE_REGISTERED: res.LoadTexture(id, path, false); break;
    case K_TEXTURE_PLAIN: res.LoadTexture(id, path, true); break;
    case K_TEXTURE_NONE: break;
  }
}

}  // namespace

const char* TexturePath(int id) {
  if (id < 0 || id >= K_MAX_TEXTURES || Textures().kinds[id] == K_TEXTURE_NONE) return nullptr;
  return Textures().paths[id].c_str();
}

K_TextureLoadKind TextureLoadKind(int id) {
  if (id < 0 || id >= K_MAX_TEXTURES) return K_TEXTURE_NONE;
  return Textures().kinds[id];
}

// The joined paths live in a static array filled once, on the first call with any id, so the
// returned pointers stay valid. Id 3 gives "source/sounds/Building.ogg".
const char* SoundPath(int id) {
  static const std::string* paths = [] {
    static std::string p[K_SOUND_COUNT];
    for (int i = 0; i < K_SOUND_COUNT; ++i) p[i] = std::string("source/sounds/") + kSoundFiles[i];
    return p;
  }();
  if (id < 0 || id >= K_SOUND_COUNT) return nullptr;
  return paths[id].c_str();
}

const char* MusicPath(int id) {
  return id >= 0 && id < K_MUSIC_COUNT ? kMusicFiles[id] : nullptr;
}

const char* FontPath(int id) { return id >= 0 && id < K_FONT_COUNT ? kFontFiles[id] : nullptr; }

void LoadLoadingScreenTextures(K_ResourceManager& res) {
  for (int id : {TEX_PRELODER, TEX_BIRD1, TEX_MENU5}) LoadTextureById(res, id);
}

namespace {

// The files of the resource list are independent: they are decoded on a few workers, then
// registered, stored and logged in ascending id order, as loading one after another would.
struct DecodedFiles {
  // Entry i of textures belongs to entry i of textureIds. The record does not free the handles it
  // carries, so each decoded result has to be passed on to the manager once.
  std::vector<int> textureIds;
  std::vector<K_ResourceManager::TextureResult> textures;
  std::vector<HSTREAM> streams;  // the music, then the sounds
};

// Turns an index into DecodedFiles::streams into a path. With four music tracks, index 5 is sound
// 1, "Level_WIN.ogg".
const char* StreamPath(size_t i) {
  return i < K_MUSIC_COUNT ? MusicPath(int(i)) : SoundPath(int(i - K_MUSIC_COUNT));
}

DecodedFiles DecodeFiles(K_ResourceManager& res, bool textures, bool streams) {
  DecodedFiles files;
  if (textures) {
    // Starts at 2 because id 1 also belongs to the loading screen. Going upwards here is what
    // gives StoreTextures its ascending order.
    for (int id = 2; id < K_MAX_TEXTURES; ++id) {
      if (id == TEX_MENU5 || id == TEX_PRELODER) continue;  // loaded with the loading screen
      if (TextureLoadKind(id) != K_TEXTURE_NONE) files.textureIds.push_back(id);
    }
    // Both result vectors get their full size before the workers start, so each job writes its own
    // element and nothing is reallocated under another thread.
    files.textures.resize(files.textureIds.size());
  }
  if (streams) files.streams.resize(K_MUSIC_COUNT + K_SOUND_COUNT);
  // The long music tracks go first, so that they do not finish last.
  const size_t music = std::min<size_t>(files.streams.size(), K_MUSIC_COUNT);
  const size_t count = files.streams.size() + files.textures.size();
  // Jobs are numbered music, textures, sounds. The lambda refers to local variables, so every job
  // must have ended before this function returns.
  RunInParallel(count, [&](size_t job) {
    if (job < music) {
      files.streams[job] = res.DecodeStream(StreamPath(job));
      return;
    }
    job -= music;
    if (job < files.textures.size()) {
      const int id = files.textureIds[job];
      // A registered texture matches neither test, and its slot keeps the empty default result.
      if (TextureLoadKind(id) == K_TEXTURE_PACKED) files.textures[job] = res.DecodePackedTexture(TexturePath(id));
      if (TextureLoadKind(id) == K_TEXTURE_PLAIN) files.textures[job] = res.DecodePlainTexture(TexturePath(id));
      return;
    }
    // Back to an index into streams by taking the textures out of the count. With 4 tracks and 80
    // textures, job 84 became 80 above and is now 80 - 80 + 4 = 4, the first sound.
    job = job - files.textures.size() + music;
    files.streams[job] = res.DecodeStream(StreamPath(job));
  }, LoadingThreads());
  return files;
}

// The name is registered for every id, but a result is stored only where a decode was asked for;
// storing the empty result of a registered texture would treat it as a load.
void StoreTextures(K_ResourceManager& res, const DecodedFiles& files) {
  for (size_t i = 0; i < files.textureIds.size(); ++i) {
    const int id = files.textureIds[i];
    res.RegisterTexture(id, TexturePath(id));
    if (TextureLoadKind(id) != K_TEXTURE_REGISTERED)
      res.StoreDecodedTexture(id, TexturePath(id), files.textures[i]);
  }
}

void LoadFonts(K_ResourceManager& res) {
  for (int id = 0; id < K_FONT_COUNT; ++id) res.LoadFont(id, FontPath(id));
}

// Needs a record made with streams set to true, as it indexes the full range without checking the
// size.
void StoreStreams(K_ResourceManager& res, const DecodedFiles& files) {
  for (int id = 0; id < K_MUSIC_COUNT; ++id) res.StoreMusic(id, MusicPath(id), files.streams[size_t(id)]);
  for (int id = 0; id < K_SOUND_COUNT; ++id)
    res.StoreSound(id, SoundPath(id), files.streams[size_t(K_MUSIC_COUNT + id)]);
}

}  // namespace

void LoadGameTextures(K_ResourceManager& res) { StoreTextures(res, DecodeFiles(res, true, false)); }

void LoadFontsMusicAndSounds(K_ResourceManager& res) {
  LoadFonts(res);
  StoreStreams(res, DecodeFiles(res, false, true));
}

// Decoding everything in one batch lets textures and streams share the workers. Nothing is stored
// until the whole batch is done.
void LoadGameResources(K_ResourceManager& res) {
  const DecodedFiles files = DecodeFiles(res, true, true);
  StoreTextures(res, files);
  LoadFonts(res);
  StoreStreams(res, files);
}
