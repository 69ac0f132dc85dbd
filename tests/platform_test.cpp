// The engine layer: blending, render targets, texture loading, fonts, input and sound.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/hge.h"
#include "platform/hge_font.h"
#include "platform/hge_impl.h"
#include "platform/hge_sprite.h"
#include "support/test_env.h"
#include "support/wav_fixture.h"

namespace {

using PlatformTest = HeadlessEngine;

// Corners run clockwise from the top left and the texture coordinates span 0 to 1, so the whole
// texture is stretched over the w by h rectangle. All four corners share one packed ARGB colour.
// The tests pass 0 as the texture for a plain coloured quad.
hgeQuad MakeQuad(float x, float y, float w, float h, HTEXTURE tex, DWORD col, int blend) {
  hgeQuad q;
  q.tex = tex;
  q.blend = blend;
  float xs[4] = {x, x + w, x + w, x};
  float ys[4] = {y, y, y + h, y + h};
  float us[4] = {0, 1, 1, 0};
  float vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q.v[i].x = xs[i];
    q.v[i].y = ys[i];
    q.v[i].col = col;
    q.v[i].tx = us[i];
    q.v[i].ty = vs[i];
  }
  return q;
}

// Compares red, green and blue but not alpha. The default tolerance of 3 leaves room for rounding
// in blending and filtering; callers pass 0 where a pixel must hold exactly the colour it was
// cleared to or filled with.
void ExpectColour(DWORD actual, int r, int g, int b, int tolerance = 3) {
  EXPECT_NEAR(int(GETR(actual)), r, tolerance) << std::hex << actual;
  EXPECT_NEAR(int(GETG(actual)), g, tolerance) << std::hex << actual;
  EXPECT_NEAR(int(GETB(actual)), b, tolerance) << std::hex << actual;
}

}  // namespace

TEST_F(PlatformTest, BlendModesGiveTheEngineResults) {
  // Texel (100,50,20) opaque, vertex colour (50,100,200) at alpha 128, over grey 40.
  std::string png = MakePng(4, 4, 0xFF643214);
  HTEXTURE tex = hge->Texture_Load(png.data(), DWORD(png.size()));
  ASSERT_NE(tex, 0u);
  // Worked for red in the first row, with a = 128/255 = 0.502: T*V is 100*50/255 = 19.6, times a
  // is 9.8, plus 40*(1-a) = 19.9, which makes 29.7, so 30. In the third row T+V is 150, times a is
  // 75.3, plus 19.9 gives 95.
  struct Case { int blend; int r, g, b; } cases[] = {
      {BLEND_COLORMUL | BLEND_ALPHABLEND, 30, 30, 28},   // dst*(1-a) + T*V*a
      {BLEND_COLORMUL | BLEND_ALPHAADD, 50, 50, 48},     // dst + T*V*a
      {BLEND_COLORADD | BLEND_ALPHABLEND, 95, 95, 130},  // dst*(1-a) + (T+V)*a
      {BLEND_COLORADD | BLEND_ALPHAADD, 115, 115, 150},  // dst + (T+V)*a
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(0xFF282828);
    // 0x803264C8 is alpha 128 and colour (50,100,200). The texture has one colour throughout, so
    // stretching 4 texels over 64 pixels cannot disturb the result read at (130,130).
    hgeQuad q = MakeQuad(100, 100, 64, 64, tex, 0x803264C8, c.blend);
    hge->Gfx_RenderQuad(&q);
    hge->Gfx_EndScene();
    ExpectColour(hge->Gfx_ReadPixel(0, 130, 130), c.r, c.g, c.b);
    // A point outside the quad must keep the clear colour 0x28 = 40 exactly, which shows that the
    // blend touched just the quad's own area.
    ExpectColour(hge->Gfx_ReadPixel(0, 50, 50), 40, 40, 40, 0);
  }
  hge->Texture_Free(tex);
}

// A texture has one copy of its pixels: once SDL's renderer has a texture the decoded copy is
// gone (the white silhouette of a colour-add quad is then made from the renderer's pixels, in
// whatever scene asks for it); our rasteriser keeps the decoded pixels and no SDL texture.
TEST_F(PlatformTest, ATextureKeepsOneCopyAndColourAddWorksInEveryScene) {
  std::string png = MakePng(4, 4, 0x80643214);  // half-transparent texel (100,50,20)
  HTARGET target = hge->Target_Create(200, 200, false);
  ASSERT_NE(target, 0u);
  const DWORD vertex = 0x803264C8;
  for (HTARGET scene : {HTARGET(0), target}) {
    SCOPED_TRACE(scene);
    HTEXTURE tex = hge->Texture_Load(png.data(), DWORD(png.size()));
    ASSERT_TRUE(hge->Gfx_BeginScene(scene));
    hgeQuad plain = MakeQuad(0, 0, 64, 64, tex, 0xFFFFFFFF, BLEND_DEFAULT);
    hge->Gfx_RenderQuad(&plain);
    if (hge->impl->raster) {  // our rasteriser draws from the decoded pixels themselves
      EXPECT_NE(hge->impl->textures[tex].pixels, nullptr);
      EXPECT_EQ(hge->impl->textures[tex].texture, nullptr);
    } else {
      EXPECT_EQ(hge->impl->textures[tex].pixels, nullptr);
      EXPECT_NE(hge->impl->textures[tex].texture, nullptr);
    }
    hge->Gfx_Clear(0xFF282828);
    hgeQuad add = MakeQuad(100, 100, 64, 64, tex, vertex, BLEND_COLORADD | BLEND_ALPHABLEND);
    hge->Gfx_RenderQuad(&add);  // the silhouette is made here, inside the scene
    hgeQuad red = MakeQuad(10, 10, 20, 20, 0, 0xFFFF0000, BLEND_DEFAULT);
    hge->Gfx_RenderQuad(&red);  // and the scene draws on where it was
    hge->Gfx_EndScene();
    // dst*(1-a) + (T+V)*a with a = texel alpha 0.5 times vertex alpha 0.5.
    ExpectColour(hge->Gfx_ReadPixel(scene, 130, 130), 68, 68, 85);
    ExpectColour(hge->Gfx_ReadPixel(scene, 20, 20), 255, 0, 0);
    ExpectColour(hge->Gfx_ReadPixel(scene, 50, 50), 40, 40, 40, 0);
    hge->Texture_Free(tex);
  }
  hge->Target_Free(target);
}

// The first scene leaves a known black screen. The quads then come after its Gfx_EndScene with no
// new scene begun, and the pixel is read back with nothing drawn in between.
TEST_F(PlatformTest, QuadOutsideASceneDrawsNothing) {
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  hge->Gfx_EndScene();
  // Opaque red over the full 800 by 600, so even one quad getting through would show at the
  // centre.
  hgeQuad red = MakeQuad(0, 0, 800, 600, 0, 0xFFFF0000, BLEND_DEFAULT);
  for (int i = 0; i < 100; ++i) hge->Gfx_RenderQuad(&red);  // never queued
  ExpectColour(hge->Gfx_ReadPixel(0, 400, 300), 0, 0, 0, 0);
}

TEST_F(PlatformTest, RenderTargetDrawsIntoItsTextureAndBackToTheScreen) {
  HTARGET target = hge->Target_Create(800, 600, false);
  ASSERT_NE(target, 0u);
  HTEXTURE tex = hge->Target_GetTexture(target);
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(hge->Texture_GetWidth(tex), 800);

  // Passing the target sends the clear and the quads to its texture instead of the screen. The
  // scene has to end before that texture can serve as the source for the next one.
  ASSERT_TRUE(hge->Gfx_BeginScene(target));
  hge->Gfx_Clear(0xFF0000FF);
  hgeQuad red = MakeQuad(200, 100, 100, 100, 0, 0xFFFF0000, BLEND_DEFAULT);
  hge->Gfx_RenderQuad(&red);
  hge->Gfx_EndScene();
  // Here the tolerance is 0: opaque, untextured and unscaled drawing has nothing to round.
  ExpectColour(hge->Gfx_ReadPixel(target, 250, 150), 255, 0, 0, 0);
  ExpectColour(hge->Gfx_ReadPixel(target, 10, 10), 0, 0, 255, 0);

  // The target's texture drawn at half size onto the screen.
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  // The 800 by 600 texture goes onto 400 by 300, so each target point lands at half its
  // coordinates: the red square at 200..300 by 100..200 shows at 100..150 by 50..100. It lies off
  // centre, so a picture flipped either way would put blue at (125,75) and fail.
  hgeQuad whole = MakeQuad(0, 0, 400, 300, tex, 0xFFFFFFFF, BLEND_DEFAULT);
  hge->Gfx_RenderQuad(&whole);
  hge->Gfx_EndScene();
  ExpectColour(hge->Gfx_ReadPixel(0, 125, 75), 255, 0, 0);
  ExpectColour(hge->Gfx_ReadPixel(0, 20, 20), 0, 0, 255);
  ExpectColour(hge->Gfx_ReadPixel(0, 600, 400), 0, 0, 0, 0);
  // The texture was obtained from the target and is not freed separately.
  hge->Target_Free(target);
}

TEST_F(PlatformTest, TextureLoadsPngAndJpegFromMemoryAndRefusesGarbage) {
  std::string png = MakePng(20, 10, 0xFF00FF00);
  std::string jpeg = MakeJpeg(16, 8, 0xFFFF0000);
  HTEXTURE a = hge->Texture_Load(png.data(), DWORD(png.size()));
  HTEXTURE b = hge->Texture_Load(jpeg.data(), DWORD(jpeg.size()), false, HGEIMAGE_JPEG);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(hge->Texture_GetWidth(a), 20);
  EXPECT_EQ(hge->Texture_GetHeight(a), 10);
  EXPECT_EQ(hge->Texture_GetWidth(b), 16);
  EXPECT_EQ(hge->Texture_GetHeight(b), 8);
  std::string garbage = "this is not an image at all";
  EXPECT_EQ(hge->Texture_Load(garbage.data(), DWORD(garbage.size())), 0u);
  EXPECT_EQ(hge->Texture_Load("/nonexistent/file.png"), 0u);
  EXPECT_EQ(hge->Texture_GetWidth(0), 0);

  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  hgeQuad qa = MakeQuad(0, 0, 50, 50, a, 0xFFFFFFFF, BLEND_DEFAULT);
  hgeQuad qb = MakeQuad(100, 0, 50, 50, b, 0xFFFFFFFF, BLEND_DEFAULT);
  hge->Gfx_RenderQuad(&qa);
  hge->Gfx_RenderQuad(&qb);
  hge->Gfx_EndScene();
  ExpectColour(hge->Gfx_ReadPixel(0, 25, 25), 0, 255, 0);
  ExpectColour(hge->Gfx_ReadPixel(0, 125, 25), 255, 0, 0, 8);
}

TEST_F(PlatformTest, FontMeasuresAndDrawsInEachAlignment) {
  std::filesystem::path dir = MakeTempDir("font");
  WriteFile(dir / "page.png", MakePng(32, 32, 0xFFFFFFFF));
  // A Char line gives the glyph, its x, y, width and height on the page, then the space before and
  // after it. The glyph is either quoted or a hexadecimal code: 42 is "B".
  WriteFile(dir / "test.fnt",
            "[HGEFONT]\n\nBitmap=page.png\n\nChar=\"A\",0,0,10,20,1,2\nChar=42,10,0,8,20,0,0\n"
            "Char=\" \",0,20,4,20,0,0\n");
  hgeFont font((dir / "test.fnt").c_str());
  ASSERT_TRUE(font.IsLoaded());
  EXPECT_FLOAT_EQ(font.GetHeight(), 20);
  EXPECT_FLOAT_EQ(font.GetStringWidth("AB"), 21);     // (10+1+2) + 8
  EXPECT_FLOAT_EQ(font.GetStringWidth("A\nAB"), 21);  // the widest line
  // With false the measuring stops at the first line break, leaving A alone: 1 + 10 + 2 = 13.
  EXPECT_FLOAT_EQ(font.GetStringWidth("A\nAB", false), 13);
  EXPECT_FLOAT_EQ(font.GetStringWidth("AzB"), 21);  // a missing glyph takes no room
  ASSERT_NE(font.GetSprite('A'), nullptr);
  EXPECT_EQ(font.GetSprite('z'), nullptr);
  EXPECT_FLOAT_EQ(font.GetPreWidth('A'), 1);
  EXPECT_FLOAT_EQ(font.GetPostWidth('A'), 2);
  font.SetScale(2);
  EXPECT_FLOAT_EQ(font.GetStringWidth("AB"), 42);
  // The positions expected below are for unscaled glyphs, so the scale has to go back to 1 first.
  font.SetScale(1);

  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  font.Render(100, 100, HGETEXT_LEFT, "AB");    // A at 101..110, B at 113..120
  font.Render(300, 200, HGETEXT_RIGHT, "AB");   // starts at 279: A at 280..289
  font.Render(500, 300, HGETEXT_CENTER, "AB");  // starts at 490: A at 491..500
  font.Render(500, 400, HGETEXT_CENTER | HGETEXT_MIDDLE, "A");  // 495..504, rows 390..409
  hge->Gfx_EndScene();
  // Probes lie inside the glyph boxes and close outside them. For the left-aligned text (111,110)
  // falls in the gap between A, ending at 110, and B, starting at 113. For the right-aligned text
  // B covers 292..299, so (300,210) must be dark. The threshold of 128 tells lit from dark without
  // asking for exact colours.
  struct Probe { int x, y; bool lit; } probes[] = {
      {100, 110, false}, {105, 110, true}, {111, 110, false}, {116, 110, true}, {121, 110, false},
      {278, 210, false}, {285, 210, true}, {295, 210, true},  {300, 210, false},
      {489, 310, false}, {495, 310, true}, {506, 310, true},  {512, 310, false},
      {500, 388, false}, {500, 395, true}, {500, 412, false}, {493, 395, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(GETR(hge->Gfx_ReadPixel(0, p.x, p.y)) > 128, p.lit);
  }
}

// Texture data is decoded as the format it is named, never as what its bytes look like.
TEST_F(PlatformTest, TextureDataIsDecodedOnlyAsItsNamedFormat) {
  const std::string png = MakePng(4, 4, 0xFF00FF00);
  const std::string jpeg = MakeJpeg(8, 8, 0xFFFF0000);
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
  EXPECT_EQ(hge->Texture_Load(jpeg.data(), DWORD(jpeg.size())), 0u);  // as PNG
  EXPECT_EQ(hge->Texture_Load(png.data(), DWORD(png.size()), false, HGEIMAGE_JPEG), 0u);
  EXPECT_EQ(hge->Texture_Load(svg.data(), DWORD(svg.size())), 0u);
  EXPECT_EQ(hge->Texture_Load("<svg", 4), 0u);
  EXPECT_EQ(hge->Texture_Load(svg.data(), DWORD(svg.size()), false, HGEIMAGE_JPEG), 0u);

  // A header may claim any size: past the longest side nothing is allocated or decoded.
  const std::string wide = MakePng(4097, 1, 0xFF00FF00);
  const std::string widest = MakePng(4096, 1, 0xFF00FF00);
  EXPECT_EQ(hge->Texture_Load(wide.data(), DWORD(wide.size())), 0u);
  const HTEXTURE fits = hge->Texture_Load(widest.data(), DWORD(widest.size()));
  EXPECT_NE(fits, 0u);
  hge->Texture_Free(fits);

  // From a file, the name decides.
  std::filesystem::path dir = MakeTempDir("image-kind");
  WriteFile(dir / "photo.JPG", jpeg);
  WriteFile(dir / "photo.png", jpeg);
  WriteFile(dir / "page.jpeg", png);
  const HTEXTURE photo = hge->Texture_Load((dir / "photo.JPG").c_str());
  EXPECT_NE(photo, 0u);
  hge->Texture_Free(photo);
  EXPECT_EQ(hge->Texture_Load((dir / "photo.png").c_str()), 0u);
  EXPECT_EQ(hge->Texture_Load((dir / "page.jpeg").c_str()), 0u);
  std::filesystem::remove_all(dir);
}

// A folder opens as a stream and throws on its first read: every path the platform reads is
// refused unless it names a regular file.
TEST_F(PlatformTest, PathsThatNameFoldersLoadNothing) {
  std::filesystem::path dir = MakeTempDir("folders");
  std::filesystem::create_directories(dir / "sub");
  std::filesystem::create_directories(dir / "font.fnt");
  WriteFile(dir / "page.png", MakePng(32, 32, 0xFFFFFFFF));
  EXPECT_EQ(hge->Texture_Load(dir.c_str()), 0u);
  EXPECT_EQ(hge->Stream_Load(dir.c_str()), 0u);
  EXPECT_FALSE(hgeFont((dir / "font.fnt").c_str()).IsLoaded());
  const std::string glyph = "\nChar=\"A\",0,0,10,20,1,2\n";
  const struct { const char* what; std::string bitmap; } cases[] = {
      {"dot", "."}, {"sub-folder", "sub"}, {"NUL first", std::string("\0page.png", 9)},
      {"NUL inside", std::string("page.png\0x", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir / "bad.fnt", "[HGEFONT]\nBitmap=" + c.bitmap + glyph);
    hgeFont font((dir / "bad.fnt").c_str());
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(font.GetSprite('A'), nullptr);
  }
  WriteFile(dir / "good.fnt", "[HGEFONT]\nBitmap=page.png" + glyph);
  EXPECT_TRUE(hgeFont((dir / "good.fnt").c_str()).IsLoaded());
  std::filesystem::remove_all(dir);
}

// A failed load still leaves an object that can be asked for widths and told to render; it behaves
// as a font with no glyphs. Render is called here with no scene open.
TEST_F(PlatformTest, MissingFontFileLoadsNothing) {
  hgeFont font("/nonexistent/font.fnt");
  EXPECT_FALSE(font.IsLoaded());
  EXPECT_FLOAT_EQ(font.GetStringWidth("abc"), 0);
  font.Render(0, 0, HGETEXT_LEFT, "abc");  // draws nothing and does not crash
}

TEST_F(PlatformTest, KeyDownAndUpInOneFrameBothStayQueued) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_a;
  // SDL reports the typed character separately from the key. The layer joins the two: four SDL
  // events come out as three, and the key-down of A carries the character. The two UTF-8 bytes C3
  // A9 become the single code 0xE9.
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof text.text.text);  // é
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_a;
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.sym = SDLK_RETURN;
  for (SDL_Event* e : {&down, &text, &up, &enter}) SDL_PushEvent(e);
  ASSERT_TRUE(hge->System_RunFrames(3));  // the queue outlives frames

  hgeInputEvent ev;
  ASSERT_TRUE(hge->Input_GetEvent(&ev));
  EXPECT_EQ(ev.type, INPUT_KEYDOWN);
  EXPECT_EQ(ev.key, HGEK_A);
  EXPECT_EQ(ev.chr, 0xE9);  // Latin-1
  ASSERT_TRUE(hge->Input_GetEvent(&ev));
  EXPECT_EQ(ev.type, INPUT_KEYUP);
  EXPECT_EQ(ev.key, HGEK_A);
  ASSERT_TRUE(hge->Input_GetEvent(&ev));
  EXPECT_EQ(ev.key, HGEK_ENTER);
  // Enter had no text event, so its character 13 has to come from the key itself.
  EXPECT_EQ(ev.chr, 13);
  // Key state follows the last event of each key: Enter was never released, A was.
  EXPECT_TRUE(hge->Input_GetKeyState(HGEK_ENTER));
  EXPECT_FALSE(hge->Input_GetKeyState(HGEK_A));
  EXPECT_FALSE(hge->Input_GetEvent(&ev));
}

// A click quicker than a frame (a touchpad tap) is still seen by a frame that reads the
// button's state: down in the frame of the click, up in the next.
TEST_F(PlatformTest, AClickBetweenTwoFramesIsDownForOneFrame) {
  std::vector<int> seen;
  static std::vector<int>* g_seen = nullptr;
  g_seen = &seen;
  static HGE* g_engine = nullptr;
  g_engine = hge;
  hge->System_SetState(HGE_FRAMEFUNC, +[]() -> bool {
    g_seen->push_back(g_engine->Input_GetKeyState(HGEK_LBUTTON) ? 1 : 0);
    return false;
  });
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  ASSERT_TRUE(hge->System_RunFrames(3));
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 0}));

  // A held button goes up in the frame its release comes.
  seen.clear();
  SDL_PushEvent(&down);
  ASSERT_TRUE(hge->System_RunFrames(2));
  SDL_PushEvent(&up);
  ASSERT_TRUE(hge->System_RunFrames(2));
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 0, 0}));
}

// The expected numbers are Windows virtual key codes. Letters use the upper-case code, so SDLK_a
// (0x61) becomes 0x41, and the keypad's Enter shares 13 with the main one while its digits keep
// codes of their own.
TEST(KeyMapping, SdlKeysBecomeTheGamesKeyCodes) {
  struct Case { SDL_Keycode sdl; int vk; } cases[] = {
      {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_0, 0x30}, {SDLK_9, 0x39},
      {SDLK_a, 0x41},    {SDLK_z, 0x5A},    {SDLK_KP_0, 0x60},   {SDLK_KP_9, 0x69},
      {SDLK_KP_ENTER, 13}, {SDLK_F10, 0x79}, {SDLK_LEFT, 0x25},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.sdl), c.vk) << c.sdl;
}

// No frame runs between injecting and reading, so injected input must take effect at once.
TEST_F(PlatformTest, MouseInjectionAndButtons) {
  hge->Input_InjectMouseMove(123, 456);
  hge->Input_InjectMouseButton(HGEK_RBUTTON, true);
  float x = 0, y = 0;
  hge->Input_GetMousePos(&x, &y);
  EXPECT_FLOAT_EQ(x, 123);
  EXPECT_FLOAT_EQ(y, 456);
  EXPECT_TRUE(hge->Input_GetKeyState(HGEK_RBUTTON));
  EXPECT_FALSE(hge->Input_GetKeyState(HGEK_LBUTTON));
}

TEST_F(PlatformTest, StaleChannelHandleChangesNothing) {
  // Three seconds of sound, so that a channel stops because it was told to and not because the
  // sound ran out.
  std::string wav = MakeWav(3.0f);
  HSTREAM s = hge->Stream_Load(wav.data(), DWORD(wav.size()));
  ASSERT_NE(s, 0u);
  HCHANNEL first = hge->Stream_Play(s, false, 100);
  ASSERT_NE(first, 0u);
  hge->Channel_Stop(first);
  EXPECT_FALSE(hge->Channel_IsPlaying(first));
  HCHANNEL second = hge->Stream_Play(s, true, 50);  // reuses the freed slot
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  // The old handle now refers to a slot that another sound occupies. Handles must tell the two
  // uses apart, or a late stop from the first owner would cut off the second sound.
  hge->Channel_Stop(first);
  hge->Channel_SetVolume(first, 0);
  EXPECT_TRUE(hge->Channel_IsPlaying(second));
  EXPECT_FALSE(hge->Channel_IsPlaying(first));
  hge->Channel_Stop(second);
  EXPECT_FALSE(hge->Channel_IsPlaying(second));
  EXPECT_EQ(hge->Stream_Play(0, false, 100), 0u);
  hge->Channel_Stop(0);  // no channel: nothing happens
  std::string junk = "not a sound";
  EXPECT_EQ(hge->Stream_Load(junk.data(), DWORD(junk.size())), 0u);
  hge->Stream_Free(s);
}

namespace {
// Handed from the worker thread to the frame function on the main thread, hence atomic. Zero means
// that no texture is ready yet.
std::atomic<HTEXTURE> g_workerTexture{0};
std::atomic<int> g_framesDrawn{0};
// A frame function takes no arguments, so it fetches the engine itself and gives it back before
// returning. Until the worker has published a handle it draws plain black frames. Returning false
// keeps the loop going.
bool DrawWorkerTexture() {
  HGE* hge = hgeCreate(HGE_VERSION);
  if (hge->Gfx_BeginScene()) {
    hge->Gfx_Clear(0xFF000000);
    if (HTEXTURE t = g_workerTexture.load()) {
      hgeQuad q = MakeQuad(0, 0, 100, 100, t, 0xFFFFFFFF, BLEND_DEFAULT);
      hge->Gfx_RenderQuad(&q);
    }
    hge->Gfx_EndScene();
  }
  g_framesDrawn++;
  hge->Release();
  return false;
}
}  // namespace

TEST_F(PlatformTest, TextureLoadsOnAWorkerWhileTheLoopRuns) {
  hge->System_SetState(HGE_FRAMEFUNC, &DrawWorkerTexture);
  std::string png = MakePng(64, 64, 0xFF3366CC);
  std::atomic<int> width{0};
  // The lambda captures by reference, so png and width must stay alive until the join below.
  std::thread worker([&] {
    HTEXTURE t = hge->Texture_Load(png.data(), DWORD(png.size()));
    width = hge->Texture_GetWidth(t);  // answered from the decoded size, off the main thread
    // Stored last, after the width: once the main thread sees a handle, the width is set too.
    g_workerTexture = t;
  });
  // Frames keep running while the worker loads. The limit of 2000 turns ends the wait when the
  // load gives 0, and the assertion after the join then reports it.
  for (int i = 0; i < 2000 && !g_workerTexture.load(); ++i) {
    hge->System_RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  ASSERT_NE(g_workerTexture.load(), 0u);
  // The handle may have arrived after the last frame was drawn, so one more frame is needed before
  // the pixel is read.
  hge->System_RunFrames(1);
  EXPECT_EQ(width.load(), 64);
  ExpectColour(hge->Gfx_ReadPixel(0, 50, 50), 0x33, 0x66, 0xCC);
  // Clears the shared handle in the same step, so the frame function cannot pick up a freed
  // texture.
  hge->Texture_Free(g_workerTexture.exchange(0));
}

TEST_F(PlatformTest, SpriteHotSpotFlipAndRotation) {
  std::string png = MakePng(40, 20, 0xFFFFFFFF);
  HTEXTURE tex = hge->Texture_Load(png.data(), DWORD(png.size()));
  hgeSprite sprite(tex, 0, 0, 40, 20);
  // The middle of the 40 by 20 image. RenderEx puts this point at the given position and turns and
  // scales around it.
  sprite.SetHotSpot(20, 10);
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  sprite.RenderEx(200, 200, 0, 1);                         // 180..220 x 190..210
  sprite.RenderEx(400, 200, float(M_PI / 2), 1);           // rotated: 390..410 x 180..220
  sprite.SetColor(0xFFFF0000);
  sprite.RenderEx(600, 200, 0, 2, 1);                      // 560..640 x 190..210, red
  hge->Gfx_EndScene();
  // Each probe tells the right transform from a missing one. Unrotated, the second sprite would
  // cover 380..420 by 190..210, lighting (385,200) and leaving (400,183) dark. Unscaled, the third
  // would start at 580 and miss (565,200).
  EXPECT_GT(GETR(hge->Gfx_ReadPixel(0, 182, 200)), 200u);
  EXPECT_LT(GETR(hge->Gfx_ReadPixel(0, 200, 185)), 50u);
  EXPECT_GT(GETR(hge->Gfx_ReadPixel(0, 400, 183)), 200u);
  EXPECT_LT(GETR(hge->Gfx_ReadPixel(0, 385, 200)), 50u);
  DWORD red = hge->Gfx_ReadPixel(0, 565, 200);
  EXPECT_GT(GETR(red), 200u);
  EXPECT_LT(GETG(red), 50u);
  hge->Texture_Free(tex);
}

TEST(Random, StaysInsideItsBoundsAndRepeatsForASeed) {
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->Random_Seed(42);
  int first[20];
  for (int& v : first) v = hge->Random_Int(3, 7);
  // The same seed must replay the same 20 values.
  hge->Random_Seed(42);
  for (int v : first) EXPECT_EQ(hge->Random_Int(3, 7), v);
  // Both bounds are inclusive. Among 2000 draws from five values, 3 and 7 should each turn up
  // unless the range leaves one out.
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = hge->Random_Int(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 7);
    sawLow |= v == 3;
    sawHigh |= v == 7;
    float f = hge->Random_Float(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  hge->Release();
}

namespace {
int g_framesUntilQuit = 0;
// Counts down before testing, so a start value of 5 posts the quit on the fifth call. It returns
// false even then, which leaves the quit message as what ends the loop.
bool QuitAfterFrames() {
  HGE* hge = hgeCreate(HGE_VERSION);
  if (--g_framesUntilQuit == 0) hge->System_PostQuit();
  hge->Release();
  return false;
}
}  // namespace

TEST_F(PlatformTest, QuitMessageEndsTheLoop) {
  g_framesUntilQuit = 5;
  hge->System_SetState(HGE_FRAMEFUNC, &QuitAfterFrames);
  EXPECT_TRUE(hge->System_Start());
  // Exactly 0 and not below: no further frame was run after the quit was posted.
  EXPECT_EQ(g_framesUntilQuit, 0);
  // Time advances by a fixed 1/60 s a frame, so five frames give 0.0833 s however long they really
  // took.
  EXPECT_NEAR(hge->Timer_GetTime(), 5.0f / 60.0f, 1e-4);
  EXPECT_FLOAT_EQ(hge->Timer_GetDelta(), 1.0f / 60.0f);
}

// A worker's wait follows the engine's clock: at a fixed delta it ends after the frames that
// make its time, however fast they run, and the quit message lets it go at once.
TEST_F(PlatformTest, AWorkersWaitEndsByTheEnginesClockOrAtQuit) {
  std::atomic<bool> started{false};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    started = true;
    hge->Timer_Wait(0.5f);
    done = true;
  });
  while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // into its wait
  const auto start = std::chrono::steady_clock::now();
  const float clockStart = hge->Timer_GetTime();
  int frames = 0;
  bool early = false;
  while (!done && frames < 200) {
    hge->System_RunFrames(1);
    ++frames;
    if (hge->Timer_GetTime() - clockStart < 0.5f - 1e-4f) {
      early = early || done;
      continue;
    }
    // The clock has passed the wait: the worker wakes, however long a busy machine takes to
    // run it, and no further frame is needed for that.
    for (int spin = 0; spin < 5000 && !done; ++spin)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_FALSE(early) << "woke before the engine's clock reached the wait";
  EXPECT_GE(frames, 30);  // half a second at 1/60
  EXPECT_LE(frames, 31);
  // The wait followed the engine's clock: the frames ran far quicker than half a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));

  done = false;
  std::thread waiting([&] {
    hge->Timer_Wait(60.0f);
    done = true;
  });
  hge->System_RunFrames(3);
  EXPECT_FALSE(done);
  hge->System_PostQuit();
  waiting.join();  // would hang for a minute of frames that never come
  EXPECT_TRUE(done);
}
