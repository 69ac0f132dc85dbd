// A current game that does nothing: its type and whether its saved game loads are the test's
// to choose. Stand-ins derive from it and override only what they watch.
#pragma once

#include "game/k_igame.h"

class IdleGame : public K_IGame {
 public:
  explicit IdleGame(int type = 0, bool savedGameLoads = false)
      : type_(type), savedGameLoads_(savedGameLoads) {}
  int GetType() override { return type_; }
  void SetPaused(bool p) override { paused = p; }
  void LoadLevel(const char*) override {}
  void RunFrame() override {}
  void OnMouseDown(float, float, int) override {}
  void OnMouseUp(float, float, int) override {}
  void OnMouseMove(float, float) override {}
  void ClearLevel() override {}
  bool SaveGame() override { return true; }
  bool LoadGame(const char*) override { return savedGameLoads_; }

 private:
  int type_;
  bool savedGameLoads_;
};
