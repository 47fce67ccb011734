/*
 * Scrolls a wall and a floor by the same distance, each strip working out its own movement in
 * `update`.
 */
#pragma once

#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/level_objects/backgrounds/MixedTiledImage.h"
#include "game/level_objects/backgrounds/TiledImage.h"

namespace game {

/// A wall and a floor, without decorations.
class BackgroundTunnel : public BaseBackground {
public:
    // The wall gets the whole descriptor besides its own record. It is declared, and so added,
    // before the floor.
    explicit BackgroundTunnel(engine::Record descriptor)
        : _tileTunnel(Sprite::add<MixedTiledImage>(descriptor["wall"], descriptor)),
          _tileFloor(Sprite::add<TiledImage>(descriptor["floor"])) {}

private:
    void scroll(double delta) override {
        _tileTunnel->update(delta);
        _tileFloor->update(delta);
    }

    std::shared_ptr<MixedTiledImage> _tileTunnel;
    std::shared_ptr<TiledImage> _tileFloor;
};

}  // namespace game
