// The program's entry point: start-up, the engine loop, shutdown.
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/shutdown.h"
#include "app/start_up.h"
#include "app/user_folder.h"
#include "engine/k_engine.h"
#include "engine/k_music_fader.h"
#include "engine/k_profile_store.h"
#include "engine/k_results_export.h"

int main(int argc, char** argv) {
  K_ResultsExport::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Static storage keeps the fader alive behind the global pointer after main returns.
  static K_MusicFader musicFader;
  g_musicFader = &musicFader;
  K_ProfileStore::GetInstance()->SetFolder(BuildUserFolder() + "/Save/");
  LoadSettings();

  g_hge = hgeCreate(HGE_VERSION);
  // The states are set before System_Initiate, which starts the engine with them.
  SetEngineStates();
  // A failed start gives back the engine reference and the profile store here, since Shutdown is
  // not reached.
  if (!g_hge->System_Initiate()) {
    g_hge->Release();
    g_hge = nullptr;
    K_ProfileStore::Release();
    return 1;
  }
  StartLoading();
  g_hge->System_Start();  // until the quit message
  Shutdown();
  return 0;
}
