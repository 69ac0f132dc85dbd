// Small sounds for tests that play music or interface sounds through the resource manager.
#pragma once

#include <filesystem>
#include <string>

// A mono 16-bit WAV of `seconds` of a square wave; the mixer decodes it like an Ogg stream.
std::string MakeWav(float seconds);
// Writes MakeWav(seconds) into the folder under the name and returns its path.
std::string WriteWav(const std::filesystem::path& folder, const std::string& name, float seconds);
