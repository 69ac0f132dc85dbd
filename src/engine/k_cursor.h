// The game's own mouse pointer, drawn last in every frame when the settings ask for it.
#pragma once

#include "engine/k_object.h"

class K_Cursor {
 public:
  K_Cursor();
  // The image's top-left corner sits 10 px left of and 7 px above the mouse point.
  void SetPosition(float x, float y) { image_.SetPosition(x - 10, y - 7); }
  void Render() { image_.Render(); }
  const K_Object& Image() const { return image_; }

 private:
  K_Object image_;
};

extern K_Cursor* g_cursor;
