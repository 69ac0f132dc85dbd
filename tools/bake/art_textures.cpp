// The texture table and the texture step: each job draws one canvas and writes it in its form.
// Jobs are independent, so they run on every core and the bytes never depend on the order.
#include "art_textures.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "town_sheets.h"

namespace art {

namespace {

// Row order is the order in which workers claim jobs, and ids have gaps (60 follows 51, 67 follows
// 65), so a row's position can't stand in for its id.
std::vector<TextureJob> BuildTable() {
  std::vector<TextureJob> t;
  // cw and ch are only carried along in the row: BakeTextures doesn't read them, so changing a
  // grid here leaves the baked file as it was. The cells a drawing function paints must be kept in
  // step by hand.
  auto add = [&](int id, std::string path, int w, int h, Form form, int cw, int ch,
                 void (*draw)(Canvas&, int), int param) {
    t.push_back({id, std::move(path), w, h, form, cw, ch, draw, param});
  };
  for (int c = 1; c <= 8; ++c)
    add(c, "birds1/bird" + std::to_string(c) + ".kelp", 1024, 1024, Form::Kelp, 100, 100,
        DrawBirdSheet, c);
  add(9, "objs/egg.kelp", 128, 128, Form::Kelp, 0, 0, DrawEggPicture, 0);
  for (int id = 10; id <= 13; ++id)
    add(id, "tiles/" + std::to_string(id) + ".kelp", 1024, 1024, Form::Kelp, 100, 100,
        DrawTileSheet, id);
  for (int id = 14; id <= 22; ++id)
    add(id, "tiles/" + std::to_string(id) + ".jpg", 800, 620, Form::Jpeg, 0, 0,
        DrawLevelBackground, id);
  // These sheets differ in size, so each canvas takes its extent from town_sheets instead of a
  // fixed number here.
  for (int id = 23; id <= 48; ++id) {
    const town_sheets::Extent e = town_sheets::SheetExtent(id);
    add(id, "tiles/" + std::to_string(id) + ".kelp", e.w, e.h, Form::Kelp, 0, 0, DrawTownSheet,
        id);
  }
  add(49, "tiles/49.kelp", 1024, 1024, Form::Kelp, 150, 150, DrawUpgradePictures, 0);
  add(50, "tiles/50.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawTownSheet, 50);
  add(51, "tiles/51.kelp", 1024, 1024, Form::Kelp, 330, 330, DrawTownHall, 0);
  add(60, "gui/menu.kelp", 64, 1024, Form::Kelp, 0, 0, DrawCursorSheet, 0);
  add(61, "objs/obj_1.kelp", 1024, 1024, Form::Kelp, 200, 100, DrawLauncher, 0);
  add(62, "objs/obj_2.kelp", 1024, 1024, Form::Kelp, 200, 200, DrawCage, 0);
  add(63, "gui/menu2.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawMenu2, 0);
  add(64, "tiles/back.kelp", 800, 600, Form::Kelp, 0, 0, DrawTownBackdrop, 0);
  add(65, "birds1/bonuses2.kelp", 512, 512, Form::Kelp, 165, 165, DrawBonusSymbols, 0);
  add(67, "tiles/clouds.jpg", 1024, 256, Form::Jpeg, 0, 0, DrawClouds, 0);
  add(68, "birds1/bonuses.kelp", 512, 512, Form::Kelp, 50, 50, DrawBonusBadges, 0);
  add(69, "gui/logo.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawLogoSheet, 0);
  add(70, "gui/menu3.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawMenu3, 0);
  add(71, "gui/menu4.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawMenu4, 0);
  add(72, "gui/menu5.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawMenu5, 0);
  add(73, "gui/menu6.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawMenu6, 0);
  add(74, "gui/menu7.kelp", 4, 4, Form::Kelp, 0, 0, DrawBlank, 0);
  // The size follows from the cells: 32 frames of 32 px make 1024 across, and five gem kinds make
  // 5 * 32 = 160 down.
  add(75, "birds1/diamonds.kelp", 1024, 160, Form::Kelp, 32, 32, DrawGems, 0);
  add(76, "gui/thanks.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawThanksSheet, 0);
  add(77, "birds1/birds.kelp", 1024, 1024, Form::Kelp, 100, 100, DrawWorkerBirds, 0);
  add(78, "birds1/egges.kelp", 1024, 1024, Form::Kelp, 100, 100, DrawEggSheet, 0);
  add(79, "birds1/money.kelp", 256, 256, Form::Kelp, 50, 50, DrawCoins, 0);
  add(80, "gui/loose.jpg", 800, 600, Form::Jpeg, 0, 0, DrawLostPicture, 0);
  // Fifteen 50 px strip frames in two columns take eight rows, y 0-400, and the 600 px backdrop
  // below them ends at 1000, inside the 1024 canvas.
  add(97, "tiles/preloder.kelp", 1024, 1024, Form::Kelp, 0, 0, DrawPreloader, 0);
  // From here on id is 0, which many rows share, so such a row is told apart by its path.
  for (int n = 1; n <= 5; ++n)
    add(0, "gui/Splash" + std::to_string(n) + ".jpg", 800, 600, Form::Jpeg, 0, 0, DrawSplash, n);
  for (int n = 1; n <= 6; ++n)
    add(0, "story/frame" + std::to_string(n) + ".jpg", 1024, 1024, Form::Jpeg, 0, 0,
        DrawStoryPicture, n);
  // The endings share DrawStoryPicture with the frames above, so their numbers are shifted past
  // 1-6: end1 passes 11 and end10 passes 20.
  for (int n = 1; n <= 10; ++n)
    add(0, "story/end" + std::to_string(n) + ".jpg", 1024, 1024, Form::Jpeg, 0, 0,
        DrawStoryPicture, 10 + n);
  add(0, "gui/icon.png", 64, 64, Form::Png, 0, 0, DrawIcon, 0);
  return t;
}

}  // namespace

// The table is built on the first call and then stays unchanged, so the reference remains valid
// and threads can read it without a lock.
const std::vector<TextureJob>& TextureJobs() {
  static const std::vector<TextureJob> table = BuildTable();
  return table;
}

}  // namespace art

bool BakeTextures(const BakeContext& ctx) {
  const auto& jobs = art::TextureJobs();
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  std::mutex logMutex;
  auto worker = [&] {
    // next++ hands out each index once, so no two workers draw the same job. Each worker stops at
    // its first index past the end: with 3 jobs and 2 workers, next finishes at 5.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const art::TextureJob& job = jobs[i];
      // An exception that left a thread function would end the whole program. Caught per job, it
      // costs only that picture, and the worker goes on to the next.
      try {
        art::Canvas canvas(job.width, job.height);
        job.draw(canvas, job.param);
        const std::string path = BakePath(ctx, job.path);
        switch (job.form) {
          case art::Form::Kelp: art::WriteKelp(canvas, path); break;
          case art::Form::Jpeg: art::WriteJpeg(canvas, path); break;
          case art::Form::Png: art::WritePng(canvas, path); break;
        }
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "texture %s: %s\n", job.path.c_str(), e.what());
        ok = false;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 32 becomes
  // 16, which also bounds how many canvases exist at once.
  const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
  // The workers use this function's locals by reference, so all must finish before it returns;
  // only then is ok final.
  for (auto& th : threads) th.join();
  return ok;
}
