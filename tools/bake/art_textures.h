// The texture table of the baker: every picture the game loads, its file, form, size and the
// grid it is cut along, and the drawing function that paints it.
#pragma once

#include <string>
#include <vector>

#include "art_common.h"
#include "bake.h"

namespace art {

enum class Form { Kelp, Jpeg, Png };

struct TextureJob {
  int id;            // resource id, or 0 for pictures outside the resource list
  std::string path;  // under source/
  int width, height;
  Form form;
  int cellW, cellH;  // grid drawn on the contact sheet (0: none)
  void (*draw)(Canvas&, int);
  int param;
};

// Every texture, splash, story picture and the window icon, in resource-id order.
const std::vector<TextureJob>& TextureJobs();

// Drawing functions, one file each.
void DrawBirdSheet(Canvas& c, int colour);       // art_birds.cpp: 1..8
void DrawEggPicture(Canvas& c, int);             // art_birds.cpp: 9
void DrawWorkerBirds(Canvas& c, int);            // art_workers.cpp: 77
void DrawEggSheet(Canvas& c, int);               // art_eggs.cpp: 78
void DrawBonusSymbols(Canvas& c, int);           // art_bonuses.cpp: 65
void DrawBonusBadges(Canvas& c, int);            // art_bonuses.cpp: 68
void DrawGems(Canvas& c, int);                   // art_treasure.cpp: 75
void DrawCoins(Canvas& c, int);                  // art_treasure.cpp: 79
void DrawLauncher(Canvas& c, int);               // art_launcher.cpp: 61
void DrawCage(Canvas& c, int);                   // art_cage.cpp: 62
void DrawTileSheet(Canvas& c, int id);           // art_tiles.cpp: 10..13
void DrawLevelBackground(Canvas& c, int id);     // art_backgrounds.cpp: 14..22
void DrawClouds(Canvas& c, int);                 // art_backgrounds.cpp: 67
void DrawTownBackdrop(Canvas& c, int);           // art_backgrounds.cpp: 64
void DrawPreloader(Canvas& c, int);              // art_preloader.cpp: 97
void DrawTownSheet(Canvas& c, int id);           // art_town.cpp: 23..48, 50
void DrawTownHall(Canvas& c, int);               // art_town.cpp: 51
void DrawUpgradePictures(Canvas& c, int);        // art_upgrades.cpp: 49
void DrawCursorSheet(Canvas& c, int);            // art_gui.cpp: 60
void DrawBlank(Canvas& c, int);                  // art_gui.cpp: 74
void DrawIcon(Canvas& c, int);                   // art_gui.cpp: window icon
void DrawMenu5(Canvas& c, int);                  // art_menu5.cpp: 72
void DrawMenu2(Canvas& c, int);                  // art_panels.cpp: 63
void DrawMenu3(Canvas& c, int);                  // art_panels.cpp: 70
void DrawMenu4(Canvas& c, int);                  // art_panels.cpp: 71
void DrawMenu6(Canvas& c, int);                  // art_panels.cpp: 73
void DrawLogoSheet(Canvas& c, int);              // art_logo.cpp: 69
void DrawThanksSheet(Canvas& c, int);            // art_thanks.cpp: 76
void DrawLostPicture(Canvas& c, int);            // art_pictures.cpp: 80
void DrawSplash(Canvas& c, int n);               // art_pictures.cpp: Splash1..5
void DrawStoryPicture(Canvas& c, int n);         // art_story.cpp: frame1..6 (1..6), end1..10 (11..20)

// Writes one PNG overview of every baked texture with its id and grid (reads them back from
// the source folder). `only` limits it to the listed ids (empty: all).
int WriteContactSheet(const std::string& sourceDir, const std::string& outPng,
                      const std::vector<std::string>& only);

}  // namespace art
