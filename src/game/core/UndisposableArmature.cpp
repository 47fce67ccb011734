#include "game/core/UndisposableArmature.h"

#include "engine/runtime/Uncaught.h"
#include "game/core/CachedArmatureFactory.h"

using namespace engine;

namespace game {

ArmaturePtr UndisposableArmature::lend(std::shared_ptr<UndisposableArmature> armature) {
    // A count of its own on the same object. `shared_from_this` goes on using the first, which the deleter
    // holds and gives up at once: the deleter itself lasts as long as any weak pointer does.
    Armature* lent = armature.get();
    return {lent, [held = std::move(armature)](Armature*) mutable {
                guarded([&] { held->dispose(); });
                held.reset();
            }};
}

UndisposableArmature::UndisposableArmature(std::shared_ptr<Sprite> display,
                                           std::weak_ptr<CachedArmatureFactory> pool)
    : Armature(std::move(display)), _pool(std::move(pool)) {}

void UndisposableArmature::dispose() {
    clearListeners();
    display()->touched.clear();
    display()->clicked.clear();
    play("idle");
    stop();
    display()->setPosition({});
    if (const auto pool = _pool.lock())
        pool->free(std::static_pointer_cast<UndisposableArmature>(shared_from_this()));
    else
        disposeUndisposable();
}

void UndisposableArmature::disposeUndisposable() {
    display()->removeChildren();
}

}  // namespace game
