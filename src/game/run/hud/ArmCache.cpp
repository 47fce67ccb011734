/*
 * Builds a black box with a small, empty text field; the constructor does not put it on the stage.
 */
#include "game/run/hud/ArmCache.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace game {

using namespace engine;

ArmCache::ArmCache() : HudPiece(std::make_shared<Sprite>()) {
    auto& box = static_cast<Sprite&>(display());
    box.setY(25);
    // The box covers what lies beneath without blending.
    box.blendMode = BlendMode::None;
    box.add<Quad>(100, 100, BLACK);
    box.add<TextField>(98, 100, "", TextFormat{.size = 8, .hAlign = HAlign::Left, .vAlign = VAlign::Top})
        ->setX(2);
}

}  // namespace game
