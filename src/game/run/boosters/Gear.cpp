/*
 * Loops an armature on the runtime's frame signal inside a sprite that boosters can hang on a
 * bone. leaveWith replaces the loop with one run of another animation and disposes of the sprite
 * when that completes.
 */
#include "game/run/boosters/Gear.h"

#include "engine/runtime/Runtime.h"
#include "game/shared/LoaderProvider.h"

namespace game {

using namespace engine;

Gear::Gear(std::string_view armatureName, std::string_view marker, double speed)
    : _armature(LoaderProvider::getInst().animLoader().getAsset(armatureName)) {
    if (!_armature)
        return;
    _armature->play("idle", {.loops = Armature::FOREVER});
    // If the marker's corner lies at (12, 5), the display moves to (-12, -5).
    if (const ArmatureBone* bone = _armature->getBone(marker); bone && bone->display())
        _armature->display()->setPosition(-bone->display()->matrix().apply(Point{}));
    addChild(_armature->display());
    _events += Runtime::get().enterFrame.connect(
        [this, speed](double seconds) { _armature->advanceTime(seconds * speed); });
}

void Gear::leaveWith(std::string_view animation) {
    // An animation that cannot play would never complete, so the gear goes at once.
    if (!_armature || !_armature->hasAnimation(animation))
        return dispose();
    _armature->play(animation, {.loops = 1});
    _events += _armature->completed.connect([this](const std::string&) { dispose(); });
}

}  // namespace game
