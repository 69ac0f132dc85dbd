// A scene of our own rasteriser: the clears and quads drawn into one destination are kept
// and drawn together (at the scene's end, or before anything they use goes away), the
// destination split into horizontal bands that worker threads and the calling thread draw
// side by side. Every pixel gets the same operations in the same order as in one pass.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/hge_raster.h"

class RasterScene {
 public:
  // `threads` counts the calling thread: 1 draws everything on it.
  explicit RasterScene(int threads);
  ~RasterScene();
  RasterScene(const RasterScene&) = delete;
  RasterScene& operator=(const RasterScene&) = delete;

  // Starts a scene into `dst` (what an earlier scene kept is drawn first).
  void Begin(const RasterImage& dst);
  void Clear(uint32_t colour);
  void Add(const RasterQuad& quad);
  // Draws what was kept into the destination.
  void Flush();
  int Threads() const { return int(workers_.size()) + 1; }

 private:
  struct Command {
    RasterQuad quad;
    bool clear = false;
    uint32_t colour = 0;
    int first = 0, last = 0;  // the rows it can touch
  };
  void DrawBand(int band);
  void DrawBands();
  void Work();

  RasterImage dst_;
  std::vector<Command> commands_;
  int bands_ = 1;
  int bandRows_ = 0;
  std::atomic<int> nextBand_{0};

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::atomic<int> bandsDone_{0};
  uint64_t generation_ = 0;          // counts the flushes that share bands out
  uint64_t finishedGeneration_ = 0;  // the last of them whose bands are all drawn
  int drawing_ = 0;                  // workers inside DrawBands
  bool stop_ = false;
};

// The threads worth drawing with here: the cores this process may run on, at most four.
int RasterThreadsHere();
