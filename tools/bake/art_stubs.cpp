#include "art_textures.h"
namespace art {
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
