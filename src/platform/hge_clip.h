// Clipping of textured triangles to the drawing area, for the software renderer, whose
// triangle path reads outside a texture's pixels when a rotated quad reaches past the edges
// of the screen.
#pragma once

#include <SDL.h>

#include <vector>

// Appends the part of triangle (a, b, c) inside [0, width] x [0, height] as a fan of
// triangles (three vertices each) to `out`; colours and texture coordinates are interpolated
// linearly, as the renderer interpolates them over the whole triangle.
void ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float width,
                  float height, std::vector<SDL_Vertex>& out);
