#pragma once

#include "engine/display/Color.h"
#include "engine/display/Texture.h"

#include <string_view>
#include <vector>

namespace game {

/// An image as it was in one frame. It is never on the display list, so it is only the values.
struct BatchQuad {
    engine::TexturePtr texture;
    engine::Matrix matrix;  ///< from the texture's space to the player's
    double alpha = 1;
    engine::Color color = engine::WHITE;
    engine::BlendMode blendMode = engine::BlendMode::Auto;
    bool touchable = false;
    bool visible = true;  ///< decides whether it has bounds; it is drawn either way
};

/// A marker bone in one frame, in the player's space.
struct Bone {
    engine::Matrix matrix;
    double width = 0;
    double height = 0;

    engine::Rect rect() const { return {matrix.tx, matrix.ty, width, height}; }
};

/// One baked frame.
struct QuadVector {
    std::vector<BatchQuad> data;  ///< back to front
    std::vector<std::pair<std::string, Bone>> bones;

    /// Null when the frame has no such marker.
    const Bone* findBone(std::string_view name) const {
        for (const auto& [boneName, bone] : bones) {
            if (boneName == name)
                return &bone;
        }
        return nullptr;
    }
};

}  // namespace game
