// The packed texture form (".kelp"): a PNG file whose first 12 bytes were replaced by a block
// that begins with the character '1'. The loader restores the PNG signature and the length of
// the image header chunk; any other file (a plain PNG, a JPEG) passes through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t K_PACKED_HEADER_SIZE = 12;

// Restores a packed block in place. Returns false for a block that is marked packed but is
// too short to hold the replaced header (it must not be handed to the engine).
bool UnpackTextureData(uint8_t* data, size_t size);
