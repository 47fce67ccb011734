#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/skeleton/Armature.h"

namespace engine {

/// The shared clock: it advances armatures in every frame, also while a game is paused.
class ArmatureClock {
public:
    /// The armature is on the clock for as long as the subscription lasts.
    static Subscription add(const ArmaturePtr& armature) {
        return Runtime::get().enterFrame.connect([weak = std::weak_ptr(armature)](double seconds) {
            if (const auto alive = weak.lock())
                alive->advanceTime(seconds);
        });
    }
};

}  // namespace engine
