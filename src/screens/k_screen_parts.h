// Small pieces every screen builds from: its hold on the language table, the game's fonts by
// id, and a preset button named, captioned and reporting to its window.
#pragma once

#include <string>

#include "engine/k_button.h"
#include "engine/k_window.h"

class K_LangTable;
class hgeFont;

// One counted hold on the language table (source/lang/lang.lng under the working folder),
// released with the holder.
class K_LangHold {
 public:
  K_LangHold();
  ~K_LangHold();
  K_LangHold(const K_LangHold&) = delete;
  K_LangHold& operator=(const K_LangHold&) = delete;
  K_LangTable* Get() const { return table_; }
  const char* Text(int slot) const;

 private:
  K_LangTable* table_;
};

// The resource manager's font of that id; none before the fonts are loaded.
hgeFont* ScreenFont(int fontId);

// A preset button (K_MenuBtn, K_MenuPlayBtn) with its name and caption, reporting to the window.
template <class Button>
Button* MakeScreenButton(K_IWindow* owner, const char* name, const char* caption);

void SetButtonCaption(K_Button& button, const char* caption);

template <class Button>
Button* MakeScreenButton(K_IWindow* owner, const char* name, const char* caption) {
  auto* button = new Button();
  button->SetName(name);
  button->SetHandler(owner, &K_IWindow::OnMessage);
  SetButtonCaption(*button, caption);
  return button;
}

// A CTL_ record as a control would send it, for keys that stand for a click.
void SendControlEvent(K_IWindow& window, int code, const char* controlName);
