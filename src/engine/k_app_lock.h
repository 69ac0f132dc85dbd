// How worker threads (loading, level load) hand work to the main thread.
//
// The frame function holds g_appLock for the whole frame. A worker that changes what the frame
// uses (window stack, overlay, windows, music fader, loading screen, current game) either
// takes g_appLock around that call or posts the call with RunOnMainThread. A worker holds
// g_appLock only around such calls, never around whole loads, so the frame keeps drawing the
// loading screen; and no worker ever waits for the main thread to do something for it.
#pragma once

#include <functional>
#include <mutex>

extern std::recursive_mutex g_appLock;

// Queues a call for the main thread; it runs at the start of the next frame, in posting order.
void RunOnMainThread(std::function<void()> call);
// Runs every queued call (the frame, with g_appLock held). Calls posted meanwhile wait for
// the next frame.
void RunMainThreadCalls();
