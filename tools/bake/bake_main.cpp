// Entry point of the data baker: nestwick_bake <data dir> <output source dir>.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art_textures.h"
#include "bake.h"
#include "effects.h"
#include "levels.h"
#include "town/town_bake.h"

std::string BakePath(const BakeContext& ctx, const std::string& relativePath) {
  std::filesystem::path full = std::filesystem::path(ctx.outDir) / relativePath;
  std::filesystem::create_directories(full.parent_path());
  return full.string();
}

int main(int argc, char** argv) {
  // nestwick_bake --contact-sheet <out.png> <data dir> <source dir> [id or path part ...]
  if (argc >= 5 && std::string(argv[1]) == "--contact-sheet")
    return art::WriteContactSheet(argv[4], argv[2], std::vector<std::string>(argv + 5, argv + argc));
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data dir> <output source dir>\n", argv[0]);
    return 2;
  }
  BakeContext ctx{argv[1], argv[2]};
  std::filesystem::create_directories(ctx.outDir);
  // Each content step is called here in turn.
  bool ok = true;
  ok = BakeFonts(ctx) && ok;
  ok = BakeLanguage(ctx) && ok;
  ok = BakeAudio(ctx) && ok;
  ok = BakeEffects(ctx) && ok;
  ok = BakeTextures(ctx) && ok;
  ok = levels::BakeLevels(ctx) && ok;
  ok = town_bake::BakeTownMap(ctx) && ok;
  ok = town_bake::BakeUpgrades(ctx) && ok;
  return ok ? 0 : 1;
}
