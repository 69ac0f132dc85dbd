#include "audio_jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "ogg_writer.h"

bool BakeAudio(const BakeContext& ctx) {
  // Music first: the long tracks start early and the short effects fill the other threads.
  std::vector<AudioJob> jobs = MusicJobs();
  for (AudioJob& job : SoundJobs()) jobs.push_back(std::move(job));

  BakePath(ctx, "sounds/.");  // the folder exists before the threads write into it
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const AudioJob& job = jobs[i];
      synth::Buffer clip = job.make();
      // A serial per file keeps every stream distinct and every bake byte-identical.
      uint32_t serial = 0x4E57u * 1000u + static_cast<uint32_t>(i);
      std::string path = BakePath(ctx, "sounds/" + job.file);
      if (!WriteOggVorbis(path, clip, job.quality, serial)) {
        std::fprintf(stderr, "bake: cannot write %s\n", path.c_str());
        ok = false;
      }
    }
  };
  unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  return ok;
}
