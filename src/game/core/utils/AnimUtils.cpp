/*
 * Looks up a bone by name, checks it before use, and returns the very sprite it now displays for
 * the caller to fill.
 */
#include "game/core/utils/AnimUtils.h"

#include "game/shared/Assert.h"

using namespace engine;

namespace game {

std::shared_ptr<Sprite> AnimUtils::replaceBoneWithSprite(Armature& armature, std::string_view boneName) {
    ArmatureBone* bone = armature.getBone(boneName);
    assertThat(bone != nullptr, "Failed to find bone " + std::string(boneName));
    auto sprite = std::make_shared<Sprite>();
    bone->setDisplay(sprite);
    return sprite;
}

}  // namespace game
