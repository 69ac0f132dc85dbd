// Owns every window by id for the whole run, keeps the stack of shown windows, gives input
// only to the top one, renders the stack with a fade-from-black overlay and routes the
// windows' messages.
//
// Threads: everything here runs on the main thread. A worker that must show a window or touch
// the overlay does it under g_appLock (which the frame holds) or posts it to the main thread
// (engine/k_app_lock.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/k_gui_event.h"
#include "engine/k_object.h"
#include "engine/k_window.h"
#include "engine/k_window_id.h"

using K_WindowFactory = K_IWindow* (*)();
// One factory per window id, empty where no window is made; the application fills it with the
// game's window classes.
using K_WindowFactories = std::array<K_WindowFactory, WND_COUNT>;
class K_WindowManager;
using K_AppCallback = void (*)(K_GuiEvent*);
using K_Router = std::function<void(K_WindowManager*, K_GuiEvent*)>;

class K_WindowManager {
 public:
  // Creates the comic story window (id 12) at once, when its factory is given.
  explicit K_WindowManager(const K_WindowFactories& factories = {});
  ~K_WindowManager();
  K_WindowManager(const K_WindowManager&) = delete;
  K_WindowManager& operator=(const K_WindowManager&) = delete;

  // Every other window of the table, in ascending id order (the loading thread).
  void CreateWindows();
  // Takes ownership of a window: binds it to the router, gives it its registered name and
  // stores it by id (replacing and deleting any window there). Ids 19 and outside 0..22 are
  // refused and the window is deleted.
  void AddWindow(int id, K_IWindow* window);

  void Show(int id);
  void Hide(int id);
  void Render();

  void OnMouseDown(float x, float y);
  void OnMouseMove(float x, float y);
  void OnMouseUp(float x, float y);
  void OnKeyDown(uint8_t key, uint8_t chr);
  // Only to the window that got the key's down, while it is still the top window.
  void OnKeyUp(uint8_t key, uint8_t chr);

  K_IWindow* GetWindow(int id) const;
  K_IWindow* GetCurrentWindow() const { return current_; }
  const std::vector<int>& GetStack() const { return stack_; }
  bool IsShown(int id) const;

  void SetAppCallback(K_AppCallback callback) { appCallback_ = callback; }
  void CallApp(K_GuiEvent* event);

  void SetOverlayOpaque() { overlay_.SetAlpha(255.0f); }
  float GetOverlayAlpha() const { return overlay_.GetAlpha(); }

  // The message sink of every window: hands the record to the installed router.
  void OnMessage(K_GuiEvent* event);
  void SetRouter(K_Router router) { router_ = std::move(router); }

 private:
  void UpdateCurrent();

  K_WindowFactories factories_;
  std::array<K_IWindow*, WND_COUNT> windows_{};
  std::vector<int> stack_;  // bottom first; each id at most once
  K_IWindow* current_ = nullptr;
  std::array<K_IWindow*, 256> keyDownWindow_{};  // the top window at each key's down
  K_AppCallback appCallback_ = nullptr;
  K_Router router_;
  K_Object overlay_{800.0f, 600.0f};  // black, fading the screens in from black
};

extern K_WindowManager* g_windowManager;
