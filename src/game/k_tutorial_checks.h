// The three lessons of the main mode, each a small check on the chain (and the falling
// items): when the lesson steers the launcher, when it swallows a mouse press, and where the
// launcher should stand. Lesson n is done once the player's lessonDone[n - 1] is set; without
// a player there is nobody to teach and nowhere to remember it, so every lesson counts as done
// and no flag is ever written.
#pragma once

#include <vector>

class K_ChainBird;

using K_BirdList = std::vector<K_ChainBird*>;

// Lesson 1: shoot into the chain.
class K_TutorialCheck1 {
 public:
  explicit K_TutorialCheck1(const K_BirdList* chain) : chain(chain) {}
  virtual ~K_TutorialCheck1() = default;

  static bool IsDone();
  static void SetDone();
  // The chain holds birds and its head has left the entry run.
  bool IsActive() const;
  // The chain is empty or its head is not standing still.
  bool BlocksClick() const;
  // The head bird's x; -1 with fewer than 2 birds.
  float FocusX() const;

 private:
  const K_BirdList* chain;
};

// Lesson 2: break an egg. Enabled by a level that schedules eggs.
class K_TutorialCheck2 {
 public:
  explicit K_TutorialCheck2(const K_BirdList* chain) : chain(chain) {}

  static bool IsDone();
  static void SetDone();
  void SetEnabled(bool on) { enabled = on; }
  bool IsEnabled() const { return enabled; }
  bool IsActive() const;
  bool BlocksClick() const;
  // The second bird's x; -1 with fewer than 2 birds.
  float FocusX() const;

 private:
  const K_BirdList* chain;
  bool enabled = false;
};

// Lesson 3: catch a falling gem.
class K_TutorialCheck3 {
 public:
  K_TutorialCheck3(K_BirdList* fallingItems, K_BirdList* chain) { Bind(fallingItems, chain); }

  static bool IsDone();
  static void SetDone();
  void Bind(K_BirdList* items, K_BirdList* birds) {
    fallingItems = items;
    chain = birds;
  }
  // Some item is falling.
  bool IsActive() const;
  // Slows the items and lets the first fall straight, keeps them in the field, stops the
  // chain where it is; the first item's x, where the launcher should go (-1 without items).
  float Steer();

 private:
  K_BirdList* fallingItems = nullptr;
  K_BirdList* chain = nullptr;
};
