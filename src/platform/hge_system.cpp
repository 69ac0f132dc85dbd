// Engine lifetime, system states, the frame loop, the timer and random numbers.
#include <SDL_image.h>
#include <malloc.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/hge_file.h"
#include "platform/hge_image.h"
#include "platform/hge_impl.h"

namespace {

// Created by the first hgeCreate and deleted by the last Release. Both hold g_engineMutex, which
// is a global and not a member because Release still has to unlock it after the object is gone.
HGE* g_engine = nullptr;  // the one interface behind hgeCreate
std::mutex g_engineMutex;
std::atomic<bool> g_signalQuit{false};

// Only stores to an atomic, since a signal handler may do little else; RunOneFrame and Timer_Wait
// poll the flag.
void OnTerminateSignal(int) { g_signalQuit.store(true); }

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kMaxDelta = 0.1f;  // a long stall must not make the game jump

}  // namespace

HGE* hgeCreate(int /*version*/) {
  std::lock_guard<std::mutex> lock(g_engineMutex);
  if (!g_engine) {
    g_engine = new HGE();
    g_engine->impl = new HGE::Impl();
  }
  g_engine->refs_++;
  return g_engine;
}

// Each hgeCreate must be matched by one Release. The last one clears g_engine, so that a later
// hgeCreate builds a new engine instead of handing out the deleted one.
void HGE::Release() {
  std::lock_guard<std::mutex> lock(g_engineMutex);
  if (--refs_ > 0) return;
  delete impl;
  g_engine = nullptr;
  delete this;
}

void HGE::System_SetState(hgeBoolState state, bool value) {
  switch (state) {
    case HGE_WINDOWED:
      impl->windowed = value;
      // Before System_Initiate there is no window and the value is only remembered; it then
      // decides the flags the window is created with.
      if (impl->window)
        SDL_SetWindowFullscreen(impl->window, value ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    case HGE_ZBUFFER: impl->zbuffer = value; break;
    // Where SDL's renderer draws, TextureForDrawing reads this once, when it makes a texture, so a
    // later change leaves existing textures as they are.
    case HGE_TEXTUREFILTER: impl->textureFilter = value; break;
    case HGE_USESOUND: impl->useSound = value; break;
    case HGE_HIDEMOUSE:
      impl->hideMouse = value;
      if (impl->initiated) SDL_ShowCursor(value ? SDL_DISABLE : SDL_ENABLE);
      break;
    case HGE_SHOWSPLASH: impl->showSplash = value; break;
  }
}

void HGE::System_SetState(hgeFuncState state, hgeCallback value) {
  switch (state) {
    case HGE_FRAMEFUNC: impl->frameFunc = value; break;
    case HGE_RENDERFUNC: impl->renderFunc = value; break;
    case HGE_FOCUSLOSTFUNC: impl->focusLostFunc = value; break;
    case HGE_FOCUSGAINFUNC: impl->focusGainFunc = value; break;
  }
}

void HGE::System_SetState(hgeIntState state, int value) {
  switch (state) {
    // The size is fixed once the engine has started, because the window, the renderer's logical
    // size and the rasteriser's frame are all made from it.
    case HGE_SCREENWIDTH: if (!impl->initiated) impl->screenWidth = value; break;
    case HGE_SCREENHEIGHT: if (!impl->initiated) impl->screenHeight = value; break;
    case HGE_FPS: impl->fps = value; break;
    case HGE_ICON: impl->icon = value; break;
  }
}

void HGE::System_SetState(hgeStringState state, const char* value) {
  switch (state) {
    case HGE_TITLE:
      impl->title = value ? value : "";
      if (impl->window) SDL_SetWindowTitle(impl->window, impl->title.c_str());
      break;
    case HGE_ICONFILE: impl->iconFile = value ? value : ""; break;
  }
}

bool HGE::System_GetState(hgeBoolState state) {
  switch (state) {
    case HGE_WINDOWED: return impl->windowed;
    case HGE_ZBUFFER: return impl->zbuffer;
    case HGE_TEXTUREFILTER: return impl->textureFilter;
    case HGE_USESOUND: return impl->useSound;
    case HGE_HIDEMOUSE: return impl->hideMouse;
    case HGE_SHOWSPLASH: return impl->showSplash;
  }
  return false;
}

int HGE::System_GetState(hgeIntState state) {
  switch (state) {
    case HGE_SCREENWIDTH: return impl->screenWidth;
    case HGE_SCREENHEIGHT: return impl->screenHeight;
    case HGE_FPS: return impl->fps;
    case HGE_ICON: return impl->icon;
  }
  return 0;
}

// Calling it again while initiated changes nothing and returns true. If SDL, the window or the
// renderer fails, initiated stays false; a missing icon or sound device does not stop the start.
bool HGE::System_Initiate() {
  Impl& d = *impl;
  if (d.initiated) return true;
  // Whichever thread initiates becomes the main thread, the one that touches the renderer;
  // Texture_Free called from another thread leaves its textures for UploadPending.
  d.mainThread = std::this_thread::get_id();
  // Decoded images (megabytes each, freed once the renderer has them) and decoded sounds get
  // their own mappings, so that freeing them gives the memory back; otherwise the allocator
  // raises this bound after the first such free and keeps the freed pixels in its heaps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Must come before SDL_Init, or SDL would install its own handlers for SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!d.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d.window = SDL_CreateWindow(d.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              d.screenWidth, d.screenHeight, flags);
  if (!d.window) {
    std::fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
    SDL_Quit();
    return false;
  }
  if (!d.iconFile.empty()) {
    std::vector<char> bytes;
    if (ReadRegularFile(d.iconFile.c_str(), &bytes)) {
      if (SDL_Surface* icon = DecodeImage(bytes.data(), bytes.size(), ImageFormatOfPath(d.iconFile.c_str()))) {
        SDL_SetWindowIcon(d.window, icon);
        SDL_FreeSurface(icon);
      }
    }
  }
  if (!d.CreateRenderer()) {
    SDL_DestroyWindow(d.window);
    d.window = nullptr;
    SDL_Quit();
    return false;
  }
  // Null when our rasteriser shows its frames on the window's surface without an SDL renderer.
  if (d.renderer) {
    SDL_RenderSetLogicalSize(d.renderer, d.screenWidth, d.screenHeight);
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  }
  SDL_ShowCursor(d.hideMouse ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();
  if (d.useSound) d.OpenAudio();

  std::signal(SIGINT, OnTerminateSignal);
  std::signal(SIGTERM, OnTerminateSignal);
  d.initiated = true;
  return true;
}

// The order matters: textures go while their renderer still exists, since SDL destroys a
// renderer's textures with it and the entries would be left with dangling pointers, and the
// renderer goes before its window.
void HGE::System_Shutdown() {
  Impl& d = *impl;
  if (!d.initiated) return;
  d.CloseAudio();
  d.DestroyAllTextures();
  d.DestroyRenderer();
  SDL_DestroyWindow(d.window);
  d.window = nullptr;
  IMG_Quit();
  SDL_Quit();
  d.initiated = false;
}

// Does not interrupt a running frame callback; RunOneFrame sees the flag at its next check.
void HGE::System_PostQuit() {
  impl->quit.store(true);
  impl->clockMoved.notify_all();  // a worker waiting on the clock lets go
}

bool HGE::System_IsMainThread() { return impl->OnMainThread(); }

bool HGE::System_HasFocus() { return impl->focused; }

bool HGE::System_Start() {
  if (!impl->initiated || !impl->frameFunc) return false;
  while (impl->RunOneFrame()) {
  }
  return true;
}

bool HGE::System_RunFrames(int frames) {
  if (!impl->initiated) return false;
  for (int i = 0; i < frames; ++i)
    if (!impl->RunOneFrame()) return false;
  return true;
}

// Zero, a negative number or NaN brings back the measured clock. A positive step also turns off
// the sleeping in PaceFrame and in the main thread's Timer_Wait.
void HGE::System_SetFixedDelta(float seconds) { impl->fixedDelta = seconds > 0 ? seconds : 0; }

void HGE::Impl::AdvanceTimer() {
  uint64_t now = SDL_GetPerformanceCounter();
  // The first frame has no earlier counter to measure from, so its delta is 0 unless a fixed step
  // is set.
  if (!loopStarted) {
    loopStarted = true;
    lastCounter = now;
    delta = fixedDelta > 0 ? fixedDelta : 0.0f;
  } else if (fixedDelta > 0) {
    delta = fixedDelta;
  } else {
    float elapsed = float(double(now - lastCounter) / double(SDL_GetPerformanceFrequency()));
    // A stall of 0.25 s advances the game by 0.1 s; the other 0.15 s is dropped, not caught up
    // later.
    delta = elapsed < kMaxDelta ? elapsed : kMaxDelta;
  }
  lastCounter = now;
  time.store(time.load() + delta);
  {
    // Waiting workers compare clock under this mutex, so it is changed under it too, before they
    // are woken.
    std::lock_guard<std::mutex> hold(clockMutex);
    clock += delta;
  }
  clockMoved.notify_all();
  framesThisSecond++;
  secondAccumulator += delta;
  if (secondAccumulator >= 1.0f) {
    measuredFps = framesThisSecond;
    framesThisSecond = 0;
    // Carries the excess over: 1.02 leaves 0.02 towards the next second. Seconds here are game
    // time, so with a fixed step measuredFps does not show real speed.
    secondAccumulator -= 1.0f;
  }
}

void HGE::Impl::PaceFrame() {
  if (fixedDelta > 0) return;  // headless runs go as fast as they can
  // The game steps some animations once per frame, so the loop holds a steady 60 per second.
  double spent = double(SDL_GetPerformanceCounter() - lastCounter) /
                 double(SDL_GetPerformanceFrequency());
  // lastCounter was set by AdvanceTimer, so spent covers the uploads and both callbacks. After 10
  // ms of work about 6.67 ms are left, which the cast cuts to a delay of 6 ms.
  double left = kFrameSeconds - spent;
  if (left > 0.0005) SDL_Delay(Uint32(left * 1000.0));
}

// Returns false when the loop should end. UploadPending runs before the callbacks, so textures
// loaded by workers are ready for them to draw.
bool HGE::Impl::RunOneFrame() {
  if (g_signalQuit.load()) quit.store(true);
  if (quit.load()) return false;
  PumpEvents();
  if (quit.load()) return false;
  AdvanceTimer();
  UploadPending();
  // A true result from the frame function ends the loop without rendering that frame, and without
  // setting quit.
  if (frameFunc && frameFunc()) return false;
  if (renderFunc) renderFunc();
  PaceFrame();
  return !quit.load() && !g_signalQuit.load();
}

float HGE::Timer_GetTime() { return impl->time.load(); }
float HGE::Timer_GetDelta() { return impl->delta; }
int HGE::Timer_GetFPS() { return impl->measuredFps; }

void HGE::Timer_Wait(float seconds) {
  // Written this way round so that NaN returns as well.
  if (!(seconds > 0)) return;
  Impl& d = *impl;
  // The main thread itself advances the clock, so waiting on it here would never end; it sleeps in
  // real time instead, or not at all under a fixed step.
  if (d.OnMainThread()) {
    if (d.fixedDelta <= 0) SDL_Delay(Uint32(seconds * 1000.0f));
    return;
  }
  if (!d.initiated) return;  // no loop runs the clock
  std::unique_lock<std::mutex> hold(d.clockMutex);
  // Workers wait in game time: with a fixed step of 0.25, a wait of 1 second ends after four
  // frames, however fast those run. The wait releases clockMutex, which AdvanceTimer needs to move
  // the clock.
  const double until = d.clock + seconds;
  // Woken each frame; the timeout only lets it see a terminating signal it was not told of.
  while (d.clock < until && !d.quit.load() && !g_signalQuit.load())
    d.clockMoved.wait_for(hold, std::chrono::milliseconds(50));
}

void HGE::Random_Seed(int seed) {
  std::lock_guard<std::mutex> lock(impl->randomMutex);
  // Seed 0 asks for a seed taken from the running time; any other value gives a repeatable
  // sequence.
  impl->random.seed(seed ? uint32_t(seed) : uint32_t(SDL_GetTicks() ^ 0x5EED));
}

// Both bounds can be drawn, in either order: (6, 1) gives 1 to 6. The distribution itself requires
// min <= max, hence the swap.
int HGE::Random_Int(int min, int max) {
  if (min > max) std::swap(min, max);
  std::lock_guard<std::mutex> lock(impl->randomMutex);
  return std::uniform_int_distribution<int>(min, max)(impl->random);
}

float HGE::Random_Float(float min, float max) {
  std::lock_guard<std::mutex> lock(impl->randomMutex);
  float unit = float(impl->random() >> 8) * (1.0f / 16777215.0f);  // 0..1, both included
  // Reversed bounds need no swap here: min 3, max 1 and unit 0.5 give 2.
  return min + unit * (max - min);
}
