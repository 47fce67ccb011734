#pragma once

#include "engine/skeleton/Armature.h"

namespace game {

class CachedArmatureFactory;

/// An armature that outlives its owners: it goes from one to the next through its pool.
class UndisposableArmature : public engine::Armature {
public:
    /// The pointer that an owner gets. When its last copy goes the armature is disposed, so that happens
    /// once.
    static engine::ArmaturePtr lend(std::shared_ptr<UndisposableArmature> armature);

    UndisposableArmature(std::shared_ptr<engine::Sprite> display, std::weak_ptr<CachedArmatureFactory> pool);

    /// Its real end. The display, which some view may still hold, is left empty.
    void disposeUndisposable();

private:
    /// Back to the pool: without listeners, stopped at the start of "idle", at the origin.
    void dispose();

    std::weak_ptr<CachedArmatureFactory> _pool;
};

}  // namespace game
