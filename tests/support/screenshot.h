// Saving the headless screen as a PNG file, for looking at a frame by eye.
#pragma once

#include <string>

#include "platform/hge.h"

// Reads the whole 800x600 screen back and writes it as an RGB PNG; false when nothing was
// drawn yet or the file cannot be written.
bool SaveScreenshot(HGE* hge, const std::string& path);
