// The loading screen as the player first sees it: the time from exec of a fresh process to the
// end of the first frame that draws the loading screen, and the cost of one loading-screen
// frame on the headless software renderer. Run from the build folder, where source/ is.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/settings_file.h"
#include "app/start_up.h"
#include "app/user_folder.h"
#include "engine/k_app_state.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_preloader.h"
#include "engine/k_profile_store.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "support/test_env.h"

namespace {

constexpr const char* kChildVariable = "NESTWICK_FIRST_FRAME_FD";

int64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int g_reportFd = -1;

// The program's own frame; once a frame has drawn the loading screen, the time goes to the
// parent and the child ends at once.
bool ReportingFrame() {
  const bool loadingScreen = g_preloaderActive && g_preloader != nullptr;
  FrameFunc();
  if (loadingScreen) {
    const int64_t now = MonotonicNs();
    if (write(g_reportFd, &now, sizeof now) != sizeof now) _exit(2);
    _exit(0);
  }
  return false;
}

// The child: the program's start-up as main() runs it, with the reporting frame.
int RunChild(int fd) {
  g_reportFd = fd;
  static K_MusicFader musicFader;
  g_musicFader = &musicFader;
  K_ProfileStore::GetInstance()->SetFolder(BuildUserFolder() + "/Save/");
  LoadSettings();
  g_hge = hgeCreate(HGE_VERSION);
  SetEngineStates();
  g_hge->System_SetState(HGE_FRAMEFUNC, &ReportingFrame);
  if (!g_hge->System_Initiate()) return 1;
  StartLoading();
  g_hge->System_Start();
  return 3;  // the loop ended without a loading-screen frame
}

std::string g_self;

void BM_FirstLoadingScreenFrameFromExec(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path source = fs::absolute("source");
  const fs::path dir = MakeTempDir("first-frame");
  fs::create_symlink(source, dir / "source");
  fs::create_directories(dir / "home");
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const int64_t start = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      if (chdir(dir.c_str()) != 0) _exit(4);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
      setenv(kChildVariable, std::to_string(fds[1]).c_str(), 1);
      execl(g_self.c_str(), g_self.c_str(), static_cast<char*>(nullptr));
      _exit(5);
    }
    close(fds[1]);
    int64_t end = 0;
    const bool got = read(fds[0], &end, sizeof end) == sizeof end;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!got) {
      state.SkipWithError("the child drew no loading screen");
      break;
    }
    state.SetIterationTime(double(end - start) / 1e9);
  }
  fs::remove_all(dir);
  state.SetLabel("target <= 100 ms");
}
BENCHMARK(BM_FirstLoadingScreenFrameFromExec)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

bool NoFrame() { return false; }

void BM_LoadingScreenFrame(benchmark::State& state) {
  HGE* hge = StartHeadlessEngine(false);
  hge->System_SetState(HGE_FRAMEFUNC, &NoFrame);
  g_hge = hge;
  g_resources = new K_ResourceManager(hge);
  LoadLoadingScreenTextures(*g_resources);
  g_preloader = new K_Preloader;
  g_preloader->FadeIn();
  auto frame = [&] {
    hge->System_RunFrames(1);  // the engine's own frame start: timer, uploads
    if (hge->Gfx_BeginScene()) {
      hge->Gfx_Clear(0);
      g_preloader->Update();
      g_preloader->Render();
      hge->Gfx_EndScene();
    }
  };
  for (int i = 0; i < 60; ++i) frame();  // the overlay has faded out: all of it shows
  for (auto _ : state) frame();
  delete g_preloader;
  g_preloader = nullptr;
  delete g_resources;
  g_resources = nullptr;
  g_hge = nullptr;
  StopHeadlessEngine(hge);
  state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_LoadingScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (const char* fd = std::getenv(kChildVariable)) return RunChild(std::atoi(fd));
  g_self = std::filesystem::canonical("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
