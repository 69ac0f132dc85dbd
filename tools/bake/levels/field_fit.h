// Two rules that keep a level's path where the player sees it: the head-up display bar covers
// the top of the field, and the big bird stands 230 px beside the cage, inside the field and
// off the path.
#pragma once

#include <vector>

#include "../levels.h"

namespace levels {

// The lowest y of a bird under the bar: the bar's wood ends at y 62 and its leaves at 70, and
// a chain bird is drawn 25 px above and below its path point.
constexpr double kBelowBar = 95;
// The lowest row of the path: the launcher's band (y 560) and the space above it stay free.
constexpr double kFieldBottom = 480;

// Whether the big bird, beside the cage at the end of the sampled main path `points` on the
// side of the cage's horizontal scale `side` (+1 right, -1 left), stands wholly inside the
// 800-px width.
bool BigBirdHasRoom(const std::vector<Pt>& points, double side);
// Whether the big bird there, at rest, leaning out or trembling, covers no chain bird on the
// path but those walking the last stretch into the cage.
bool BigBirdClearOfPath(const std::vector<Pt>& points, double side);
// The cage's horizontal scale: +1 or -1 the way the chain walks over the last 20 points,
// else the other way where only that gives the big bird room clear of the path; 0 where
// neither does, or where the cage at the path's end leaves x 80..720, y 80..470.
double CageScale(const std::vector<Pt>& points);
// Cuts `px` off the end of a traced path (keeping at least two points).
void CutEnd(std::vector<Pt>& dense, double px);

// A path whose birds would walk under the bar is squeezed towards its bottom rows until its
// top is at kBelowBar; points below stay in their order and shape (the cubics are mapped as
// they stand, which maps their curves exactly).
void LiftBelowBar(std::vector<Segment>& segments);

}  // namespace levels
