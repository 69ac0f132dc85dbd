#include "art_textures.h"
namespace art {
void DrawWorkerBirds(Canvas&, int) {}
void DrawEggSheet(Canvas&, int) {}
void DrawBonusSymbols(Canvas&, int) {}
void DrawBonusBadges(Canvas&, int) {}
void DrawGems(Canvas&, int) {}
void DrawCoins(Canvas&, int) {}
void DrawLauncher(Canvas&, int) {}
void DrawCage(Canvas&, int) {}
void DrawTileSheet(Canvas&, int) {}
void DrawLevelBackground(Canvas&, int) {}
void DrawClouds(Canvas&, int) {}
void DrawTownBackdrop(Canvas&, int) {}
void DrawPreloader(Canvas&, int) {}
void DrawTownSheet(Canvas&, int) {}
void DrawTownHall(Canvas&, int) {}
void DrawUpgradePictures(Canvas&, int) {}
void DrawCursorSheet(Canvas&, int) {}
void DrawBlank(Canvas&, int) {}
void DrawIcon(Canvas&, int) {}
void DrawMenu5(Canvas&, int) {}
void DrawMenu2(Canvas&, int) {}
void DrawMenu3(Canvas&, int) {}
void DrawMenu4(Canvas&, int) {}
void DrawMenu6(Canvas&, int) {}
void DrawLogoSheet(Canvas&, int) {}
void DrawThanksSheet(Canvas&, int) {}
void DrawLostPicture(Canvas&, int) {}
void DrawSplash(Canvas&, int) {}
void DrawStoryPicture(Canvas&, int) {}
}
