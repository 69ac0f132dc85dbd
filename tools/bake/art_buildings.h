// The town's buildings: the 35 upgrades and the seven stages of the town hall, each drawn to
// fill a box (standing on its bottom edge) so the town sheets, the upgrade pictures and the
// story pictures show the same building.
#pragma once

#include "art_common.h"

namespace art {

// Upgrade 1..35 (the names of the language table's slots 100..134) filling (x, y, w, h).
void DrawUpgradeBuilding(cairo_t* cr, int upgrade, double x, double y, double w, double h);
// Town-hall stage 1..7 (a birdhouse tower growing grander) filling (x, y, w, h).
void DrawHallStage(cairo_t* cr, int stage, double x, double y, double w, double h);

}  // namespace art
