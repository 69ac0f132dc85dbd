// Shared test fixtures: a private user folder per test and a headless engine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/hge.h"

// Points XDG_DATA_HOME at a fresh temporary folder for the test and removes it afterwards.
class TempUserFolder {
 public:
  TempUserFolder();
  ~TempUserFolder();
  TempUserFolder(const TempUserFolder&) = delete;
  TempUserFolder& operator=(const TempUserFolder&) = delete;
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::string previous_;
  bool hadPrevious_ = false;
};

// A fresh temporary folder (not the user folder) for files a test writes.
std::filesystem::path MakeTempDir(const std::string& tag);

// Writes bytes to a file, creating its folder.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// Starts the engine on SDL's offscreen video (a GL renderer where Mesa is there, else the
// software one) and dummy audio drivers, with a fixed 1/60-s delta and a frame function that
// only clears the screen; aborts when it cannot start.
HGE* StartHeadlessEngine(bool sound);
void StopHeadlessEngine(HGE* hge);

// The engine on SDL's offscreen video and dummy audio drivers with a fixed 1/60-s frame
// delta. Frames run through RunFrames; the frame function is whatever the test installs
// (default: clear).
class HeadlessEngine : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HGE* hge = nullptr;
  TempUserFolder userFolder;
};

// A small PNG or JPEG in memory, all pixels one colour (0xAARRGGBB).
std::string MakePng(int width, int height, DWORD argb);
// A PNG of the given pixels (0xAARRGGBB, row by row); "" when their number does not fit.
std::string MakePng(int width, int height, const std::vector<DWORD>& argb);
std::string MakeJpeg(int width, int height, DWORD rgb);
