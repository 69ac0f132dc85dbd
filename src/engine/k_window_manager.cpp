#include "engine/k_window_manager.h"

#include <algorithm>

#include "engine/k_engine.h"

K_WindowManager* g_windowManager = nullptr;

namespace {
constexpr float kOverlayFadePerSecond = 400.0f;

bool IsTableId(int id) { return id >= 0 && id < WND_COUNT; }

// Screens that appear out of black: the menu, the town, the level intro and how-to-play.
bool StartsFromBlack(int id) {
  return id == WND_MENU || id == WND_TOWN_INTERFACE || id == WND_START_GAME ||
         id == WND_HINT_GAME;
}
}  // namespace

K_WindowManager::K_WindowManager(const K_WindowFactories& factories) : factories_(factories) {
  overlay_.SetColor(0x000000);
  overlay_.SetAlpha(255.0f);
  if (factories_[WND_HISTORY]) AddWindow(WND_HISTORY, factories_[WND_HISTORY]());
}

K_WindowManager::~K_WindowManager() {
  for (int id = WND_COUNT - 1; id >= 0; --id) {
    delete windows_[id];
    windows_[id] = nullptr;
  }
}

void K_WindowManager::CreateWindows() {
  for (int id = 0; id < WND_COUNT; ++id) {
    if (id == WND_HISTORY || !WindowName(id) || !factories_[id]) continue;
    AddWindow(id, factories_[id]());
  }
}

void K_WindowManager::AddWindow(int id, K_IWindow* window) {
  if (!window) return;
  if (!WindowName(id)) {
    delete window;
    return;
  }
  window->SetMessageSink(this, &K_WindowManager::OnMessage);
  window->SetName(WindowName(id));
  if (windows_[id] != window) {
    // A replaced window must not stay reachable through the stack or the current window.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), id), stack_.end());
    for (K_IWindow*& pressedIn : keyDownWindow_)
      if (pressedIn == windows_[id]) pressedIn = nullptr;
    delete windows_[id];
    windows_[id] = window;
    UpdateCurrent();
  }
}

void K_WindowManager::Show(int id) {
  if (!IsTableId(id) || !windows_[id]) return;
  if (StartsFromBlack(id)) overlay_.SetAlpha(255.0f);
  stack_.erase(std::remove(stack_.begin(), stack_.end(), id), stack_.end());
  stack_.push_back(id);
  windows_[id]->Show();
  // The top of the stack, also when the window's Show has shown another window itself.
  UpdateCurrent();
}

void K_WindowManager::Hide(int id) {
  if (!IsTableId(id)) return;
  auto it = std::find(stack_.begin(), stack_.end(), id);
  if (it != stack_.end()) {
    // Take the id out by value: the window's Hide may itself change the stack.
    windows_[id]->Hide();
    stack_.erase(std::remove(stack_.begin(), stack_.end(), id), stack_.end());
  }
  UpdateCurrent();
}

void K_WindowManager::UpdateCurrent() { current_ = stack_.empty() ? nullptr : windows_[stack_.back()]; }

bool K_WindowManager::IsShown(int id) const {
  return std::find(stack_.begin(), stack_.end(), id) != stack_.end();
}

void K_WindowManager::Render() {
  // A copy: a window may show or hide windows (itself too) while it renders.
  const std::vector<int> pass = stack_;
  for (int id : pass) {
    if (windows_[id]) windows_[id]->Render();
  }
  const float alpha = overlay_.GetAlpha();
  if (alpha > 0.0f) {
    const float dt = g_hge ? g_hge->Timer_GetDelta() : 0.0f;
    overlay_.SetAlpha(std::max(0.0f, alpha - kOverlayFadePerSecond * dt));
    if (g_hge) overlay_.Render();
  }
}

void K_WindowManager::OnMouseDown(float x, float y) {
  if (current_) current_->OnMouseDown(x, y);
}
void K_WindowManager::OnMouseMove(float x, float y) {
  if (current_) current_->OnMouseMove(x, y);
}
void K_WindowManager::OnMouseUp(float x, float y) {
  if (current_) current_->OnMouseUp(x, y);
}
void K_WindowManager::OnKeyDown(uint8_t key, uint8_t chr) {
  keyDownWindow_[key] = current_;
  if (current_) current_->OnKeyDown(key, chr);
}
// A key pressed in one window and released over another (a question opened by the press)
// must not act twice.
void K_WindowManager::OnKeyUp(uint8_t key, uint8_t chr) {
  K_IWindow* pressedIn = keyDownWindow_[key];
  keyDownWindow_[key] = nullptr;
  if (current_ && current_ == pressedIn) current_->OnKeyUp(key, chr);
}

K_IWindow* K_WindowManager::GetWindow(int id) const { return IsTableId(id) ? windows_[id] : nullptr; }

void K_WindowManager::CallApp(K_GuiEvent* event) {
  if (appCallback_) appCallback_(event);
}

void K_WindowManager::OnMessage(K_GuiEvent* event) {
  if (router_) router_(this, event);
}
