// The run of points a level's path segments sample into, as the game walks it: one point
// about every pixel, the segments joined end to end.
#pragma once

#include <vector>

#include "engine/k_point.h"
#include "game/k_level_data.h"

std::vector<K_Point> SampledRun(const std::vector<K_LevelSegment>& segments);
// A level's runs: the main mode walks its segments as one run, the variant each on its own.
std::vector<std::vector<K_Point>> LevelRuns(const std::vector<K_LevelSegment>& segments,
                                            bool variant);
