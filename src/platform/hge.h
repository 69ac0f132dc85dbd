// The 2D engine interface the game is written against: window, frame loop, timer, random
// numbers, input, textures, render targets, quads and sound. Implemented on SDL2.
#pragma once

#include <cstdint>

using DWORD = uint32_t;
using HTEXTURE = uint32_t;  // 0 = none
using HTARGET = uint32_t;   // 0 = the screen
using HSTREAM = uint32_t;   // 0 = none
using HCHANNEL = uint32_t;  // 0 = none; otherwise slot index + generation

// Blend-mode bits of a quad.
constexpr int BLEND_COLORMUL = 0;    // texel * vertex colour
constexpr int BLEND_COLORADD = 1;    // texel + vertex colour
constexpr int BLEND_ALPHAADD = 0;    // additive
constexpr int BLEND_ALPHABLEND = 2;  // blended by alpha
constexpr int BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND;

// Key codes are the Windows virtual-key values.
constexpr int HGEK_LBUTTON = 0x01;
constexpr int HGEK_RBUTTON = 0x02;
constexpr int HGEK_MBUTTON = 0x04;
constexpr int HGEK_BACKSPACE = 0x08;
constexpr int HGEK_TAB = 0x09;
constexpr int HGEK_ENTER = 0x0D;
constexpr int HGEK_SHIFT = 0x10;
constexpr int HGEK_CTRL = 0x11;
constexpr int HGEK_ALT = 0x12;
constexpr int HGEK_PAUSE = 0x13;
constexpr int HGEK_ESCAPE = 0x1B;
constexpr int HGEK_SPACE = 0x20;
constexpr int HGEK_PGUP = 0x21;
constexpr int HGEK_PGDN = 0x22;
constexpr int HGEK_END = 0x23;
constexpr int HGEK_HOME = 0x24;
constexpr int HGEK_LEFT = 0x25;
constexpr int HGEK_UP = 0x26;
constexpr int HGEK_RIGHT = 0x27;
constexpr int HGEK_DOWN = 0x28;
constexpr int HGEK_INSERT = 0x2D;
constexpr int HGEK_DELETE = 0x2E;
constexpr int HGEK_0 = 0x30;  // digits 0x30..0x39
constexpr int HGEK_A = 0x41;  // letters 0x41..0x5A
constexpr int HGEK_NUMPAD0 = 0x60;  // keypad digits 0x60..0x69
constexpr int HGEK_F1 = 0x70;  // F1..F12 = 0x70..0x7B

constexpr int INPUT_KEYDOWN = 1;
constexpr int INPUT_KEYUP = 2;

struct hgeInputEvent {
  int type = 0;  // INPUT_KEYDOWN or INPUT_KEYUP
  int key = 0;   // virtual-key code
  int chr = 0;   // character in 8-bit Latin-1, 0 when the key has none
};

struct hgeVertex {
  float x = 0, y = 0, z = 0;
  DWORD col = 0xFFFFFFFF;  // 0xAARRGGBB
  float tx = 0, ty = 0;
};

struct hgeQuad {
  hgeVertex v[4];  // clockwise from the top-left
  HTEXTURE tex = 0;
  int blend = BLEND_DEFAULT;
};

using hgeCallback = bool (*)();

// The format texture data is decoded as: named by the caller, never guessed from the bytes.
enum hgeImageFormat {
  HGEIMAGE_PNG,
  HGEIMAGE_JPEG,
};

enum hgeBoolState {
  HGE_WINDOWED,
  HGE_ZBUFFER,
  HGE_TEXTUREFILTER,
  HGE_USESOUND,
  HGE_HIDEMOUSE,
  HGE_SHOWSPLASH,
};
enum hgeFuncState {
  HGE_FRAMEFUNC,
  HGE_RENDERFUNC,
  HGE_FOCUSLOSTFUNC,
  HGE_FOCUSGAINFUNC,
};
enum hgeIntState {
  HGE_SCREENWIDTH,
  HGE_SCREENHEIGHT,
  HGE_FPS,   // 0 = unlimited (the loop still paces itself to a steady 60)
  HGE_ICON,  // resource number of the window icon
};
enum hgeStringState {
  HGE_TITLE,
  HGE_ICONFILE,  // path of a PNG used as the window icon, if present
};

class HGE {
 public:
  // --- system ---
  void System_SetState(hgeBoolState state, bool value);
  void System_SetState(hgeFuncState state, hgeCallback value);
  void System_SetState(hgeIntState state, int value);
  void System_SetState(hgeStringState state, const char* value);
  bool System_GetState(hgeBoolState state);
  int System_GetState(hgeIntState state);
  bool System_Initiate();
  // Runs the frame loop until the quit message (or until the frame function returns true).
  bool System_Start();
  void System_Shutdown();
  // The quit message: ends System_Start after the current frame. Safe from any thread.
  void System_PostQuit();
  void Release();
  // True on the thread that initiated the engine (the one that may draw).
  bool System_IsMainThread();
  // Whether the window holds the input focus: true from the start until a focus loss, and
  // again after the focus comes back.
  bool System_HasFocus();

  // --- random numbers (any thread) ---
  void Random_Seed(int seed = 0);
  int Random_Int(int min, int max);
  float Random_Float(float min, float max);

  // --- timer ---
  float Timer_GetTime();
  float Timer_GetDelta();
  int Timer_GetFPS();
  // Blocks a worker thread until the engine's clock has moved on by `seconds`: real time in a
  // paced run, frames times the fixed delta in a headless one, which thus never sleeps out a
  // wait. Ends early once the quit message came or the engine is down. On the main thread,
  // which runs the clock, it sleeps in real time instead (nothing in a fixed-delta run).
  void Timer_Wait(float seconds);

  // --- input ---
  bool Input_GetEvent(hgeInputEvent* event);
  void Input_GetMousePos(float* x, float* y);
  void Input_SetMousePos(float x, float y);
  bool Input_GetKeyState(int key);

  // --- textures (load and size from any thread) ---
  // A file is decoded by its name: ".jpg" and ".jpeg" as JPEG, anything else as PNG.
  HTEXTURE Texture_Load(const char* path, DWORD size = 0, bool mipmap = false);
  HTEXTURE Texture_Load(const void* data, DWORD size, bool mipmap = false,
                        hgeImageFormat format = HGEIMAGE_PNG);
  void Texture_Free(HTEXTURE tex);
  int Texture_GetWidth(HTEXTURE tex, bool original = false);
  int Texture_GetHeight(HTEXTURE tex, bool original = false);

  // --- render targets ---
  HTARGET Target_Create(int width, int height, bool zbuffer);
  void Target_Free(HTARGET target);
  HTEXTURE Target_GetTexture(HTARGET target);

  // --- drawing ---
  bool Gfx_BeginScene(HTARGET target = 0);
  void Gfx_EndScene();
  // Whether a scene is open: outside one nothing is drawn.
  bool Gfx_InScene() const;
  void Gfx_Clear(DWORD color);
  void Gfx_RenderQuad(const hgeQuad* quad);

  // --- sound ---
  HSTREAM Stream_Load(const char* path, DWORD size = 0);
  void Stream_Free(HSTREAM stream);
  HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100);
  void Channel_SetVolume(HCHANNEL channel, int volume);
  void Channel_Stop(HCHANNEL channel);
  bool Channel_IsPlaying(HCHANNEL channel);

  // --- headless test harness ---
  // A fixed frame delta in seconds (0 = real time, paced to 60 frames per second).
  void System_SetFixedDelta(float seconds);
  // Runs at most `frames` frames of the loop and returns; false once the quit message came.
  bool System_RunFrames(int frames);
  void Input_InjectKey(int type, int key, int chr);
  void Input_InjectMouseMove(float x, float y);
  void Input_InjectMouseButton(int key, bool down);
  // The colour 0xAARRGGBB at (x, y) of the screen (target 0) or of a render target, as last
  // drawn. Call between frames.
  DWORD Gfx_ReadPixel(HTARGET target, int x, int y);
  // Whole-screen read-back as rows of 0xAARRGGBB; false when nothing was drawn yet.
  bool Gfx_ReadScreen(DWORD* pixels, int width, int height);

  struct Impl;
  Impl* impl = nullptr;

 private:
  friend HGE* hgeCreate(int version);
  HGE() = default;
  ~HGE() = default;
  int refs_ = 0;
};

// Returns the one engine interface (counted); 0x180 is the version the game asks for.
HGE* hgeCreate(int version);

constexpr int HGE_VERSION = 0x180;

// Colour helpers.
constexpr DWORD ARGB(DWORD a, DWORD r, DWORD g, DWORD b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr DWORD GETA(DWORD c) { return c >> 24; }
constexpr DWORD GETR(DWORD c) { return (c >> 16) & 0xFF; }
constexpr DWORD GETG(DWORD c) { return (c >> 8) & 0xFF; }
constexpr DWORD GETB(DWORD c) { return c & 0xFF; }
constexpr DWORD SETA(DWORD c, DWORD a) { return (c & 0x00FFFFFF) | (a << 24); }
