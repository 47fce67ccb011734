#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>

namespace game {

/// Decodes every entry of the sound archive on a worker, registers it with the sound manager under its
/// file name and calls `done`, which may be empty. An archive that cannot be read ends the program.
engine::Subscription loadSoundArchive(std::function<void()> done);

}  // namespace game
