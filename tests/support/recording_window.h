// A window that records every call it receives ("name:Show", "name:OnMouseDown 10,20", ...)
// into a log shared by several windows, so tests can check who got what in which order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/k_window.h"

class RecordingWindow : public K_IWindow {
 public:
  RecordingWindow(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) {}
  ~RecordingWindow() override { Note("deleted"); }

  void OnMouseDown(float px, float py) override { Note("OnMouseDown " + Xy(px, py)); }
  void OnMouseMove(float px, float py) override { Note("OnMouseMove " + Xy(px, py)); }
  void OnMouseUp(float px, float py) override { Note("OnMouseUp " + Xy(px, py)); }
  void OnKeyUp(uint8_t key, uint8_t chr) override { Note("OnKeyUp " + Kc(key, chr)); }
  void OnKeyDown(uint8_t key, uint8_t chr) override { Note("OnKeyDown " + Kc(key, chr)); }
  void Show() override {
    visible = 1;
    Note("Show");
  }
  void Hide() override {
    visible = 0;
    Note("Hide");
  }
  void Render() override {
    Note("Render");
    if (onRender) onRender();
  }
  void OnMessage(K_GuiEvent* event) override { Note("OnMessage " + std::to_string(event->code)); }

  // Sends a message with this window's name, as a real window does.
  void Send(int code) {
    K_GuiEvent event;
    event.sender = this;
    event.code = code;
    event.senderName = GetName();
    SendEvent(&event);
  }

  std::function<void()> onRender;  // runs inside Render

 private:
  void Note(const std::string& what) {
    if (log_) log_->push_back(tag_ + ":" + what);
  }
  static std::string Xy(float px, float py) {
    return std::to_string(int(px)) + "," + std::to_string(int(py));
  }
  static std::string Kc(uint8_t key, uint8_t chr) {
    return std::to_string(int(key)) + "," + std::to_string(int(chr));
  }

  std::string tag_;
  std::vector<std::string>* log_;
};
