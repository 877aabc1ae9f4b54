// The window's buttons of irregular regions: Random regions puts a random
// layout of connected regions (generate/random_regions.h) in place of the
// boxes, one for which a grid exists under the rules switched on, and
// Boxes takes the boxes back. Both start an empty grid, as a new box size
// does, and say what they did in a line.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// False when nothing changed (busy, a rule that needs boxes, no grid under
// any layout tried: the last two with a line saying why).
bool RandomRegionsClick(Workbench& wb);
bool BoxesClick(Workbench& wb);

}  // namespace quillion
