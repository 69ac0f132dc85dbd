/*
 * Gives eleven drawing functions empty bodies, so their canvases stay as constructed; linking a
 * real definition beside this one would clash.
 */
#include "art_textures.h"
namespace art {
void DrawTileSheet(Canvas&, int) {}
void DrawLevelBackground(Canvas&, int) {}
void DrawClouds(Canvas&, int) {}
void DrawTownBackdrop(Canvas&, int) {}
void DrawPreloader(Canvas&, int) {}
void DrawTownSheet(Canvas&, int) {}
void DrawTownHall(Canvas&, int) {}
void DrawUpgradePictures(Canvas&, int) {}
void DrawLostPicture(Canvas&, int) {}
void DrawSplash(Canvas&, int) {}
void DrawStoryPicture(Canvas&, int) {}
}
