// Baked level 1 played headless at a fixed 1/60-s delta: a simple aimer that shoots at the
// nearest bird of its colour wins it; a player who never shoots loses it. Run from the build
// folder, where the baked source/ is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_resource_manager.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_mini_game.h"
#include "game/k_object_pools.h"
#include "support/chain_bot.h"
#include "support/test_env.h"

namespace {

constexpr const char* kLevel1 = "source/maps/level1.kelplvl";
constexpr int kTenMinutes = 60 * 600;

// A game of either mode on the headless engine with an empty resource manager; skipped
// where the level it plays was not baked.
template <class Game>
class BotTest : public HeadlessEngine {
 protected:
  explicit BotTest(const char* level) : level_(level) {}
  void SetUp() override {
    HeadlessEngine::SetUp();
    if (!std::filesystem::exists(level_)) GTEST_SKIP() << "no baked levels here";
    g_hge = hge;
    g_resources = new K_ResourceManager(hge);
    game = new Game();
  }
  void TearDown() override {
    delete game;
    FreeObjectPools();
    delete g_resources;
    g_resources = nullptr;
    g_hge = nullptr;
    HeadlessEngine::TearDown();
  }
  Game* game = nullptr;

 private:
  const char* level_;
};

class ChainBotTest : public BotTest<K_Game> {
 protected:
  ChainBotTest() : BotTest(kLevel1) {}
};

TEST_F(ChainBotTest, AnAimerShootingAtItsColourWinsLevelOne) {
  const K_BotRun run = PlayLevel(hge, game, kLevel1, true, kTenMinutes);
  EXPECT_EQ(run.endEvent, MSG_LEVEL_COMPLETE) << run.frames << " frames, " << run.shots << " shots";
  EXPECT_TRUE(run.cleared);
  EXPECT_GT(run.shots, 0);
  EXPECT_LE(game->birdsToCome, 0);
  EXPECT_TRUE(game->chain.empty());
}

// Level 11 brings the chained birds, among eggs, coin eggs and three bonus kinds; level 22 the
// cannonball, with egg runs, chained birds, coin and gem eggs and six bonus kinds.
class ChainBotLevelTest : public ChainBotTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChainBotLevelTest, TheAimerWinsALevelThatBringsEggsOrBonusesWithItsBonusesGoingOff) {
  const std::string level = "source/maps/level" + std::to_string(GetParam()) + ".kelplvl";
  const K_BotRun run = PlayLevel(hge, game, level.c_str(), true, kTenMinutes);
  EXPECT_EQ(run.endEvent, MSG_LEVEL_COMPLETE) << run.frames << " frames, " << run.shots << " shots";
  EXPECT_TRUE(run.cleared);
  EXPECT_GT(run.bonusesSetOff, 0);
  EXPECT_GT(run.mostSpecials, 0);
  EXPECT_TRUE(game->chain.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, ChainBotLevelTest, ::testing::Values(11, 22));

TEST_F(ChainBotTest, APlayerWhoNeverShootsLosesLevelOne) {
  const K_BotRun run = PlayLevel(hge, game, kLevel1, false, kTenMinutes);
  EXPECT_EQ(run.endEvent, MSG_LEVEL_LOST) << run.frames << " frames";
  EXPECT_FALSE(run.cleared);
  EXPECT_EQ(run.shots, 0);
  EXPECT_TRUE(game->chain.empty());
  EXPECT_TRUE(game->notInPlay);
}

// Level 15, the first of the multi-chain variant: it cannot be lost, so both players see it
// end when its time is up and the field has emptied; only the aimer's shots make runs.
class VariantBotTest : public BotTest<K_MiniGame> {
 protected:
  static constexpr const char* kLevel15 = "source/maps/level15.kelplvl";
  VariantBotTest() : BotTest(kLevel15) {}
};

TEST_F(VariantBotTest, AnAimerMakesRunsAndTheLevelEndsWhenTheTimeIsUp) {
  const K_VariantRun result = PlayVariantLevel(hge, game, kLevel15, true, kTenMinutes);
  EXPECT_EQ(result.run.endEvent, MSG_LEVEL_COMPLETE) << result.run.frames << " frames";
  EXPECT_GT(result.run.shots, 10);
  EXPECT_GT(result.runs, 5) << result.run.shots << " shots";
  EXPECT_LT(game->timeLeft, 0);
  EXPECT_TRUE(game->FieldEmpty());
  // 1.5 minutes of play, then the field empties within a path's walk.
  EXPECT_GT(result.run.frames, 90 * 60);
  EXPECT_LT(result.run.frames, 120 * 60);
}

TEST_F(VariantBotTest, APlayerWhoNeverShootsStillSeesTheLevelComplete) {
  const K_VariantRun result = PlayVariantLevel(hge, game, kLevel15, false, kTenMinutes);
  EXPECT_EQ(result.run.endEvent, MSG_LEVEL_COMPLETE);
  EXPECT_EQ(result.run.shots, 0);
  EXPECT_EQ(result.runs, 0);
}

}  // namespace
