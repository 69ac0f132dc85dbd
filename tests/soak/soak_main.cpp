// The soak: one main-mode game and one multi-chain game (every fifteenth level) play every
// baked level in turn with the aiming bots of the chain tests, pass after pass with a new seed each, at a fixed 1/60-s delta and undrawn, as
// leaving a level does between them (ClearLevel). Every few seconds it prints the levels
// played, won, lost and not ended, the resident memory and the open descriptors. It fails
// when a level does not end within ten minutes of game time, or when resident memory grows
// by more than a few MiB after the second pass.
//
//   nestwick_soak [--seconds N] [--passes N] [--seed N] [--table 1]   (from the build folder)
//
// With --table 1 it also prints one line per level played: won or lost, the game time it took,
// the birds still to come and on the chain when the head reached the cage (main mode, 0 for
// a won level) or the runs made (variant).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/k_animation_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_game.h"
#include "game/k_chain_bird.h"
#include "engine/k_path_points.h"
#include "game/k_game_event.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"
#include "support/test_env.h"

namespace {

constexpr int kLevels = 122;
constexpr int kLevelFrameLimit = 60 * 600;  // ten minutes of play
constexpr long kMemoryGrowthLimit = 8L << 20;
constexpr double kReportEvery = 5.0;

struct Options {
  double seconds = 0;  // 0: no time limit
  int passes = 0;      // 0: no pass limit
  int seed = 12345;
  bool table = false;
};

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

int OpenDescriptors() {
  std::error_code ec;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    ++n;
  }
  return n;
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* value = argv[i + 1];
    if (std::strcmp(argv[i], "--seconds") == 0) {
      o.seconds = std::atof(value);
    } else if (std::strcmp(argv[i], "--passes") == 0) {
      o.passes = std::atoi(value);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      o.seed = std::atoi(value);
    } else if (std::strcmp(argv[i], "--table") == 0) {
      o.table = std::atoi(value) != 0;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && (o.seconds > 0 || o.passes > 0);
}

struct Tally {
  int played = 0, won = 0, lost = 0, stuck = 0;
};

void Report(const char* when, int pass, const Tally& t) {
  std::printf("%s pass %d: played %d, won %d, lost %d, not ended %d, resident %.1f MiB, %d fds\n",
              when, pass, t.played, t.won, t.lost, t.stuck,
              static_cast<double>(ResidentBytes()) / (1 << 20), OpenDescriptors());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    std::fprintf(stderr, "usage: %s [--seconds N] [--passes N] [--seed N]\n", argv[0]);
    return 2;
  }
  if (!std::filesystem::exists("source/maps/level1.kelplvl")) {
    std::fprintf(stderr, "no baked levels here: run from the build folder\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  HGE* hge = StartHeadlessEngine(false);
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  LoadLoadingScreenTextures(*g_resources);
  LoadGameTextures(*g_resources);
  LoadParticles();
  EnsureAnimationTable();
  K_Game* game = new K_Game();
  K_MiniGame* variant = new K_MiniGame();

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto lastReport = start;
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  Tally tally;
  long residentAfterSecondPass = 0;
  bool memoryGrew = false;
  bool timeUp = false;
  int pass = 0;
  while (!timeUp && (opt.passes == 0 || pass < opt.passes)) {
    ++pass;
    hge->Random_Seed(opt.seed + pass - 1);
    for (int level = 1; level <= kLevels && !timeUp; ++level) {
      const std::string path = "source/maps/level" + std::to_string(level) + ".kelplvl";
      const bool isVariant = level % 15 == 0;
      int runs = 0;
      K_BotRun run;
      if (isVariant) {
        const K_VariantRun v = PlayVariantLevel(hge, variant, path.c_str(), true, kLevelFrameLimit);
        run = v.run;
        runs = v.runs;
      } else {
        run = PlayLevel(hge, game, path.c_str(), true, kLevelFrameLimit);
      }
      if (opt.table) {
        const char* result = run.endEvent == MSG_LEVEL_COMPLETE ? "won"
                             : run.endEvent == MSG_LEVEL_LOST   ? "lost"
                                                                : "not ended";
        if (isVariant)
          std::printf("table pass %d level %3d var  %-4s %6.1f s  %3d runs\n", pass, level, result,
                      run.frames / 60.0, runs);
        else
          std::printf("table pass %d level %3d main %-4s %6.1f s  %3d birds left  %3d shots\n", pass,
                      level, result, run.frames / 60.0,
                      run.endEvent == MSG_LEVEL_COMPLETE ? 0 : run.birdsLeft, run.shots);
      }
      ++tally.played;
      if (run.endEvent == MSG_LEVEL_COMPLETE) {
        ++tally.won;
      } else if (run.endEvent == MSG_LEVEL_LOST) {
        ++tally.lost;
      } else {
        ++tally.stuck;
        std::printf("level %d of pass %d did not end in %d frames\n", level, pass, run.frames);
        if (isVariant)
          std::printf("  %.1f s left, field empty %d\n", variant->timeLeft, variant->FieldEmpty());
        else
          std::printf("  in play %d, birds to come %d, %zu on the chain, head at %.0f of %d\n",
                      !game->notInPlay, game->birdsToCome, game->chain.size(),
                      game->chain.empty() ? -1.0f : game->chain.front()->pathPosition,
                      game->pathPoints->GetCount());
      }
      if (std::chrono::duration<double>(Clock::now() - lastReport).count() >= kReportEvery) {
        lastReport = Clock::now();
        Report("during", pass, tally);
      }
      if (isVariant) variant->ClearLevel(); else game->ClearLevel();
      timeUp = opt.seconds > 0 && elapsed() >= opt.seconds;
    }
    if (timeUp) break;
    Report("after", pass, tally);
    if (pass == 2) residentAfterSecondPass = ResidentBytes();
    if (pass > 2 && ResidentBytes() > residentAfterSecondPass + kMemoryGrowthLimit) memoryGrew = true;
  }
  Report("end", pass, tally);

  delete game;
  delete variant;
  ReleaseParticles();  // the effect pools, as the game's shutdown frees them
  FreeObjectPools();
  delete g_resources;
  g_resources = nullptr;
  g_hge = nullptr;
  StopHeadlessEngine(hge);

  if (memoryGrew) std::printf("resident memory grew after the second pass\n");
  const bool ok = tally.stuck == 0 && !memoryGrew && tally.played > 0;
  std::printf("%s: %d levels in %.0f s\n", ok ? "soak passed" : "soak FAILED", tally.played, elapsed());
  return ok ? 0 : 1;
}
