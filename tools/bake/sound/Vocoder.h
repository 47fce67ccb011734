#pragma once

#include "bake/sound/Audio.h"

namespace bake {

/// The robot voice: the pitch of `carrier` with the vowels and consonants of `speech`, as long as the
/// carrier.
Samples vocode(const Samples& carrier, const Samples& speech);

}  // namespace bake
