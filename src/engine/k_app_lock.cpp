/*
 * Keeps the calls that workers post in a queue with a mutex of its own, so posting does not need
 * g_appLock.
 */
#include "engine/k_app_lock.h"

#include <deque>

std::recursive_mutex g_appLock;

namespace {
std::mutex& QueueMutex() {
  static std::mutex mutex;
  return mutex;
}
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> queue;
  return queue;
}
}  // namespace

void RunOnMainThread(std::function<void()> call) {
  std::lock_guard<std::mutex> hold(QueueMutex());
  Queue().push_back(std::move(call));
}

void RunMainThreadCalls() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> hold(QueueMutex());
    // Emptying the queue by a swap lets the calls run without the queue mutex, so a call may post
    // another one without deadlock.
    batch.swap(Queue());
  }
  for (auto& call : batch) call();
}
