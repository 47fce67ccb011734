#pragma once

namespace game {

/// Switches all sound off or on, and saves the setting.
void toggleSound();

}  // namespace game
