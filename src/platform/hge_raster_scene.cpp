#include "platform/hge_raster_scene.h"

#include <sched.h>

#include <algorithm>

namespace {
// Bands below this height cost more in set-up than they share out.
constexpr int kMinBandRows = 16;
}  // namespace

int RasterThreadsHere() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int cores = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::clamp(cores, 1, 4);
}

RasterScene::RasterScene(int threads) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

RasterScene::~RasterScene() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void RasterScene::Begin(const RasterImage& dst) {
  Flush();
  dst_ = dst;
}

void RasterScene::Clear(uint32_t colour) {
  // A clear hides everything kept before it.
  commands_.clear();
  Command c{};
  c.clear = true;
  c.colour = colour;
  c.first = 0;
  c.last = dst_.height;
  commands_.push_back(c);
}

void RasterScene::Add(const RasterQuad& quad) {
  Command c;
  c.quad = quad;
  RasterQuadRows(quad, &c.first, &c.last);
  c.first = std::max(c.first, 0);
  c.last = std::min(c.last, dst_.height);
  if (c.first >= c.last) return;
  if (RasterCoversOpaquely(quad, dst_.width, dst_.height)) commands_.clear();
  commands_.push_back(c);
}

void RasterScene::DrawBand(int band) {
  const int top = band * bandRows_, bottom = std::min(top + bandRows_, dst_.height);
  for (const Command& c : commands_) {
    if (c.last <= top || c.first >= bottom) continue;
    if (c.clear)
      RasterFill(dst_, c.colour, top, bottom);
    else
      RasterDrawQuad(dst_, c.quad, top, bottom);
  }
}

void RasterScene::DrawBands() {
  for (int band = nextBand_.fetch_add(1); band < bands_; band = nextBand_.fetch_add(1)) {
    DrawBand(band);
    if (bandsDone_.fetch_add(1) + 1 == bands_) {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_.notify_all();
    }
  }
}

void RasterScene::Flush() {
  if (commands_.empty() || !dst_.pixels) {
    commands_.clear();
    return;
  }
  // More bands than threads, taken in turn, so that a thread with a busy band does not hold
  // the others up.
  const int threads = Threads();
  bands_ = threads == 1 ? 1 : std::clamp(dst_.height / kMinBandRows, 1, 4 * threads);
  bandRows_ = (dst_.height + bands_ - 1) / bands_;
  nextBand_.store(0);
  bandsDone_.store(0);
  if (bands_ == 1 || workers_.empty()) {
    DrawBands();
  } else {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++generation_;
    }
    wake_.notify_all();
    DrawBands();
    // Done once every band is: a worker that wakes only now finds the scene finished and
    // goes back to sleep, and none still drawing when the next scene's drawing is set up.
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return bandsDone_.load() == bands_; });
    finishedGeneration_ = generation_;
    finished_.wait(lock, [this] { return drawing_ == 0; });
  }
  commands_.clear();
}

void RasterScene::Work() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] {
        return stop_ || (generation_ != seen && generation_ != finishedGeneration_);
      });
      if (stop_) return;
      seen = generation_;
      ++drawing_;
    }
    DrawBands();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--drawing_ == 0) finished_.notify_all();
  }
}
