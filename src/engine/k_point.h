// A point of the 800x600 field in float pixels.
#pragma once

struct K_Point {
  float x = 0.0f;
  float y = 0.0f;

  K_Point() = default;
  K_Point(float px, float py) : x(px), y(py) {}
};
