// The particle library: the ".pyro" format, emitter stepping, stopping and scale, textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/pyro.h"
#include "platform/pyro_format.h"
#include "support/counting_device.h"
#include "support/test_env.h"

using namespace PyroParticles;

namespace {

// At this step a rate of 60 means one particle a frame, and a speed of 60 means one pixel a frame.
constexpr float kDt = 1.0f / 60.0f;

// Input for the round trip, with negative, fractional and zero values among its fields. A field
// added to the description needs a value here that differs from its default, or the round trip
// compares default with default and cannot notice a loss.
PyroEmitterDesc FullDesc() {
  PyroEmitterDesc d;
  d.name = "trail";
  d.texture = "sheet.png";
  d.frames = {{0, 0, 64, 64}, {64, 0, 32, 64}};
  d.sprite = PyroSprite::Feather;
  d.additive = false;
  d.shape = PyroShape::Ring;
  d.shapeSize = 12.5f;
  d.rate = 33.3f;
  d.burst = 7;
  d.duration = 0.25f;
  d.loop = true;
  d.lifeMin = 0.1f;
  d.lifeMax = 0.7f;
  d.speedMin = -3;
  d.speedMax = 40.125f;
  d.direction = 180;
  d.spread = 45;
  d.gravityX = -1.5f;
  d.gravityY = 300;
  d.drag = 0.3f;
  d.spinMin = -90;
  d.spinMax = 90;
  d.angle = PyroAngle::Align;
  d.sizeStart = 18;
  d.sizeEnd = 2.2f;
  d.sizeJitter = 0.35f;
  // Ramp keys must run forwards in time, since the parser drops one that goes back.
  d.colours = {{0, 0xFFFE65}, {0.4f, 0x102030}, {1, 0x000000}};
  d.alphas = {{0, 0}, {0.15f, 255}, {1, 0}};
  d.tints = {0xFF1B1B, 0x00FF33};
  d.maxParticles = 321;
  return d;
}

// A library over a counting device with one effect file written to a temporary folder.
class PyroFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir("pyro");
    library = CreateParticleLibrary(PYRO_SDK_VERSION);
    ASSERT_NE(library, nullptr);
    library->SetLog(nullptr);
    library->Init(&device);
  }
  // Emitters are plain objects to delete, while files are given back with Release. Both go before
  // the library that made them is shut down and destroyed.
  void TearDown() override {
    for (IPyroEmitter* e : emitters) delete e;
    for (IPyroFile* f : files) f->Release();
    library->Shutdown();
    DestroyParticleLibrary(library);
    std::filesystem::remove_all(dir);
  }
  // Returns null when the library refuses the file. A loaded file is remembered and released in
  // TearDown, so a test must not release it without also taking it off the list.
  IPyroFile* Load(const std::string& fileName, const std::string& text) {
    WriteFile(dir / fileName, text);
    IPyroFile* f = library->LoadFile((dir / fileName).string().c_str());
    if (f) files.push_back(f);
    return f;
  }
  // Goes from effect text to an emitter ready to draw. The number of files loaded so far gives
  // each file a fresh name, fx0, fx1 and so on, and the emitter is looked up by the name the file
  // itself reports, so the text need not set one. The fixture deletes the emitter.
  IPyroEmitter* Make(const std::string& text) {
    IPyroFile* f = Load("fx" + std::to_string(files.size()) + ".pyro", text);
    if (!f) return nullptr;
    f->PrepareTextures();
    IPyroEmitter* e = f->CreateEmitter(f->GetEmitter(0)->GetName());
    emitters.push_back(e);
    return e;
  }
  // One frame the way the effect code drives an emitter.
  static void Frame(IPyroEmitter* e, float time, float x, float y, bool emitting) {
    e->Prepare(time, kDt, x, y, 1, emitting);
    if (emitting) e->Move(time, kDt);
  }
  // The device's counter runs on through the whole test, so the difference gives this emitter's
  // quads. Rendering also leaves its last quad in device.lastQuad, which is why some tests call
  // this and ignore the result.
  int QuadsOf(IPyroEmitter* e) {
    int before = device.quads;
    e->Render();
    return device.quads - before;
  }

  std::filesystem::path dir;
  CountingDevice device;
  IPyroParticleLibrary* library = nullptr;
  std::vector<IPyroFile*> files;
  std::vector<IPyroEmitter*> emitters;
};

}  // namespace

TEST(PyroFormat, EveryFieldSurvivesARoundTrip) {
  PyroEmitterDesc written = FullDesc();
  PyroEmitterDesc read;
  std::vector<std::string> problems;
  ASSERT_TRUE(ParsePyro(WritePyro(written), &read, &problems));
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Compared for equality, floats included: the writer must print enough digits for values such as
  // 33.3 and 2.2 to read back unchanged.
  EXPECT_EQ(read, written);

  // And the defaults too.
  PyroEmitterDesc plain, back;
  // The list of problems is optional; null is accepted.
  ASSERT_TRUE(ParsePyro(WritePyro(plain), &back, nullptr));
  EXPECT_EQ(back, plain);
}

// A bad line is no reason to refuse the file: parsing still succeeds, the field keeps its default
// and one problem names the line. The cases cover values out of range, overflow (1e999), a
// fraction where a whole number is due, too few or too many values, and unknown words.
TEST(PyroFormat, BadLinesKeepTheDefaultsAndAreReported) {
  const PyroEmitterDesc defaults;
  struct Case {
    const char* line;
  } cases[] = {
      {"rate -5"},           {"rate 1e999"},         {"burst 2.5"},       {"life 0"},
      {"frame 0 0 0 64"},    {"frame 0 0 64"},       {"sprite comet"},    {"blend multiply"},
      {"shape ring"},        {"shape star 3"},       {"spread 400"},      {"size abc 3"},
      {"size_jitter 1"},     {"colour 1.5 FFFFFF"},  {"colour 0 FFFFF"},  {"alpha 0 300"},
      {"tint red"},          {"max 0"},              {"wobble 3"},        {"loop now"},
      {"gravity 1"},         {"speed 1 2 3"},        {"name two words"},  {"angle sideways"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PyroEmitterDesc d;
    std::vector<std::string> problems;
    ASSERT_TRUE(ParsePyro(std::string("pyro 1\n") + c.line + "\n", &d, &problems));
    EXPECT_EQ(d, defaults);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 2"), std::string::npos) << problems[0];
  }
  // A colour ramp must run forwards: the key that goes back is dropped, the others stay.
  PyroEmitterDesc d;
  std::vector<std::string> problems;
  // The key at 0.2 comes after 0.5 and is dropped; the key at 1 is then measured against 0.5 and
  // stays, so blue ends up at index 1. The last line ends in CR LF, which must not spoil its
  // colour.
  ASSERT_TRUE(ParsePyro("pyro 1\ncolour 0.5 FF0000\ncolour 0.2 00FF00\ncolour 1 0000FF\r\n", &d, &problems));
  ASSERT_EQ(d.colours.size(), 2u);
  EXPECT_EQ(d.colours[1].rgb, 0x0000FFu);
  EXPECT_EQ(problems.size(), 1u);
}

TEST(PyroFormat, ATextWithoutTheHeaderIsNoEffectFile) {
  // Unlike a bad line, a bad header makes the parse fail. The header must precede the settings, so
  // "rate 5" ahead of it is refused, and so is version 2.
  for (const char* text : {"", "# only a comment\n", "rate 5\npyro 1\n", "pyro 2\n", "\x89PNG\r\n"}) {
    SCOPED_TRACE(text);
    PyroEmitterDesc d;
    std::vector<std::string> problems;
    EXPECT_FALSE(ParsePyro(text, &d, &problems));
    EXPECT_FALSE(problems.empty());
  }
}

TEST_F(PyroFixture, MissingOrForeignFilesDoNotLoad) {
  EXPECT_EQ(library->LoadFile((dir / "none.pyro").string().c_str()), nullptr);
  EXPECT_EQ(library->LoadFile(dir.string().c_str()), nullptr);  // a folder
  EXPECT_EQ(Load("png.pyro", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)), nullptr);
  IPyroFile* f = Load("ok.pyro", "pyro 1\nname spark\n");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetNumEmitters(), 1);
  EXPECT_STREQ(f->GetEmitter(0)->GetName(), "spark");
  EXPECT_EQ(f->GetEmitter(1), nullptr);
  EXPECT_EQ(f->CreateEmitter("other"), nullptr);
  // A name with a NUL could not be asked for: the line is refused and the default stays.
  IPyroFile* cut = Load("nul.pyro", std::string("pyro 1\nname a\0b\ntexture t\0x.png\n", 32));
  ASSERT_NE(cut, nullptr);
  EXPECT_STREQ(cut->GetEmitter(0)->GetName(), "emitter");
  IPyroEmitter* e = cut->CreateEmitter(cut->GetEmitter(0)->GetName());
  EXPECT_NE(e, nullptr);
  delete e;
  EXPECT_EQ(CreateParticleLibrary(0x10000), nullptr);
}

TEST_F(PyroFixture, EmitsByRateAndBurstWithinItsDuration) {
  // A life of 10 s outlasts the one second simulated, so no particle dies and the count is the
  // total emitted.
  IPyroEmitter* e = Make("pyro 1\nburst 5\nrate 60\nduration 0.5\nlife 10\n");
  ASSERT_NE(e, nullptr);
  float t = 0;
  for (int i = 0; i < 60; ++i) Frame(e, t += kDt, 0, 0, true);
  // 5 at once, then one a frame for half a second, then nothing more.
  EXPECT_NEAR(e->GetNumParticles(), 5 + 30, 1);

  // At 30 a second a frame is due half a particle, so the fraction must carry over from frame to
  // frame. The 120 frames span four lifetimes, long enough for births and deaths to balance.
  IPyroEmitter* looped = Make("pyro 1\nrate 30\nloop\nlife 0.5\n");
  t = 0;
  for (int i = 0; i < 120; ++i) Frame(looped, t += kDt, 0, 0, true);
  // Steady state: 30 per second living 0.5 s each.
  EXPECT_NEAR(looped->GetNumParticles(), 15, 1);
  EXPECT_EQ(QuadsOf(looped), looped->GetNumParticles());

  // The limit also holds within a single burst: 20 of the 50 appear.
  IPyroEmitter* capped = Make("pyro 1\nburst 50\nmax 20\n");
  Frame(capped, kDt, 0, 0, true);
  EXPECT_EQ(capped->GetNumParticles(), 20);
}

// A burst of a billion froze the frame for minutes, and a rate past INT_MAX a frame was no
// number of particles at all: both are refused when read, and emission stops at the room
// left under the maximum.
TEST_F(PyroFixture, HugeBurstsAndRatesAreRefusedAndEmissionStopsAtTheMaximum) {
  PyroEmitterDesc d;
  std::vector<std::string> problems;
  ASSERT_TRUE(ParsePyro("pyro 1\nburst 1111111113\nrate 1e30\nrate inf\nburst 20001\n", &d, &problems));
  EXPECT_EQ(problems.size(), 4u);
  EXPECT_EQ(d.burst, 0);
  EXPECT_EQ(d.rate, 0.0f);
  ASSERT_TRUE(ParsePyro("pyro 1\nburst 20000\nrate 100000\n", &d, &problems));
  EXPECT_EQ(d.burst, kPyroMaxParticles);
  EXPECT_EQ(d.rate, kPyroMaxRate);

  for (const char* burst : {"burst 20000\n", ""}) {
    SCOPED_TRACE(burst);
    IPyroEmitter* e = Make(std::string("pyro 1\n") + burst + "rate 100000\nloop\nmax 30\nlife 10\n");
    ASSERT_NE(e, nullptr);
    Frame(e, kDt, 0, 0, true);
    EXPECT_EQ(e->GetNumParticles(), 30);
    // A long stall owes a billion particles: none has room, so the frame must not try each.
    const auto start = std::chrono::steady_clock::now();
    e->Prepare(10000, 10000, 0, 0, 1, true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(e->GetNumParticles(), 30);
  }
}

TEST_F(PyroFixture, ZeroOrNegativeTimeMovesNothing) {
  IPyroEmitter* e = Make("pyro 1\nburst 1\nspeed 60\ndirection 90\nspread 0\nlife 10\nrate 60\nloop\n");
  for (float time : {0.0f, -3.0f}) {
    SCOPED_TRACE(time);
    e->Reset();
    Frame(e, time, 100, 100, true);
    EXPECT_EQ(e->GetNumParticles(), 0);
  }
  // The burst was not used up by the frames without time: it still comes at the first positive
  // time.
  Frame(e, kDt, 100, 100, true);
  int count = e->GetNumParticles();
  ASSERT_GE(count, 1);
  QuadsOf(e);
  float x = device.lastQuad.v[0].x;
  // A paused owner hands the library a time at or below zero: nothing appears or moves, and
  // the particles are still drawn where they stand.
  Frame(e, -kDt, 100, 100, true);
  // With emission off Prepare would step the particles by itself, so this path needs its own
  // check. Frame passes kDt as the delta in both calls, so it is the time at or below zero that
  // marks the pause.
  Frame(e, 0, 100, 100, false);
  EXPECT_EQ(e->GetNumParticles(), count);
  EXPECT_EQ(QuadsOf(e), count);
  EXPECT_EQ(device.lastQuad.v[0].x, x);
}

TEST_F(PyroFixture, AfterAStopLiveParticlesGoOnAndNoneAppear) {
  // Direction 90 with no spread sends the particles along +x, one pixel a frame.
  IPyroEmitter* e = Make("pyro 1\nrate 60\nloop\nlife 0.5\nspeed 60\ndirection 90\nspread 0\n");
  float t = 0;
  for (int i = 0; i < 20; ++i) Frame(e, t += kDt, 0, 0, true);
  int live = e->GetNumParticles();
  ASSERT_GT(live, 10);
  QuadsOf(e);
  float x = device.lastQuad.v[0].x;

  // Not emitting: Prepare alone steps the particles (no Move follows), and a stray Move after
  // it does not step them a second time.
  e->Prepare(t += kDt, kDt, 0, 0, 1, false);
  e->Move(t, kDt);
  EXPECT_LT(e->GetNumParticles(), live + 1);
  QuadsOf(e);
  // One step is 1 px; a second step by the stray Move would make it 2.
  EXPECT_NEAR(device.lastQuad.v[0].x - x, 60 * kDt, 0.01f);

  // Every particle lives out its 0.5 s; the last one was born 0.5 s before it goes.
  int frames = 0;
  while (e->GetNumParticles() > 0 && frames < 100) {
    e->Prepare(t += kDt, kDt, 0, 0, 1, false);
    ++frames;
  }
  // The newest particle was born in the 20th frame and lives 30 frames. One of those passed in the
  // Prepare above, which leaves 29.
  EXPECT_NEAR(frames, 29, 1);
}

TEST_F(PyroFixture, ScaleMultipliesSizeAndPosition) {
  // Start and end size are equal, so the particle's age does not affect the width measured below.
  IPyroEmitter* e = Make("pyro 1\nburst 1\nsize 10 10\nlife 5\n");
  e->SetScale(2.5f);
  EXPECT_FLOAT_EQ(e->GetScale(), 2.5f);
  // Placed at (40, 20) / ... the caller divides by the scale: it shows at (100, 50).
  Frame(e, kDt, 40, 20, true);
  ASSERT_EQ(QuadsOf(e), 1);
  const hgeQuad& q = device.lastQuad;
  // The mean of two opposite corners is the quad's centre: 40 * 2.5 = 100, and 20 * 2.5 = 50
  // below. The width is 10 * 2.5 = 25.
  EXPECT_NEAR((q.v[0].x + q.v[2].x) / 2, 100, 0.01f);
  EXPECT_NEAR((q.v[0].y + q.v[2].y) / 2, 50, 0.01f);
  EXPECT_NEAR(q.v[1].x - q.v[0].x, 25, 0.01f);
}

TEST_F(PyroFixture, AFastMoverLeavesALineNotAClump) {
  // Keeps the centre x of each quad drawn, where the counting device keeps just the last quad.
  struct Spy : CountingDevice {
    std::vector<float> xs;
    void DrawQuad(const hgeQuad& q) override { xs.push_back((q.v[0].x + q.v[2].x) / 2); }
  } spy;
  library->Init(&spy);
  IPyroEmitter* e = Make("pyro 1\nrate 600\nloop\nlife 5\n");
  // Rate 600 gives ten particles a frame. These ten are all born at x = 0.
  Frame(e, kDt, 0, 0, true);
  Frame(e, 2 * kDt, 100, 0, true);  // ten particles over the 100 px it moved
  e->Render();
  // The files made here go back through the spy before it goes.
  for (IPyroFile* f : files) f->Release();
  files.clear();
  library->Init(&device);
  ASSERT_EQ(spy.xs.size(), 20u);
  // Sorted, the first frame's ten zeros fill places 0 to 9 and the second frame's 10, 20 up to 100
  // fill places 10 to 19. The check thus does not depend on drawing order.
  std::sort(spy.xs.begin(), spy.xs.end());
  EXPECT_NEAR(spy.xs[9], 0, 0.01f);
  EXPECT_NEAR(spy.xs[10], 10, 0.01f);
  EXPECT_NEAR(spy.xs[14], 50, 0.01f);
  EXPECT_NEAR(spy.xs[19], 100, 0.01f);
}

TEST_F(PyroFixture, ResetEmptiesAndRestartsTheEmitter) {
  IPyroEmitter* e = Make("pyro 1\nburst 4\nlife 5\n");
  Frame(e, kDt, 0, 0, true);
  Frame(e, 2 * kDt, 0, 0, true);
  EXPECT_EQ(e->GetNumParticles(), 4);  // the burst comes once
  // Reset removes the live particles and also makes the burst due again, as the last frame shows.
  e->Reset();
  EXPECT_EQ(e->GetNumParticles(), 0);
  EXPECT_EQ(QuadsOf(e), 0);
  Frame(e, kDt, 0, 0, true);
  EXPECT_EQ(e->GetNumParticles(), 4);
}

TEST_F(PyroFixture, TexturesAreSharedAndAMissingOneFallsBackToTheSprite) {
  WriteFile(dir / "sheet.png", MakePng(8, 8, 0xFFFFFFFF));
  IPyroFile* a = Load("a.pyro", "pyro 1\ntexture sheet.png\nframe 0 0 4 4\n");
  IPyroFile* b = Load("b.pyro", "pyro 1\ntexture sheet.png\n");
  IPyroFile* c = Load("c.pyro", "pyro 1\ntexture gone.png\nsprite star\n");
  ASSERT_TRUE(a && b && c);
  // Files a and b name the same sheet and share one texture, which lives until both have released
  // it. File c names an image that does not exist and gets the built-in star instead.
  a->PrepareTextures();
  b->PrepareTextures();
  c->PrepareTextures();
  EXPECT_EQ(device.texturesMade, 2);  // the sheet once, the star sprite once
  EXPECT_EQ(device.LiveTextures(), 2);

  a->ReleaseTextures();
  b->ReleaseTextures();
  // The sheet went with its second user; the star is left.
  EXPECT_EQ(device.LiveTextures(), 1);
  c->ReleaseTextures();
  EXPECT_EQ(device.LiveTextures(), 0);
}

TEST_F(PyroFixture, NoQuadsAreBuiltWhileNothingCanBeDrawn) {
  IPyroEmitter* e = Make("pyro 1\nsprite dot\nburst 5\nlife 5\n");
  ASSERT_NE(e, nullptr);
  Frame(e, kDt, 100, 100, true);
  ASSERT_EQ(e->GetNumParticles(), 5);
  device.drawing = false;
  EXPECT_EQ(QuadsOf(e), 0);
  EXPECT_EQ(e->GetNumParticles(), 5);  // the particles live on
  device.drawing = true;
  EXPECT_EQ(QuadsOf(e), 5);
}

// The engine's own adaptor: particles reach the screen through Gfx_RenderQuad.

class PyroOnEngine : public HeadlessEngine {};

TEST_F(PyroOnEngine, TheAdaptorDrawsOnlyInsideAScene) {
  CGraphics_HGE adaptor(hge);
  EXPECT_FALSE(adaptor.CanDraw());
  ASSERT_TRUE(hge->Gfx_BeginScene());
  EXPECT_TRUE(adaptor.CanDraw());
  hge->Gfx_EndScene();
  EXPECT_FALSE(adaptor.CanDraw());
}

TEST_F(PyroOnEngine, ASpriteParticleIsDrawnOnTheScreen) {
  std::filesystem::path dir = MakeTempDir("pyro-engine");
  WriteFile(dir / "glow.pyro", "pyro 1\nsprite dot\nblend alpha\nburst 1\nsize 40 40\nlife 5\ncolour 0 FF0000\n");
  // Declared before the library is created and used by it until Shutdown, so it must stay in scope
  // to the end of the test.
  CGraphics_HGE adaptor(hge);
  IPyroParticleLibrary* library = CreateParticleLibrary(PYRO_SDK_VERSION);
  library->Init(&adaptor);
  IPyroFile* file = library->LoadFile((dir / "glow.pyro").string().c_str());
  ASSERT_NE(file, nullptr);
  file->PrepareTextures();
  // The file sets no name, so the emitter goes by the default, "emitter".
  IPyroEmitter* e = file->CreateEmitter("emitter");
  ASSERT_NE(e, nullptr);
  // Stepping needs no open scene, but Render does: its quads go through the engine, which ignores
  // those outside a scene.
  e->Prepare(kDt, kDt, 200, 150, 1, true);
  e->Move(kDt, kDt);
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  e->Render();
  hge->Gfx_EndScene();
  DWORD centre = hge->Gfx_ReadPixel(0, 200, 150);
  EXPECT_GT(GETR(centre), 150u);
  EXPECT_LT(GETG(centre), 40u);
  EXPECT_EQ(GETR(hge->Gfx_ReadPixel(0, 260, 150)), 0u);  // outside the 40-px sprite
  delete e;
  file->Release();
  library->Shutdown();
  DestroyParticleLibrary(library);
  std::filesystem::remove_all(dir);
}
