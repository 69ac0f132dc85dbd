// Colours that several pieces of art must agree on.
#pragma once

#include <cstdint>

// The gems 1..5: ruby, emerald, sapphire, amethyst, topaz. Their sheet and their glitter and
// catch effects use these.
constexpr uint32_t kGemRgb[6] = {0, 0xE8283C, 0x22C45A, 0x2F6DE0, 0xA548E0, 0xFFC21A};
