#pragma once

#include "engine/runtime/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The texts on the stage that are neither hidden, cut away nor behind the loading movie; back to front.
std::vector<std::string> visibleTexts();

/// Where a tap reaches the topmost button with that label. Throws `PlaytestError` when there is none.
engine::Point findButton(std::string_view label);

}  // namespace playtest
