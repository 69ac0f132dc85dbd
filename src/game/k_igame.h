// The interface through which the shell drives whichever game mode plays the current level,
// and through which the game reports its level events back.
#pragma once

#include <cstdint>

#include "game/k_game_event.h"

class K_IGame {
 public:
  K_IGame() { event.Clear(); }

  // Virtual slots in order: BeginPlay first (empty in the base; the variant starts on its own
  // delay), then the destructor, then the operations both modes implement.
  virtual void BeginPlay() {}
  virtual ~K_IGame() = default;
  virtual int GetType() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void LoadLevel(const char* path) = 0;
  virtual void RunFrame() = 0;
  virtual void OnMouseDown(float x, float y, int button) = 0;
  virtual void OnMouseUp(float x, float y, int button) = 0;
  virtual void OnMouseMove(float x, float y) = 0;
  virtual void ClearLevel() = 0;
  // Writes the player's saved game; false when it could not be written whole.
  virtual bool SaveGame() = 0;
  virtual bool LoadGame(const char* path) = 0;

  void SetLevel(int number) { level = number; }
  int GetLevel() const { return level; }
  bool IsPaused() const { return paused; }
  void SetEventCallback(K_GameEventCallback callback) { eventCallback = callback; }
  const K_GameEvent& GetEvent() const { return event; }

 protected:
  // Progress (2004): every field is written, then the handler runs inside this call.
  void RaiseProgress(float progress, int count, int multiplier, int counterIndex);
  // Any other event: only the id changes; the other fields keep the last progress values.
  void RaiseEvent(int id);

  bool paused = false;
  int32_t level = 0;
  K_GameEvent event;
  K_GameEventCallback eventCallback = nullptr;

 private:
  void Deliver();
};
