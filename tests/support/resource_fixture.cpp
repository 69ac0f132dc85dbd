/*
 * Gives each test an engine, a resource manager and a temporary folder made current, so the
 * relative paths Put returns open as they stand. TearDown undoes this, freeing the resources
 * before the engine they were made on.
 */
#include "support/resource_fixture.h"

#include <cstdint>

#include "engine/k_app_state.h"
#include "engine/k_effect_table.h"
#include "engine/k_engine.h"
#include "engine/k_preloader.h"
#include "game/k_object_pools.h"
#include "town/k_town.h"

namespace fs = std::filesystem;

void ResourceTest::SetUp() {
  HeadlessEngine::SetUp();
  g_hge = hge;
  res = new K_ResourceManager(hge);
  g_resources = res;
  work = MakeTempDir("resources");
  previousDir_ = fs::current_path();
  fs::current_path(work);
}

void ResourceTest::TearDown() {
  delete res;
  res = nullptr;
  g_resources = nullptr;
  g_hge = nullptr;
  // Leave the folder before removing it, since Windows will not delete a current directory.
  fs::current_path(previousDir_);
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of TearDown.
  fs::remove_all(work, ec);
  HeadlessEngine::TearDown();
}

std::string ResourceTest::Put(const std::string& relativePath, const std::string& bytes) {
  WriteFile(work / relativePath, bytes);
  return relativePath;
}

std::string PackPng(const std::string& png) {
  std::string packed = png;
  const char block[12] = {'1', 'K', 'E', 'L', 'P', '-', 'p', 'a', 'c', 'k', 'e', 'd'};
  // The size stays the same; input shorter than 12 bytes is overwritten only as far as it goes.
  for (int i = 0; i < 12 && i < int(packed.size()); ++i) packed[size_t(i)] = block[i];
  return packed;
}

std::string ResourceTest::PutTestFont(const std::string& name) {
  Put("fonts/" + name + ".png", MakePng(32, 64, 0xFFFFFFFF));
  return Put("fonts/" + name + ".fnt",
             "[HGEFONT]\nBitmap=" + name +
                 ".png\nChar=\"A\",0,0,10,20,1,2\nChar=\"B\",10,0,8,20,0,1\n"
                 "Char=\" \",0,20,4,20,0,0\nChar=E9,0,40,6,20,0,0\n");
}

void ReleaseResourceListLoads() {
  delete g_preloader;
  g_preloader = nullptr;
  g_preloaderActive = false;
  ReleaseParticles();
  ReleaseTown();
  FreeObjectPools();
}
