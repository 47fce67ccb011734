#pragma once

#include "bake/sound/Meter.h"

#include <optional>
#include <span>

namespace bake {

/// A sound that lasts longer is music; the effects' loops are a few seconds.
constexpr double MUSIC_LENGTH = 20;

/// How often the music and two effects that happen to meet pass full scale, as the game's mixer adds them at
/// full volume: of `meetings` meetings drawn from a fixed seed, each of a music track from a random place, an
/// effect, and a second one that starts at a random time while the first sounds. Any two may be the same.
/// Nothing when the sounds hold no music or no effect.
std::optional<std::size_t> meetingsOverFullScale(std::span<const DecodedSound> sounds, std::size_t meetings);

}  // namespace bake
