// The real program, headless: it starts, loads, runs, and on SIGTERM shuts down in order.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Starts ./nestwick (ctest runs from the build folder) in `workDir` with the user folder under
// `dataHome`, lets it run for `runFor` once it is up, sends SIGTERM and returns its wait status.
int RunGame(const fs::path& workDir, const fs::path& dataHome, std::chrono::milliseconds runFor,
            const std::vector<std::string>& args = {}) {
  const std::string program = (fs::current_path() / "nestwick").string();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(workDir.c_str()) != 0) _exit(99);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(98);
  }
  // Count from the moment the program is up (its signal handlers are in place by the time it
  // logs "StartLoaded"), however slowly a loaded machine starts it.
  const fs::path log = workDir / "log.log";
  const std::string before = fs::exists(log) ? ReadFile(log) : "";
  for (int i = 0; i < 600; ++i) {
    const std::string now = fs::exists(log) ? ReadFile(log) : "";
    if (now != before && now.find("StartLoaded") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(runFor);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(AppRun, SigtermEndsAHeadlessRunWithAnOrderlyShutdown) {
  ASSERT_TRUE(fs::exists("nestwick"));
  const fs::path work = MakeTempDir("run");
  const fs::path data = MakeTempDir("xdg");
  if (fs::exists("source")) fs::create_directory_symlink(fs::absolute("source"), work / "source");
  const fs::path results = work / "results.txt";

  const int status = RunGame(work, data, std::chrono::seconds(3), {"-results", results.string()});
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const std::string log = ReadFile(work / "log.log");
  EXPECT_EQ(log.rfind("Cleared log!\nDate: ", 0), 0u) << log;
  for (const char* milestone : {"  StartLoaded\n", "  init func\n", "  load resources start\n",
                                "  load resources end\n", "  Game initialized....\n"})
    EXPECT_NE(log.find(milestone), std::string::npos) << milestone << " missing in\n" << log;
  EXPECT_LT(log.find("StartLoaded"), log.find("Game initialized...."));

  const fs::path ini = data / "Ambervale" / "Nestwick" / "nest_wick.ini";
  ASSERT_TRUE(fs::exists(ini));
  EXPECT_EQ(fs::file_size(ini), 28u);
  EXPECT_TRUE(fs::is_directory(data / "Ambervale" / "Nestwick" / "Save"));

  // A second start empties the log before writing to it.
  RunGame(work, data, std::chrono::milliseconds(500));
  const std::string second = ReadFile(work / "log.log");
  EXPECT_EQ(second.rfind("Cleared log!\n", 0), 0u);
  EXPECT_EQ(second.find("Cleared log!", 1), std::string::npos);
}

TEST(AppRun, SigtermDuringLoadingWaitsForTheLoadingThread) {
  const fs::path work = MakeTempDir("run");
  const fs::path data = MakeTempDir("xdg");
  if (fs::exists("source")) fs::create_directory_symlink(fs::absolute("source"), work / "source");
  const int status = RunGame(work, data, std::chrono::milliseconds(300));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadFile(work / "log.log").find("Game initialized...."), std::string::npos);
  EXPECT_EQ(fs::file_size(data / "Ambervale" / "Nestwick" / "nest_wick.ini"), 28u);
}

}  // namespace
