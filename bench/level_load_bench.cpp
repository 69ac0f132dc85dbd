// Level load as the player waits for it: the main mode's whole LoadLevel (file, decorations,
// path sampling) of level 1 and of the level with the longest path, and the slowest of every
// main-mode level. Run from the build folder, where the baked source/ is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "game/k_game.h"
#include "game/k_level_data.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"
#include "support/test_env.h"

namespace {

constexpr int kLevels = 122;
constexpr const char* kTarget = "target <= 5 ms";

std::string LevelPath(int n) { return "source/maps/level" + std::to_string(n) + ".kelplvl"; }

float Length(const K_Point& a, const K_Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The main-mode level whose control polygons are longest: the one with the most path points.
int LongestLevel() {
  int best = 1;
  float bestLength = -1;
  for (int n = 1; n <= kLevels; ++n) {
    if (n % 15 == 0) continue;  // the variant's levels load into their own game
    K_LevelData data;
    if (!ReadLevelData(LevelPath(n).c_str(), K_LevelMode::Main, data)) continue;
    float length = 0;
    for (const K_LevelSegment& s : data.segments)
      length += Length(s.start, s.control1) + Length(s.control1, s.control2) + Length(s.control2, s.end);
    if (length > bestLength) {
      bestLength = length;
      best = n;
    }
  }
  return best;
}

struct LevelHost {
  LevelHost() {
    hge = StartHeadlessEngine(false);
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    EnsureAnimationTable();
    game = new K_Game();
  }
  ~LevelHost() {
    game->ClearDecorations();
    delete game;
    FreeObjectPools();
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    StopHeadlessEngine(hge);
  }
  HGE* hge;
  K_Game* game;
};

void BM_LevelLoad(benchmark::State& state) {
  const int level = state.range(0) == 0 ? LongestLevel() : int(state.range(0));
  const std::string path = LevelPath(level);
  LevelHost host;
  for (auto _ : state) {
    host.game->LoadLevel(path.c_str());
    state.PauseTiming();
    host.game->ClearDecorations();
    state.ResumeTiming();
  }
  state.counters["level"] = level;
  state.SetLabel(kTarget);
}
// Arg 0: the longest level.
BENCHMARK(BM_LevelLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Every main-mode level once per pass; the counter is the slowest single load.
void BM_LevelLoadSlowestOfAll(benchmark::State& state) {
  LevelHost host;
  double slowest = 0;
  int slowestLevel = 0;
  for (auto _ : state) {
    for (int n = 1; n <= kLevels; ++n) {
      if (n % 15 == 0) continue;
      const std::string path = LevelPath(n);
      const auto start = std::chrono::steady_clock::now();
      host.game->LoadLevel(path.c_str());
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > slowest) {
        slowest = ms;
        slowestLevel = n;
      }
      host.game->ClearDecorations();
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_level"] = slowestLevel;
  state.SetLabel(kTarget);
}
BENCHMARK(BM_LevelLoadSlowestOfAll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
