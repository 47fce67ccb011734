#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>
#include <string_view>

namespace game {

/// Whether the entry of the archive is played from its compressed bytes rather than decoded whole.
bool isStreamed(std::string_view entry);

/// Starts the decoding, the longest job of start-up, ahead of `loadSoundArchive`. Nothing else happens until
/// that is called.
void prefetchSoundArchive();

/// Decodes the entries of the sound archive on several workers, the music only as it plays, registers each
/// with the sound manager under its file name and calls `done`, which may be empty. An archive that cannot be
/// read ends the program.
engine::Subscription loadSoundArchive(std::function<void()> done);

}  // namespace game
