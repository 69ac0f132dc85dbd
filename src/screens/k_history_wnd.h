// The comic story window: a wordless picture story on the full screen. A player with five
// upgrades or fewer sees the intro (six pictures, before the first level), one with six or more
// the ending (ten pictures, once the town is complete). Each step pans and zooms one picture
// along a straight line, then cross-fades to the next or fades through black.
//
// Sends MSG_FINISHED at the end of the intro and MSG_SHOW_ENDING at the end of the ending,
// both as "history_wnd". A click or key skips only the intro's last hold.
//
// The window manager makes this window in its own constructor, on the main thread and before
// the resources and the language table exist, so the constructor touches neither: the
// language table is taken in Show and given back in Hide. The pictures are loaded from disk
// and freed by the window itself, never through the resource manager.
#pragma once

#include <cstdint>
#include <string>

#include "engine/k_object_ex.h"
#include "engine/k_window.h"
#include "platform/hge.h"

// One step's moving picture: its file, the sprite it goes on, the rate of its path parameter
// per second and its pose (top-left corner and scale) at both ends of the path.
struct K_StoryShot {
  const char* picture;  // under the working directory; null for a step without a new picture
  bool onA;
  float rate;
  float startX, startY, startScale;
  float endX, endY, endScale;
};

class K_HistoryWnd : public K_IWindow {
 public:
  K_HistoryWnd();
  ~K_HistoryWnd() override;

  void OnMouseDown(float x, float y) override;
  void OnMouseMove(float, float) override {}
  void OnMouseUp(float, float) override {}
  void OnKeyUp(uint8_t, uint8_t) override {}
  void OnKeyDown(uint8_t key, uint8_t chr) override;
  void Show() override;
  void Hide() override;
  void Render() override;
  void OnMessage(K_GuiEvent*) override {}

  // One frame of each story; Render picks the one the current player's upgrades call for.
  void RunIntro();
  void RunEnding();

  int GetStep() const { return step; }
  float GetPathT() const { return t; }
  float GetOverlayAlpha() const { return blackOverlay.GetAlpha(); }
  const std::string& GetPicturePath() const { return picturePath; }
  // How many picture textures the window holds (at most two at any time).
  int HeldPictures() const { return (textureA != 0 ? 1 : 0) + (textureB != 0 ? 1 : 0); }

  static constexpr int kIntroSkippableStep = 100;
  static constexpr int kIntroEndingStep = 101;
  static constexpr int kIntroDoneStep = 102;
  static constexpr int kEndingDoneStep = 14;

 private:
  K_ObjectEx& Sprite(bool onA) { return onA ? pictureA : pictureB; }
  HTEXTURE& Handle(bool onA) { return onA ? textureA : textureB; }

  // Loads the shot's picture onto its sprite and starts its path from the beginning.
  void StartShot(const K_StoryShot& shot);
  void FreePicture(bool onA);
  void SetPose(K_ObjectEx& sprite) const;
  // Advances the path parameter, poses the sprite and draws it.
  void MovePicture(bool onA, float rate, float dt);
  void DrawPicture(bool onA);
  // Fades the other picture out over the moving one; returns its alpha afterwards.
  float CrossFade(bool previousOnA, float dt);
  // Changes the overlay's alpha by delta (clamped to 0..255) and draws it.
  void DrawOverlay(float delta);
  void SendStoryMessage(int code);

  K_ObjectEx pictureA;
  K_ObjectEx pictureB;
  K_ObjectEx blackOverlay;
  int step = 0;
  float t = 0.0f;
  float startX = 0.0f, startY = 0.0f;
  float deltaX = 0.0f, deltaY = 0.0f;
  float startScale = 0.0f, deltaScale = 0.0f;
  float holdTime = 0.0f;
  HTEXTURE textureB = 0;
  HTEXTURE textureA = 0;
  std::string picturePath;
};
