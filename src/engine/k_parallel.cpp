/*
 * Hands out job indices from one shared atomic counter, so a thread that finishes early simply
 * takes the next index.
 */
#include "engine/k_parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunInParallel(size_t count, const std::function<void(size_t)>& job, unsigned threads) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  // The caller works too: 4 threads and 3 jobs start min(3, 2) = 2 helpers.
  const size_t helpers = std::min<size_t>(threads > 0 ? threads - 1 : 0, count > 0 ? count - 1 : 0);
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

unsigned LoadingThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown; that becomes 1.
  return std::clamp(cores, 1u, 4u);
}
