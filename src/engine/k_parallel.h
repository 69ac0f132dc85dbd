// Runs independent jobs of the loading thread (decoding files) on a few worker threads.
#pragma once

#include <cstddef>
#include <functional>

// Calls job(i) once for every i in 0..count-1, spread over up to `threads` threads (the
// calling thread among them), and returns when all have finished. The jobs may run in any
// order and at the same time; each writes only its own result.
void RunInParallel(size_t count, const std::function<void(size_t)>& job, unsigned threads);

// The worker count for loading: the machine's cores, at most four.
unsigned LoadingThreads();
