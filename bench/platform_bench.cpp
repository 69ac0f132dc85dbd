// What the engine layer costs a frame: textured alpha-blended quads and an empty frame,
// on the headless software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/hge.h"
#include "support/test_env.h"

namespace {

// Each timed pass is one whole scene of 1,000 quads, which is why quads/s multiplies the
// iterations by perScene.
void BM_TexturedAlphaQuads(benchmark::State& state) {
  HGE* hge = StartHeadlessEngine(false);
  std::string png = MakePng(64, 64, 0x80FF8040);
  HTEXTURE tex = hge->Texture_Load(png.data(), DWORD(png.size()));
  const int perScene = 1000;
  for (auto _ : state) {
    hge->Gfx_BeginScene();
    for (int i = 0; i < perScene; ++i) {
      hgeQuad q;
      q.tex = tex;
      q.blend = BLEND_DEFAULT;
      // The two strides scatter the 64-pixel squares, and the remainders keep corners from passing
      // x = 799 or y = 599. For i = 20, x is 740 % 736 = 4 and y is 1060 % 536 = 524.
      float x = float((i * 37) % 736), y = float((i * 53) % 536);
      // Corners run top left, top right, bottom right, bottom left, and us and vs follow the same
      // order, so the texture is not twisted.
      float xs[4] = {x, x + 64, x + 64, x}, ys[4] = {y, y, y + 64, y + 64};
      float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
      for (int k = 0; k < 4; ++k) {
        q.v[k].x = xs[k];
        q.v[k].y = ys[k];
        q.v[k].tx = us[k];
        q.v[k].ty = vs[k];
        q.v[k].col = 0xFFFFFFFF;
      }
      hge->Gfx_RenderQuad(&q);
    }
    hge->Gfx_EndScene();
  }
  state.counters["quads/s"] =
      benchmark::Counter(double(state.iterations()) * perScene, benchmark::Counter::kIsRate);
  hge->Texture_Free(tex);
  StopHeadlessEngine(hge);
}
BENCHMARK(BM_TexturedAlphaQuads)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
  HGE* hge = StartHeadlessEngine(false);  // its frame only clears the screen
  for (auto _ : state) hge->System_RunFrames(1);
  StopHeadlessEngine(hge);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
