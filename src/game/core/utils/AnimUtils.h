#pragma once

#include "engine/skeleton/Armature.h"

namespace game {

class AnimUtils {
public:
    /// Makes the bone show a new empty sprite, and so whatever is put into that. Asserts that the bone
    /// exists.
    static std::shared_ptr<engine::Sprite> replaceBoneWithSprite(engine::Armature& armature,
                                                                 std::string_view boneName);
};

}  // namespace game
