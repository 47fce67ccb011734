#pragma once

#include "solve/Course.h"

namespace solve {

/// Draws a whole course with the game's own pictures, in rows of 48 cells under a ruler, with the hero's way
/// as dots and the spans of rockets as bars. A long course takes several sheets: `file`, then with "-2" and
/// so on.
void drawOverview(const std::filesystem::path& appFolder, const Course& course,
                  const std::vector<engine::Point>& way, const std::filesystem::path& file);

}  // namespace solve
