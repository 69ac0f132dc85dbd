// Town map files for tests: the header and twelve-double records, as the town reads them.
#pragma once

#include <string>
#include <vector>

struct TownRecordFields {
  double id = 0, parent = -1, texture = 3, group = 0;
  double columns = 1, rows = 1, width = 40, height = 40;
  double firstFrame = 0, frameCount = 1, x = 0, y = 0;
};

std::string TownMapBytes(const std::vector<TownRecordFields>& records,
                         const std::string& magic = "KELPGAME");
