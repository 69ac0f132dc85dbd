// Our own rasteriser (what draws headless) and the GL renderer (the offscreen video driver, on
// Mesa's CPU rasteriser where there is no graphics card) draw the same frames as SDL's
// software renderer: quads of every blend the game uses, a baked level as the player first
// sees it, and the main mode mid-play. Blends may round differently and filtered edges may
// fall half a texel apart, so a pixel may be a few levels off and a thin seam of edge pixels
// more; the test fails on a missing, misplaced or wrongly blended sprite. The GL comparison
// is skipped where no GL renderer can be had.
//   cd build && ./drawing_paths_test    (writes screenshots/drawing_paths_<scene>_<path>.png)
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/k_animation_table.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_path_points.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "game/k_chain_bird.h"
#include "game/k_game.h"
#include "game/k_object_pools.h"
#include "platform/hge_impl.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
using Screen = std::vector<DWORD>;

K_Game* g_drawnGame = nullptr;

bool GameFrame() {
  if (g_hge->Gfx_BeginScene()) {
    g_hge->Gfx_Clear(0);
    if (g_drawnGame) g_drawnGame->RunFrame();
    g_hge->Gfx_EndScene();
  }
  return false;
}

// Runs `scene` on a fresh engine over the video driver, on the drawing path named as
// NESTWICK_RENDERER names it ("" for the engine's own choice), and returns the screen it left
// with the name of the path that drew it.
struct Drawn {
  std::string renderer;
  Screen pixels;
};
Drawn DrawOn(const char* videoDriver, const char* path, const std::string& name,
             const std::function<void(HGE*)>& scene) {
  setenv("SDL_VIDEODRIVER", videoDriver, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (*path) setenv("NESTWICK_RENDERER", path, 1);
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_USESOUND, false);
  hge->System_SetState(HGE_FRAMEFUNC, &GameFrame);
  const bool started = hge->System_Initiate();
  unsetenv("NESTWICK_RENDERER");
  Drawn out;
  if (started) {
    hge->System_SetFixedDelta(1.0f / 60.0f);
    g_hge = hge;
    out.renderer = hge->impl->drawingPath;
    scene(hge);
    out.pixels.assign(size_t(kWidth) * kHeight, 0);
    if (!hge->Gfx_ReadScreen(out.pixels.data(), kWidth, kHeight)) out.pixels.clear();
    std::filesystem::create_directories("screenshots");
    SaveScreenshot(hge, "screenshots/drawing_paths_" + name + "_" + out.renderer + ".png");
    g_hge = nullptr;
    hge->System_Shutdown();
  }
  hge->Release();
  return out;
}

constexpr int kCell = 50;  // a sprite's size: a missing or wrong one fills much of a cell

struct Difference {
  double offShare = 0;      // share of pixels off by more than the tolerance
  double worstCellShare = 0;  // the same within the worst 50x50 cell of the screen
  int worst = 0;        // the largest amount by which a channel is off
  double mean = 0;      // mean plain difference per channel
};
// A pixel of `b` is off when a channel lies more than `levels` outside the range of that
// channel over the 3x3 pixels around it in `a`: blends may round apart by a few levels, and
// a texel may be sampled up to a pixel away (SDL's software triangles sample the nearest
// texel, GL filters between texels). A missing, misplaced or wrongly blended sprite is off.
Difference Compare(const Screen& a, const Screen& b, int levels) {
  Difference d;
  long off = 0;
  double sum = 0;
  std::vector<int> cells(size_t(kWidth / kCell) * (kHeight / kCell), 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const DWORD pb = b[size_t(y) * kWidth + x];
      int pixelWorst = 0;
      for (int shift : {0, 8, 16}) {
        const int vb = int((pb >> shift) & 0xFF);
        int lo = 255, hi = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(kHeight - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(kWidth - 1, x + 1); ++nx) {
            const int va = int((a[size_t(ny) * kWidth + nx] >> shift) & 0xFF);
            lo = std::min(lo, va);
            hi = std::max(hi, va);
          }
        }
        pixelWorst = std::max(pixelWorst, std::max(lo - vb, vb - hi));
        sum += std::abs(int((a[size_t(y) * kWidth + x] >> shift) & 0xFF) - vb);
      }
      d.worst = std::max(d.worst, pixelWorst);
      if (pixelWorst > levels) {
        off++;
        cells[size_t(y / kCell) * (kWidth / kCell) + size_t(x / kCell)]++;
      }
    }
  }
  d.offShare = double(off) / double(a.size());
  d.worstCellShare = double(*std::max_element(cells.begin(), cells.end())) / (kCell * kCell);
  d.mean = sum / (3.0 * double(a.size()));
  return d;
}

// SDL's software renderer draws `scene`, and our rasteriser and the GL renderer (where there
// is one) must match it. `check`, when given, looks closer at the software screen and the
// other one.
void ExpectSameAsSoftware(
    const std::string& name, const std::function<void(HGE*)>& scene,
    const std::function<void(const Screen&, const Screen&)>& check = nullptr) {
  const Drawn software = DrawOn("dummy", "software", name, scene);
  ASSERT_EQ(software.renderer, "software");
  ASSERT_EQ(software.pixels.size(), size_t(kWidth) * kHeight);
  std::vector<Drawn> others = {DrawOn("offscreen", "", name, scene)};
  EXPECT_EQ(others[0].renderer, "raster") << "headless, our own rasteriser draws";
  Drawn gl = DrawOn("offscreen", "opengl", name, scene);
  if (gl.renderer.rfind("opengl", 0) == 0) others.push_back(gl);
  else std::printf("%s: no GL renderer here\n", name.c_str());
  for (const Drawn& other : others) {
    SCOPED_TRACE(other.renderer);
    ASSERT_EQ(other.pixels.size(), software.pixels.size());
    const Difference d = Compare(software.pixels, other.pixels, 4);
    std::printf("%s on %s: %.2f %% of pixels off (%.1f %% in the worst cell), worst by %d, "
                "mean difference %.2f\n", name.c_str(), other.renderer.c_str(),
                100 * d.offShare, 100 * d.worstCellShare, d.worst, d.mean);
    EXPECT_LE(d.offShare, 0.02) << name;
    EXPECT_LE(d.worstCellShare, 0.2) << name;
    if (check) check(software.pixels, other.pixels);
  }
}

// A 32x32 sprite: a disc with a soft rim over a colour ramp, so that filtering, alpha and
// colour all show; its middle is flat, for comparing blends where sampling cannot differ.
std::string SpritePng() {
  std::vector<DWORD> px(32 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const float r = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
      const float a = std::clamp((15.5f - r) / 4.0f, 0.0f, 1.0f);
      px[size_t(y) * 32 + x] = r < 6 ? ARGB(255, 128, 128, 160)
                                     : ARGB(DWORD(a * 255), DWORD(x * 8), DWORD(y * 8), 160);
    }
  }
  return MakePng(32, 32, px);
}

void Quad(HGE* hge, HTEXTURE tex, float cx, float cy, float half, float angle, DWORD col,
          int blend) {
  hgeQuad q;
  q.tex = tex;
  q.blend = blend;
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  const float c = std::cos(angle), s = std::sin(angle);
  for (int k = 0; k < 4; ++k) {
    const float dx = (us[k] * 2 - 1) * half, dy = (vs[k] * 2 - 1) * half;
    q.v[k].x = cx + dx * c - dy * s;
    q.v[k].y = cy + dx * s + dy * c;
    q.v[k].tx = us[k];
    q.v[k].ty = vs[k];
    q.v[k].col = col;
  }
  hge->Gfx_RenderQuad(&q);
}

struct Sprite {
  const char* what;
  float x, y, half, angle;
  DWORD col;
  int blend;
};
const Sprite kSprites[] = {
    {"plain copy", 70, 80, 16, 0, 0xFFFFFFFF, BLEND_DEFAULT},
    {"scaled up", 200, 90, 40, 0, 0xFFFFFFFF, BLEND_DEFAULT},
    {"half size", 330, 80, 8, 0, 0xFFFFFFFF, BLEND_DEFAULT},
    {"half alpha", 460, 80, 16, 0, 0x80FFFFFF, BLEND_DEFAULT},
    {"rotated", 70, 250, 30, 0.6f, 0xFFFFFFFF, BLEND_DEFAULT},
    {"rotated a lot", 200, 250, 30, 2.2f, 0xFFFFFFFF, BLEND_DEFAULT},
    {"additive", 330, 250, 30, 0, 0xC0FF8040, BLEND_COLORMUL},
    {"additive, rotated", 460, 250, 30, 0.9f, 0xFFFFFFFF, BLEND_COLORMUL},
    {"colour-modulated", 590, 250, 30, 0, 0xFF40A0FF, BLEND_DEFAULT},
    {"colour-modulated, rotated", 720, 250, 30, 0.3f, 0xFF40A0FF, BLEND_DEFAULT},
    {"colour added", 70, 450, 30, 0, 0xFF602000, BLEND_COLORADD | BLEND_ALPHABLEND},
    {"colour added, rotated", 200, 450, 30, 1.2f, 0xA0206080, BLEND_COLORADD | BLEND_ALPHABLEND},
    {"colour added, additive", 330, 450, 30, 0.5f, 0xFF303030, BLEND_COLORADD},
    {"rotated past the edge", 790, 450, 40, 0.5f, 0xFFFFFFFF, BLEND_DEFAULT},
};
constexpr DWORD kGround = 0xFF305070;

// The mean colour of the 5x5 pixels around (x, y).
DWORD MeanAround(const Screen& s, int x, int y) {
  int sum[3] = {0, 0, 0};
  for (int ny = y - 2; ny <= y + 2; ++ny)
    for (int nx = x - 2; nx <= x + 2; ++nx)
      for (int k = 0; k < 3; ++k) sum[k] += int((s[size_t(ny) * kWidth + nx] >> (8 * k)) & 0xFF);
  return ARGB(255, DWORD(sum[2] / 25), DWORD(sum[1] / 25), DWORD(sum[0] / 25));
}

int ChannelDistance(DWORD a, DWORD b) {
  return std::max({std::abs(int(GETR(a)) - int(GETR(b))), std::abs(int(GETG(a)) - int(GETG(b))),
                   std::abs(int(GETB(a)) - int(GETB(b)))});
}

// An opaque ground stretched over the screen and the sprite of the table drawn with each of
// the game's blends, upright, scaled and rotated.
TEST(DrawingPaths, QuadsOfEveryBlend) {
  const auto scene = [](HGE* hge) {
    const std::string sprite = SpritePng();
    const std::string ground = MakePng(8, 8, kGround);
    HTEXTURE tex = hge->Texture_Load(sprite.data(), DWORD(sprite.size()));
    HTEXTURE back = hge->Texture_Load(ground.data(), DWORD(ground.size()));
    ASSERT_NE(tex, 0u);
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(0);
    Quad(hge, back, 400, 300, 400, 0, 0xFFFFFFFF, BLEND_DEFAULT);
    for (const Sprite& s : kSprites) Quad(hge, tex, s.x, s.y, s.half, s.angle, s.col, s.blend);
    hge->Gfx_EndScene();
    hge->Texture_Free(tex);
    hge->Texture_Free(back);
  };
  // The middle of every sprite, where no edge or filter falls, is blended alike on both.
  const auto middles = [](const Screen& software, const Screen& other) {
    for (const Sprite& s : kSprites) {
      const int x = std::min(int(s.x), kWidth - 3), y = int(s.y);
      const DWORD a = MeanAround(software, x, y), b = MeanAround(other, x, y);
      EXPECT_GT(ChannelDistance(a, kGround), 20) << s.what << " is not drawn";
      EXPECT_LE(ChannelDistance(a, b), 4) << s.what << std::hex << ": software " << a
                                          << ", other " << b;
    }
  };
  ExpectSameAsSoftware("quads", scene, middles);
}

// Headless, our own rasteriser draws, says so at start-up, and draws; a GL renderer asked
// for where EGL cannot be loaded (a machine without Mesa) leaves the choice to the engine.
TEST(DrawingPaths, OurRasteriserDrawsHeadless) {
  struct Case {
    const char* videoDriver;
    const char* path;
    const char* egl;  // SDL_VIDEO_EGL_DRIVER, or null to leave it unset
  };
  const char* given = std::getenv("SDL_VIDEO_EGL_DRIVER");
  const std::string before = given ? given : "";
  for (const Case& c : {Case{"dummy", "", nullptr}, Case{"offscreen", "", nullptr},
                        Case{"offscreen", "opengl", "/nonexistent/libEGL.so.1"}}) {
    SCOPED_TRACE(std::string(c.videoDriver) + " " + c.path);
    if (c.egl) setenv("SDL_VIDEO_EGL_DRIVER", c.egl, 1);
    testing::internal::CaptureStderr();
    const Drawn drawn = DrawOn(c.videoDriver, c.path, "fallback", [](HGE* hge) {
      ASSERT_TRUE(hge->Gfx_BeginScene());
      hge->Gfx_Clear(0);
      Quad(hge, 0, 400, 300, 50, 0.5f, 0xFF20C040, BLEND_DEFAULT);
      hge->Gfx_EndScene();
    });
    const std::string log = testing::internal::GetCapturedStderr();
    if (given) setenv("SDL_VIDEO_EGL_DRIVER", before.c_str(), 1);
    else unsetenv("SDL_VIDEO_EGL_DRIVER");
    EXPECT_EQ(drawn.renderer, "raster");
    EXPECT_NE(log.find("Renderer: raster, "), std::string::npos) << log;
    EXPECT_NE(log.find(std::string("(video driver ") + c.videoDriver + ")"), std::string::npos) << log;
    ASSERT_EQ(drawn.pixels.size(), size_t(kWidth) * kHeight);
    EXPECT_EQ(drawn.pixels[300 * kWidth + 400] & 0xFFFFFF, 0x20C040u);
    EXPECT_EQ(drawn.pixels[300 * kWidth + 300] & 0xFFFFFF, 0u);
  }
}

// SDL's renderers stay reachable by name: the software one (the reference) on any driver,
// a GL one where GL can be had, named with what draws it.
TEST(DrawingPaths, SdlRenderersByName) {
  testing::internal::CaptureStderr();
  const Drawn software = DrawOn("dummy", "software", "software", [](HGE*) {});
  const Drawn gl = DrawOn("offscreen", "opengl", "gl", [](HGE*) {});
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(software.renderer, "software");
  EXPECT_NE(log.find("Renderer: software (video driver dummy)"), std::string::npos) << log;
  if (gl.renderer == "raster") GTEST_SKIP() << "no GL here: " << log;
  EXPECT_EQ(gl.renderer, "opengl");
  EXPECT_NE(log.find("Renderer: opengl on "), std::string::npos) << log;
}

// The baked game: its textures and effects loaded as the loading thread loads them.
class BakedGame {
 public:
  explicit BakedGame(HGE* hge) {
    g_resources = new K_ResourceManager(hge);
    LoadLoadingScreenTextures(*g_resources);
    LoadGameTextures(*g_resources);
    LoadParticles();
    if (g_animations.empty()) AddSharedAnimations();
    game = new K_Game();
    g_drawnGame = game;
  }
  ~BakedGame() {
    g_drawnGame = nullptr;
    delete game;
    FreeObjectPools();
    ReleaseParticles();
    delete g_resources;
    g_resources = nullptr;
  }
  K_Game* game;
};

// A level whose opening view (zoom 3 on the launcher) holds no cage: the rasteriser samples
// the nearest texel, and the cage's thin bars magnified three times would differ from the
// filtered software picture along every edge.
const char* kLevel = "source/maps/level6.kelplvl";

TEST(DrawingPaths, LevelPicture) {
  if (!std::filesystem::exists(kLevel)) GTEST_SKIP() << "no baked " << kLevel;
  ExpectSameAsSoftware("level", [](HGE* hge) {
    BakedGame baked(hge);
    baked.game->LoadLevel(kLevel);
    hge->System_RunFrames(2);
  });
}

TEST(DrawingPaths, MidPlay) {
  if (!std::filesystem::exists(kLevel)) GTEST_SKIP() << "no baked " << kLevel;
  ExpectSameAsSoftware("mid_play", [](HGE* hge) {
    BakedGame baked(hge);
    K_Game* game = baked.game;
    game->LoadLevel(kLevel);
    game->BeginPlay();
    for (int i = 0; i < 600 && game->notInPlay; ++i) hge->System_RunFrames(1);
    hge->System_RunFrames(240);
    game->OnMouseMove(300, 0);
    hge->System_RunFrames(10);
    game->OnMouseDown(300, 300, 1);
    ASSERT_GE(game->chain.size(), 6u);
    const K_ChainBird* near = game->chain[game->chain.size() / 2];
    game->SpawnScoreBurst(near->x, near->y + 15, near->GetKind());
    hge->System_RunFrames(20);
  });
}

}  // namespace
