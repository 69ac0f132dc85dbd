// How worker threads (loading, level load) hand work to the main thread.
//
// The frame function holds g_appLock for the whole frame. A worker that changes what the frame
// uses (window stack, overlay, windows, music fader, loading screen, current game) either
// takes g_appLock for a short call or posts the call with RunOnMainThread. A worker never holds
// g_appLock around anything that waits for the main thread (Texture_Load and Stream_Load
// finish on the main thread), and never waits for the main thread itself: a window's Show
// that loads pictures is posted, not locked.
#pragma once

#include <functional>
#include <mutex>

extern std::recursive_mutex g_appLock;

// Queues a call for the main thread; it runs at the start of the next frame, in posting order.
void RunOnMainThread(std::function<void()> call);
// Runs every queued call (the frame, with g_appLock held). Calls posted meanwhile wait for
// the next frame.
void RunMainThreadCalls();
