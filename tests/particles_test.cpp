// The effect table, emitter pools and particle lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_particle_list.h"
#include "platform/pyro_format.h"
#include "support/counting_device.h"
#include "support/test_env.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Every effect file as a small steady emitter: 60 particles a second living 0.5 s.
class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir("effects");
    for (int id = 0; id < FX_COUNT; ++id)
      if (const char* name = EffectFileName(id))
        WriteFile(dir / name, "pyro 1\nname e\nrate 60\nloop\nlife 0.5\nspeed 10\n");
  }
  void TearDown() override {
    ReleaseParticles();
    std::filesystem::remove_all(dir);
  }
  void Load() { LoadParticlesWith(&device, dir.string()); }
  // One frame of the list at the fixed delta.
  void Frame(K_ParticleList& list) {
    clock += kDt;
    list.Update(clock, kDt);
  }

  std::filesystem::path dir;
  CountingDevice device;
  float clock = 0;
};

}  // namespace

TEST_F(ParticlesTest, TheTableHoldsSixtyEffectsAndTwoEmptySlots) {
  Load();
  int loaded = 0;
  for (int id = 0; id < FX_COUNT; ++id) {
    SCOPED_TRACE(id);
    K_EmitterPool* pool = GetEffectPool(id);
    if (id == 3 || id == 33) {
      EXPECT_EQ(pool, nullptr);
      EXPECT_EQ(EffectFileName(id), nullptr);
      continue;
    }
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->file, nullptr);
    EXPECT_EQ(pool->name, "e");
    ++loaded;
  }
  EXPECT_EQ(loaded, 60);
  EXPECT_STREQ(EffectFileName(FX_SHMJAK1), "Shmjak1.pyro");
  EXPECT_STREQ(EffectFileName(FX_BONUSLOP), "bonusLop.pyro");
  EXPECT_STREQ(EffectFileName(FX_PROGRESS_BAR), "progress_bar.pyro");
  EXPECT_EQ(GetEffectPool(FX_COUNT), nullptr);

  ReleaseParticles();
  EXPECT_EQ(GetEffectPool(0), nullptr);
  EXPECT_EQ(device.LiveTextures(), 0);  // every texture went back with its file
}

TEST_F(ParticlesTest, SpawnRefusesEmptySlotsAndIdsOutsideTheTable) {
  Load();
  K_ParticleList list;
  for (int id : {3, 33, 62, -1, 1000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(list.Spawn(id, 0), nullptr);
    EXPECT_EQ(list.Size(), 0u);
  }
  K_Emitter* first = list.Spawn(FX_PYRO1, 2.0f);
  K_Emitter* last = list.Spawn(FX_PROGRESS_BAR, 2.5f);
  ASSERT_TRUE(first && last);
  EXPECT_EQ(last->effectId, 61);
  EXPECT_EQ(last->startTime, 2.5f);
  EXPECT_EQ(last->active, 1);
  EXPECT_EQ(list.Size(), 2u);
}

TEST_F(ParticlesTest, AFileThatFailsToLoadGivesAnEmitterThatDrawsNothing) {
  WriteFile(dir / "boom.pyro", "not an effect\n");
  std::filesystem::remove(dir / "Star.pyro");
  Load();
  K_ParticleList list;
  for (int id : {FX_BOOM, FX_STAR}) {
    SCOPED_TRACE(id);
    ASSERT_NE(GetEffectPool(id), nullptr);
    EXPECT_EQ(GetEffectPool(id)->file, nullptr);
    K_Emitter* e = list.Spawn(id, 0);
    ASSERT_NE(e, nullptr);  // the owner goes on as if the effect were there
    e->x = 100;
  }
  for (int i = 0; i < 10; ++i) Frame(list);
  EXPECT_EQ(device.quads, 0);
  list.StopEmitter(list.Emitters()[0]);
  for (int i = 0; i < 60; ++i) Frame(list);
  EXPECT_EQ(list.Size(), 1u);  // stopped and retired like any other
}

TEST_F(ParticlesTest, TwoEmittersStoppedTogetherLeaveOnConsecutiveFramesLaterFirst) {
  Load();
  K_ParticleList list;
  K_Emitter* a = list.Spawn(FX_DUST1, 0);
  K_Emitter* b = list.Spawn(FX_DUST2, 0);
  K_Emitter* c = list.Spawn(FX_DUST3, 0);
  for (int i = 0; i < 10; ++i) Frame(list);
  list.StopEmitter(a);
  list.StopEmitter(b);

  // 0.7 s of fade at 1/60 s a frame: finished on the 42nd frame (allowing the float sum one
  // frame more), then one retires per frame, the later in list order first.
  int frames = 0;
  while (list.Size() == 3 && frames < 100) {
    Frame(list);
    ++frames;
  }
  EXPECT_GE(frames, 42);
  EXPECT_LE(frames, 43);
  ASSERT_EQ(list.Size(), 2u);
  EXPECT_EQ(list.Emitters()[0], a);
  EXPECT_EQ(list.Emitters()[1], c);
  Frame(list);
  ASSERT_EQ(list.Size(), 1u);
  EXPECT_EQ(list.Emitters()[0], c);
  for (int i = 0; i < 10; ++i) Frame(list);
  EXPECT_EQ(list.Size(), 1u);  // never stopped: it stays until the list is cleared
}

TEST_F(ParticlesTest, AnInactiveEmitterIsNeitherMovedNorDrawnButIsStillRetired) {
  Load();
  K_ParticleList list;
  K_Emitter* e = list.Spawn(FX_STAR, 0);
  for (int i = 0; i < 10; ++i) Frame(list);
  int particles = e->ParticleCount();
  ASSERT_GT(particles, 0);
  e->active = 0;
  int quads = device.quads;
  for (int i = 0; i < 10; ++i) Frame(list);
  EXPECT_EQ(device.quads, quads);
  EXPECT_EQ(e->ParticleCount(), particles);
  EXPECT_EQ(e->time, 10 * kDt);  // not updated since

  e->SetFadeTime(0);
  e->Stop();  // stopped directly, still not active
  Frame(list);
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_EQ(device.quads, quads);
}

TEST_F(ParticlesTest, ClearedEmittersAreReusedAndStartClean) {
  Load();
  K_ParticleList list;
  K_Emitter* e = list.Spawn(FX_BOOM, 0);
  K_EmitterPool* pool = GetEffectPool(FX_BOOM);
  EXPECT_EQ(pool->created, 1);
  e->x = 50;
  e->SetFadeTime(10);
  e->data.lifetime = 4;
  e->data.target = &list;
  e->SetScale(2.5f);
  for (int i = 0; i < 10; ++i) Frame(list);
  e->Stop();
  list.Clear();
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_EQ(pool->freeEmitters.size(), 1u);

  K_Emitter* again = list.Spawn(FX_BOOM, 5);
  EXPECT_EQ(again, e);
  EXPECT_EQ(pool->created, 1);
  EXPECT_EQ(again->fadeTime, 0.7f);
  EXPECT_EQ(again->timeLeft, 0);
  EXPECT_EQ(again->stopping, 0);
  EXPECT_EQ(again->x, 0);
  EXPECT_EQ(again->data.lifetime, 0);
  EXPECT_EQ(again->data.target, nullptr);
  EXPECT_EQ(again->emitter->GetScale(), 1.0f);
  EXPECT_EQ(again->ParticleCount(), 0);

  // A second live one needs a second emitter.
  list.Spawn(FX_BOOM, 5);
  EXPECT_EQ(pool->created, 2);
}

TEST_F(ParticlesTest, AnEmitterIsDrivenOnceAFrameWhoeverAsks) {
  Load();
  struct Case {
    bool ownerFirst;
    bool listDrives;  // active left set
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner first " << c.ownerFirst << ", list drives " << c.listDrives);
    K_ParticleList list;
    K_Emitter* e = list.Spawn(FX_STAR, clock);
    if (!c.listDrives) e->active = 0;
    auto owner = [&] {
      e->Update(clock, kDt);
      e->Render();
    };
    for (int i = 0; i < 10; ++i) {
      clock += kDt;
      if (c.ownerFirst) owner();
      list.Update(clock, kDt);
      if (!c.ownerFirst) owner();
    }
    // One a frame when stepped once a frame (twice would make 20), each drawn once.
    EXPECT_NEAR(e->ParticleCount(), 10, 1);
    int quads = device.quads;
    clock += kDt;
    if (c.ownerFirst) owner();
    list.Update(clock, kDt);
    if (!c.ownerFirst) owner();
    EXPECT_EQ(device.quads - quads, e->ParticleCount());

    // Stopping through the list hands it back to the list for its fade, once a frame.
    list.StopEmitter(e);
    EXPECT_EQ(e->active, 1);
    int frames = 0;
    while (list.Size() > 0 && frames < 100) {
      clock += kDt;
      owner();
      list.Update(clock, kDt);
      ++frames;
    }
    EXPECT_GE(frames, 42);
    EXPECT_LE(frames, 43);
  }
}

TEST_F(ParticlesTest, AStoppedEmitterFadesOutEmittingNothing) {
  Load();
  K_ParticleList list;
  K_Emitter* e = list.Spawn(FX_END, 0);
  e->x = 300;
  e->y = 200;
  for (int i = 0; i < 30; ++i) Frame(list);
  int live = e->ParticleCount();
  ASSERT_NEAR(live, 30, 1);
  list.StopEmitter(e);
  Frame(list);
  EXPECT_EQ(e->stopping, 1);
  EXPECT_NEAR(e->timeLeft, 0.7f - kDt, 1e-5f);
  EXPECT_LE(e->ParticleCount(), live);  // none new, the oldest gone
  EXPECT_GT(e->ParticleCount(), 0);     // the others go on
  for (int i = 0; i < 29; ++i) Frame(list);
  EXPECT_EQ(e->ParticleCount(), 0);     // all lived out their 0.5 s within the fade
  EXPECT_EQ(list.Size(), 1u);
}

TEST_F(ParticlesTest, APausedListFreezesItsEffects) {
  Load();
  K_ParticleList list;
  K_Emitter* e = list.Spawn(FX_START, 0);
  for (int i = 0; i < 20; ++i) Frame(list);
  int live = e->ParticleCount();
  // The main mode hands a paused list (0, 0): nothing moves, appears or fades, all is drawn.
  int quads = device.quads;
  for (int i = 0; i < 100; ++i) list.Update(0, 0);
  EXPECT_EQ(e->ParticleCount(), live);
  EXPECT_EQ(device.quads - quads, 100 * live);
  list.StopEmitter(e);
  for (int i = 0; i < 100; ++i) list.Update(0, 0);
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_EQ(e->timeLeft, 0.7f);
}

TEST_F(ParticlesTest, AListThatOutlivesTheEffectsStillEndsCleanly) {
  // The town is released after the particle library at exit: its list goes last.
  Load();
  K_ParticleList list;
  K_Emitter* kept = list.Spawn(FX_BUILDING, 0);
  list.Spawn(FX_BUILDING2, 0);
  for (int i = 0; i < 10; ++i) Frame(list);
  ReleaseParticles();
  EXPECT_EQ(list.Spawn(FX_BUILDING, 0), nullptr);
  EXPECT_EQ(kept->emitter, nullptr);  // its library emitter went with the library
  int quads = device.quads;
  list.StopEmitter(kept);
  for (int i = 0; i < 60; ++i) Frame(list);  // the stopped one is retired: deleted
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_EQ(device.quads, quads);
  list.Clear();  // and the other; the leak check of the sanitized run sees nothing left
  EXPECT_EQ(list.Size(), 0u);
}

TEST(BakedEffects, EveryEffectFileReadsCleanlyWithItsTexture) {
  const std::filesystem::path objs = "source/objs";
  ASSERT_TRUE(std::filesystem::exists(objs / "particles.png"));
  EXPECT_FALSE(std::filesystem::exists(objs / "Shmjak.pyro"));
  int files = 0;
  for (int id = 0; id < FX_COUNT; ++id) {
    const char* name = EffectFileName(id);
    if (!name) continue;
    SCOPED_TRACE(name);
    std::string text = ReadFile(objs / name);
    PyroParticles::PyroEmitterDesc desc;
    std::vector<std::string> problems;
    ASSERT_TRUE(PyroParticles::ParsePyro(text, &desc, &problems));
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(desc.texture, "particles.png");
    EXPECT_FALSE(desc.frames.empty());
    EXPECT_TRUE(desc.loop || desc.burst > 0 || desc.rate * desc.duration >= 1) << "emits nothing";
    // Effects that nobody stops must end by themselves.
    bool neverStopped = (id >= FX_SHMJAK1 && id <= FX_SHMJAK8) || id == FX_FLOWERS ||
                        (id >= FX_EGGE_CATCH_1 && id <= FX_EGGE_CATCH_5) || id == FX_PROGRESS_BAR;
    if (neverStopped) {
      EXPECT_FALSE(desc.loop);
    }
    // A looping effect stopped with the usual 0.7-s fade must not outlive it.
    if (desc.loop && id != FX_FOTO_STARS && id != FX_BUILDING && id != FX_BUILDING2) {
      EXPECT_LE(desc.lifeMax, 0.7f);
    }
    ++files;
  }
  EXPECT_EQ(files, 60);
}

// The real adaptor: the baked effects drawn into the headless screen.
class ParticlesOnEngine : public HeadlessEngine {};

TEST_F(ParticlesOnEngine, BakedEffectsLoadAndDrawThroughTheEngine) {
  g_hge = hge;
  LoadParticles();
  for (int id = 0; id < FX_COUNT; ++id)
    if (EffectFileName(id)) {
      EXPECT_NE(GetEffectPool(id)->file, nullptr) << id;
    }
  {
    K_ParticleList list;
    K_Emitter* e = list.Spawn(FX_BOOM, 0);
    ASSERT_NE(e, nullptr);
    e->SetScale(2.5f);
    e->x = 400 / 2.5f;
    e->y = 300 / 2.5f;
    float t = 0;
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(hge->Gfx_BeginScene());
      hge->Gfx_Clear(0xFF000000);
      list.Update(t += kDt, kDt);
      hge->Gfx_EndScene();
    }
    DWORD centre = hge->Gfx_ReadPixel(0, 400, 300);
    EXPECT_GT(GETR(centre), 100u);  // the bright flash of the blast
    EXPECT_EQ(hge->Gfx_ReadPixel(0, 50, 50) & 0xFFFFFF, 0u);
  }
  ReleaseParticles();
  g_hge = nullptr;
}

TEST_F(ParticlesOnEngine, EveryBakedEffectShowsOnTheScreen) {
  g_hge = hge;
  LoadParticles();
  const DWORD background = 0xFF606060;
  std::vector<DWORD> screen(800 * 600);
  for (int id = 0; id < FX_COUNT; ++id) {
    if (!EffectFileName(id)) continue;
    SCOPED_TRACE(EffectFileName(id));
    K_ParticleList list;
    K_Emitter* e = list.Spawn(id, 0);
    ASSERT_NE(e, nullptr);
    e->x = 400;
    e->y = 300;
    float t = 0;
    for (int i = 0; i < 15; ++i) {
      ASSERT_TRUE(hge->Gfx_BeginScene());
      hge->Gfx_Clear(background);
      list.Update(t += kDt, kDt);
      hge->Gfx_EndScene();
    }
    ASSERT_TRUE(hge->Gfx_ReadScreen(screen.data(), 800, 600));
    int changed = 0;
    for (DWORD p : screen)
      if ((p & 0xFFFFFF) != (background & 0xFFFFFF)) ++changed;
    // A quarter of a second in, each effect has put a visible handful of pixels down.
    EXPECT_GT(changed, 20);
  }
  ReleaseParticles();
  g_hge = nullptr;
}
