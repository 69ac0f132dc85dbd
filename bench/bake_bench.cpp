// How long the data baker takes to write the whole source/ folder, the wait a fresh build
// adds (the target is well under 30 s). Run from the build folder; the repository is taken
// from NESTWICK_SOURCE_DIR, or the build folder's parent.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_BakeWholeFolder(benchmark::State& state) {
  const char* repo = std::getenv("NESTWICK_SOURCE_DIR");
  std::filesystem::path data = std::filesystem::path(repo ? repo : "..") / "data";
  std::filesystem::path out = std::filesystem::temp_directory_path() / "nestwick_bake_bench";
  if (!std::filesystem::exists("nestwick_bake") || !std::filesystem::exists(data)) {
    state.SkipWithError("run from the build folder of the repository");
    return;
  }
  std::string command = "./nestwick_bake '" + data.string() + "' '" + out.string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the baker failed");
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_BakeWholeFolder)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
