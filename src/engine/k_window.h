// The base class of every window: name, origin, visible flag, language table and the sink
// its messages go to (the window manager's router once the window is bound).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/k_gui_event.h"

class K_LangTable;

class K_IWindow {
 public:
  using MessageSink = std::function<void(K_GuiEvent*)>;

  K_IWindow() = default;
  K_IWindow(const K_IWindow&) = delete;
  K_IWindow& operator=(const K_IWindow&) = delete;

  // Virtual slots in their fixed order.
  virtual ~K_IWindow() = default;
  virtual void OnMouseDown(float x, float y) = 0;
  virtual void OnMouseMove(float x, float y) = 0;
  virtual void OnMouseUp(float x, float y) = 0;
  virtual void OnKeyUp(uint8_t key, uint8_t chr) = 0;
  virtual void OnKeyDown(uint8_t key, uint8_t chr) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Render() = 0;  // per-frame update and draw; reads the frame delta itself
  virtual void OnMessage(K_GuiEvent* event) = 0;  // notifications of the window's controls
  virtual void Reserved(int) {}

  template <class T>
  void SetMessageSink(T* object, void (T::*handler)(K_GuiEvent*)) {
    sink_ = [object, handler](K_GuiEvent* event) { (object->*handler)(event); };
  }
  void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }

  // Copies at most 19 characters; the name is also the sender name of the window's messages.
  void SetName(const char* name);
  const char* GetName() const { return name; }
  bool IsVisible() const { return visible != 0; }

  // Passes the record to the sink at once; does nothing while no sink is set.
  void SendEvent(K_GuiEvent* event);

 protected:
  uint8_t visible = 0;
  char name[20] = {};
  float x = 0.0f;
  float y = 0.0f;
  K_LangTable* langTable = nullptr;

 private:
  MessageSink sink_;
};
