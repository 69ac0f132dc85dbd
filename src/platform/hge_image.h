// Image decoding for textures. The caller names the format; the bytes are never sniffed, so a
// file that only looks like some other format (an SVG text, say) is never handed to that
// format's decoder.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/hge.h"

// The longest side of an image that is decoded: a header claiming more is refused before any
// pixels are allocated.
constexpr uint32_t kMaxImageSide = 4096;

// JPEG for a path ending in ".jpg" or ".jpeg" (any case), PNG for every other path.
hgeImageFormat ImageFormatOfPath(const char* path);
// The decoded image as ARGB8888, or null when the bytes are not a readable image of `format`
// or claim a side longer than kMaxImageSide.
SDL_Surface* DecodeImage(const void* data, size_t size, hgeImageFormat format);
