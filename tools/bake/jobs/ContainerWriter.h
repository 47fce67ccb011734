#pragma once

#include "engine/codec/Bytes.h"

namespace bake {

/// Plays a skeletal package through the game's own player, and writes what it shows as a baked container.
/// It opens a scope of singletons, so there must be no other. Calls from several threads take turns.
engine::Bytes writeContainer(engine::ByteView skeletalPackage, int fps);

}  // namespace bake
