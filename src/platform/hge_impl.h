// Inner state of the engine interface (SDL2 window, renderer, textures, sound, input).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/hge.h"
#include "platform/hge_ogg_stream.h"
#include "platform/hge_raster_scene.h"

struct TextureEntry {
  // The decoded ARGB image: until SDL's renderer has made its texture, or for good where our
  // own rasteriser draws (render targets too).
  SDL_Surface* pixels = nullptr;
  bool opaque = false;  // every texel opaque

  SDL_Texture* texture = nullptr;     // made on the main thread at first use
  SDL_Texture* silhouette = nullptr;  // white copy with the same alpha, for colour-add quads
  int width = 0;
  int height = 0;
  bool isTarget = false;
};

struct HGE::Impl {
  // States set before System_Initiate (windowed and hide-mouse also later).
  bool windowed = true;
  bool zbuffer = false;
  bool textureFilter = true;
  bool useSound = true;
  bool hideMouse = false;
  bool showSplash = false;
  hgeCallback frameFunc = nullptr;
  hgeCallback renderFunc = nullptr;
  hgeCallback focusLostFunc = nullptr;
  hgeCallback focusGainFunc = nullptr;
  bool focused = true;  // follows the window's focus events
  int screenWidth = 800;
  int screenHeight = 600;
  int fps = 0;
  int icon = 0;
  std::string title = "HGE";
  std::string iconFile;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool softwareRenderer = false;  // its triangle path reads past a texture's edge (see DrawQuad)
  // What draws: "raster" (our own rasteriser) or the name of SDL's renderer.
  std::string drawingPath;
  // Our own rasteriser, where it draws: the scene in hand, the screen's pixels (the window's
  // own surface on a headless driver, else our buffer), and the streaming texture that shows
  // them through SDL's renderer where one is used to present.
  std::unique_ptr<RasterScene> raster;
  std::vector<uint32_t> frame;
  SDL_Surface* frameSurface = nullptr;
  SDL_Texture* frameTexture = nullptr;
  bool initiated = false;
  std::thread::id mainThread;

  // Timer.
  float fixedDelta = 0.0f;
  float delta = 0.0f;
  std::atomic<float> time{0.0f};  // read by loading threads (a saved game's clock)
  uint64_t lastCounter = 0;
  int framesThisSecond = 0;
  float secondAccumulator = 0.0f;
  int measuredFps = 0;
  bool loopStarted = false;
  std::atomic<bool> quit{false};
  // The clock as worker threads see it (Timer_Wait), moved on and announced once a frame.
  std::mutex clockMutex;
  std::condition_variable clockMoved;
  double clock = 0.0;

  // Random numbers, shared by all threads.
  std::mutex randomMutex;
  std::mt19937 random{0};

  // Input.
  std::deque<hgeInputEvent> events;  // kept across frames; the game takes one per frame
  bool lastKeyDownAwaitsChar = false;
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  bool keys[256] = {};
  // A mouse button pressed and released between two frames stays down for one frame, so the
  // game, which reads the buttons' state once a frame, still sees the click.
  bool buttonWentDown[256] = {};
  bool releaseNextFrame[256] = {};

  // Textures and render targets (the table is shared with worker threads).
  std::mutex textureMutex;
  std::unordered_map<HTEXTURE, TextureEntry> textures;
  HTEXTURE nextTexture = 1;
  std::vector<TextureEntry> pendingDestroy;  // freed on a worker, destroyed on the main thread
  std::unordered_map<HTARGET, HTEXTURE> targets;
  HTARGET nextTarget = 1;
  HTARGET sceneTarget = 0;
  bool inScene = false;

  // Sound. A short sound is decoded whole into a chunk; music keeps its compressed bytes and
  // is decoded as it plays, by a mixer effect over a looping silent chunk.
  struct SoundStream {
    Mix_Chunk* chunk = nullptr;
    OggBytes compressed;
    OggInfo info;
  };
  struct ChannelSlot {
    HSTREAM stream = 0;                        // what the slot was last started with
    std::shared_ptr<std::atomic<bool>> ended;  // a decoded stream's end; none for a chunk
  };
  std::mutex soundMutex;
  bool audioOpen = false;
  int mixRate = 0;
  SDL_AudioFormat mixFormat = 0;
  int mixChannels = 0;
  std::vector<Uint8> silenceBytes;
  Mix_Chunk* silence = nullptr;
  std::unordered_map<HSTREAM, SoundStream> streams;
  HSTREAM nextStream = 1;
  std::vector<uint32_t> channelGeneration;
  std::vector<ChannelSlot> channelSlots;

  bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

  // Texture helpers (hge_texture.cpp).
  SDL_Texture* TextureForDrawing(HTEXTURE tex, bool silhouette);
  void UploadPending();
  void DestroyEntry(TextureEntry& entry);
  void DestroyAllTextures();

  // Picks and logs the renderer for the window (hge_renderer.cpp); false when none works.
  bool CreateRenderer();
  bool StartRaster(const char* videoDriver, const char* shownThrough);
  void DestroyRenderer();

  // Our own rasteriser's side of drawing (hge_raster_gfx.cpp).
  RasterImage FrameImage();
  RasterImage ImageOf(HTEXTURE tex);
  bool RasterBeginScene(HTARGET target);
  void RasterEndScene();
  void RasterClear(DWORD colour);
  void RasterRenderQuad(const hgeQuad& quad);
  DWORD RasterReadPixel(HTARGET target, int x, int y);
  bool RasterReadScreen(DWORD* pixels, int width, int height);
  void PresentFrame();
  // Draws what the scene kept, before something it uses goes away.
  void FlushRaster() {
    if (raster && inScene) raster->Flush();
  }

  // Frame helpers.
  void PumpEvents();
  void HandleKey(const SDL_KeyboardEvent& key, bool down);
  void HandleText(const char* utf8);
  void AdvanceTimer();
  void PaceFrame();
  bool RunOneFrame();  // false when the loop should end

  void OpenAudio();
  void CloseAudio();
};

// The key code the game uses for an SDL key, 0 if none.
int VirtualKeyFromSdl(SDL_Keycode key);
