// The main mode's chain on a headless engine with a fixed 1/60-s delta, on a straight path
// along y = 200 from x 0 to x 800, with the engine clock past 3 s and play started at zoom 1;
// every effect is a pool over an empty effect, so spawns succeed. The game's events are
// recorded in g_events; the watched sounds tell when they played.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_path_points.h"
#include "engine/k_resource_ids.h"
#include "engine/k_text_object.h"
#include "engine/k_user_profile.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_game_event.h"
#include "game/k_launcher.h"
#include "game/k_object_pools.h"
#include "support/level_fixture.h"
#include "support/resource_fixture.h"

namespace {

std::function<void()> g_frameBody;
std::vector<K_GameEvent> g_events;

[[maybe_unused]] void RecordEvent(K_GameEvent* e) { g_events.push_back(*e); }

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_frameBody) g_frameBody();
    g_hge->Gfx_EndScene();
  }
  return false;
}

constexpr int kWatched[] = {
    SND_MATCH,        SND_COMBO01,          SND_COMBO02,           SND_COMBO03,
    SND_COMBO04,      SND_BIRD_IN_ROW,      SND_BIRDS_WALK,        SND_BIRDS_CONNECT,
    SND_BIRDS_WALK_IN_CAGE, SND_COIN,       SND_GEM,               SND_PRICEL_BONUS,
    SND_REVERS_BONUS, SND_COLOR_BONUS,      SND_BONUS_BOMB,        SND_PAUSE_BONUS,
    SND_YADRO_BONUS,  SND_COLOR_BONUS_BIRD, SND_CHAINS_BREAKS,     SND_EGG_DESTROY,
    SND_EGG_DESTROY_BONUS, SND_EGG_DESTROY_COINS, SND_BONUS_EGG_APPEARS,
    SND_BONUS_ALMAZ_APPEARS};
constexpr float kDt = 1.0f / 60.0f;

[[maybe_unused]] int CountEvents(int id) {
  return static_cast<int>(std::count_if(g_events.begin(), g_events.end(),
                                        [id](const K_GameEvent& e) { return e.id == id; }));
}

[[maybe_unused]] std::vector<K_GameEvent> Progress() {
  std::vector<K_GameEvent> out;
  for (const K_GameEvent& e : g_events) {
    if (e.id == MSG_GAME_PROGRESS) out.push_back(e);
  }
  return out;
}

class ChainTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    LoadParticles();
    g_events.clear();
    if (g_animations.empty()) AddSharedAnimations();
    const std::string wav = Put("s.wav", MakeWav(0.05f));
    for (int id : kWatched) res->LoadSound(id, wav.c_str());
    game = new K_Game();
    game->SetEventCallback(&RecordEvent);
    game->LoadLevel(StraightLevel().Write((work / "level.kelplvl").string()).c_str());
    hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
    Frames(200);  // the engine clock past 3 s, the game untouched
    ASSERT_GT(hge->Timer_GetTime(), 3.0f);
    PlayAtZoomOne();
    game->startCountdown = 1e6f;  // no bird enters while the countdown holds them back
    g_frameBody = [this] { game->RunFrame(); };
    MarkSounds();
  }
  void TearDown() override {
    g_frameBody = nullptr;
    delete game;
    FreeObjectPools();
    g_profile = nullptr;
    delete g_musicFader;
    g_musicFader = nullptr;
    g_events.clear();
    ReleaseParticles();
    ResourceTest::TearDown();
  }
  void Frames(int n) { ASSERT_TRUE(hge->System_RunFrames(n)); }
  // The straight path at y = 200, colours 2 and 3, goal 30.
  static LevelFixture StraightLevel() {
    LevelFixture f;
    f.Record(1, {18}).Record(4, {0, 200, 800, 200, 266, 200, 533, 200}).Record(9, {30});
    f.Record(6, {2}).Record(6, {3});
    return f;
  }
  // In play at zoom 1 with the camera at rest, the chain at 70 px/s, the launcher at x 400.
  void PlayAtZoomOne() {
    game->zoom = 1;
    game->zoomInPhase = false;
    game->cameraX = game->cameraY = 0;
    game->ApplyCamera();
    game->notInPlay = false;
    game->chainSpeed = 70;
    game->launcher->SetX(400);
  }
  // Pairs of colour 2 on both sides of a pair of 3s, and a 3 shot into them: the 3s go, then
  // the closing 2s make a second run, a combo.
  void FireIntoComboChain() {
    for (int kind : {2, 2, 3, 3, 2, 2}) {
      AddBird(kind, 520 - 40 * static_cast<float>(game->chain.size()));
    }
    Fire(3, 400);
  }
  int PathCount() const { return game->pathPoints->GetCount(); }

  // Every play of a sound gives it a new channel.
  void MarkSounds() {
    for (int id : kWatched) channels[id] = res->GetSoundChannel(id);
  }
  bool Played(int id) { return res->GetSoundChannel(id) != channels[id]; }

  // A standing bird (state 104, 8 s to stand) placed on the path.
  K_ChainBird* AddBird(int kind, float pathPosition, int state = 104, int direction = 0,
                       float speed = 0) {
    K_ChainBird* bird = TakeBird();
    if (kind > 10000) {
      bird->SetSpecial(kind - 10001);
    } else {
      bird->SetColour(kind);
    }
    SetBirdAnimation(bird, 1, 1, 1);
    bird->pathPosition = pathPosition;
    bird->state = state;
    bird->direction = direction;
    bird->speed = speed;
    bird->timer = 8;
    bird->landing = false;
    Place(bird);
    game->chain.push_back(bird);
    return bird;
  }
  void Place(K_ChainBird* bird) {
    K_Point q;
    game->PlaceOnPath(bird, q);
    bird->x = q.x;
    bird->y = q.y;
    bird->ScreenX() = q.x;
    bird->ScreenY() = q.y;
  }
  // A shot of the colour flying up at x from just below the chain.
  K_ChainBird* Fire(int colour, float x, float y = 250) {
    K_ChainBird* s = TakeBird();
    s->SetColour(colour);
    SetBirdAnimation(s, 8, 1, 1);
    s->x = x;
    s->y = y;
    s->timer = y;
    s->ScreenX() = x;
    s->ScreenY() = y;
    s->inFlight = 1;
    s->flightSpeed = 1500;
    game->shot = s;
    return s;
  }
  int IndexOf(const K_ChainBird* bird) const {
    for (size_t i = 0; i < game->chain.size(); ++i) {
      if (game->chain[i] == bird) return static_cast<int>(i);
    }
    return -1;
  }
  // Runs frames until the predicate holds; false after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      if (!hge->System_RunFrames(1)) return false;
    }
    return done();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (K_TextObject* t : game->activeTexts) out.emplace_back(t->GetText());
    return out;
  }

  K_Game* game = nullptr;
  std::map<int, HCHANNEL> channels;
};

}  // namespace
