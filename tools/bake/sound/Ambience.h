#pragma once

#include "bake/sound/Audio.h"

namespace bake {

/// Adds the reverberation of `send`, which is as long as `mix`. It dies away in `decay` seconds.
void addRoom(const Samples& send, double decay, Stereo& mix);

/// Adds echoes of `send`, `delay` seconds apart, to the left and the right in turn.
void addEcho(const Samples& send, double delay, Stereo& mix);

}  // namespace bake
