// The library's own particle sprites, drawn in code: what an effect shows when it names no
// texture or its image is missing.
#pragma once

#include <vector>

#include "platform/pyro_format.h"

namespace PyroParticles {

// White RGBA pixels (straight alpha) of a size x size sprite; the shape is in the alpha.
std::vector<unsigned char> DrawPyroSprite(PyroSprite sprite, int size);

}  // namespace PyroParticles
