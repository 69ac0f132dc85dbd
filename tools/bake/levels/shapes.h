// The curve shapes of the level table that are traced from a formula and fitted into a box,
// and the small pieces (a start point, straight runs, arcs) that join shapes into one path.
#pragma once

#include <string>
#include <vector>

#include "../levels.h"

namespace levels {

// Number i of a shape line's words; `ok` goes false when it is missing or not a number.
double NumberAt(const std::vector<std::string>& p, size_t i, bool& ok);

// Traces `p` (the shape name first, then its numbers) onto the end of `dense`. Returns false
// when the name is not one of these shapes; `ok` goes false on missing or bad numbers.
bool TraceCurveShape(const std::vector<std::string>& p, std::vector<Pt>& dense, bool& ok);

}  // namespace levels
