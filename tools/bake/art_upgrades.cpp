// Texture 49: the upgrade pictures. Upgrade index i (0..34) is the 126x120 card at
// (150*(i%5), 150*(i/5)); the hall pictures are (750,0) (first hall) and (750,150) (final
// hall). Each card is a small framed scene of the building, readable at 57 px.
#include <algorithm>

#include "art_buildings.h"
#include "art_scenery.h"
#include "art_textures.h"
#include "town_sheets.h"

namespace art {

namespace {

void Card(cairo_t* cr, double x, double y) {
  RoundRect(cr, x + 3, y + 3, 120, 114, 14);
  FillOutlineWith(cr, Hex(0xc89850), Hex(0x5a3e10), 3);
  cairo_save(cr);
  RoundRect(cr, x + 9, y + 9, 108, 102, 9);
  cairo_clip(cr);
  Sky(cr, x, y, 126, 120, Hex(0x8ccdf0), Hex(0xd8f0fb));
  Hills(cr, x, x + 126, y + 92, 4, y + 120, Hex(pal::kGrass), static_cast<uint64_t>(x + y));
  cairo_restore(cr);
}

void Fit(double w, double h, double boxW, double boxH, double& outW, double& outH) {
  const double s = std::min(boxW / w, boxH / h);
  outW = w * s;
  outH = h * s;
}

}  // namespace

void DrawUpgradePictures(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (const town_sheets::UpgradeCell& u : town_sheets::kUpgrades) {
    const int i = u.upgrade - 1;
    const double x = 150.0 * (i % 5), y = 150.0 * (i / 5);
    Card(cr, x, y);
    double w, h;
    Fit(u.w, u.h, 100, 88, w, h);
    cairo_save(cr);
    RoundRect(cr, x + 9, y + 9, 108, 102, 9);
    cairo_clip(cr);
    DrawUpgradeBuilding(cr, u.upgrade, x + 63 - w / 2, y + 106 - h, w, h);
    cairo_restore(cr);
  }
  for (int k = 0; k < 2; ++k) {
    const double x = 750, y = 150.0 * k;
    Card(cr, x, y);
    cairo_save(cr);
    RoundRect(cr, x + 9, y + 9, 108, 102, 9);
    cairo_clip(cr);
    DrawHallStage(cr, k == 0 ? 1 : 7, x + 13, y + 12, 100, 98);
    cairo_restore(cr);
  }
}

}  // namespace art
