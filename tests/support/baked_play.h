// A baked level of the main mode or the variant on the headless engine, the game drawn by
// the frame function: for the pictures of play. NESTWICK_LEVEL=<n> picks another level than
// the fixture's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/k_engine.h"
#include "engine/k_resource_ids.h"
#include "support/baked_art.h"
#include "support/draw_frames.h"

template <class Game, int kLevel>
class BakedPlayTest : public BakedArtTest {
 protected:
  void SetUp() override {
    BakedArtTest::SetUp();
    const char* level = std::getenv("NESTWICK_LEVEL");
    const std::string number = level != nullptr ? level : std::to_string(kLevel);
    levelPath = "source/maps/level" + number + ".kelplvl";
    if (!std::filesystem::exists(levelPath)) GTEST_SKIP() << "no baked " << levelPath;
    if (!LoadBakedArt(TEX_OBJ_1)) GTEST_SKIP() << "no baked art in source/";
    game = new Game();
    GameOnScreen<Game>::shown = game;
    hge->System_SetState(HGE_FRAMEFUNC, &GameOnScreen<Game>::Frame);
  }
  void TearDown() override {
    GameOnScreen<Game>::shown = nullptr;
    delete game;
    BakedArtTest::TearDown();
  }

  std::string levelPath;
  Game* game = nullptr;
};
