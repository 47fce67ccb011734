/*
 * Stacks strips and decoration layers and moves them together. `scroll` passes the same distance
 * to all six, while camera offsets, the vertical offset and resets go to the two decoration layers
 * alone.
 */
#include "game/level_objects/backgrounds/BackgroundAir.h"

namespace game {

using namespace engine;

BackgroundAir::BackgroundAir(Record descriptor)
    : _back(Sprite::add<TiledImage>(descriptor["back"])),
      _middle(Sprite::add<TiledImage>(descriptor["middle"])),
      _decoration(Sprite::add<DecorationBackgroundlayer>(descriptor["decoration"].number("speedMult"))),
      _first(Sprite::add<TiledImage>(descriptor["first"])),
      _decorationFloor(Sprite::add<DecorationBackgroundlayer>(descriptor["floor"].number("speedMult"))),
      _floor(Sprite::add<TiledImage>(descriptor["floor"])) {}

// The offset is not used here; `floor` alone decides which layer takes the view.
DisplayObjectPtr BackgroundAir::add(DisplayObjectPtr view, double, bool floor) {
    return layer(floor).add(std::move(view));
}

// The sign is turned because the layers are moved against the camera: an offset of 5 moves them by
// -5.
void BackgroundAir::applyOffsetCamera(double offsetX) {
    _decoration->update(-offsetX);
    _decorationFloor->update(-offsetX);
}

void BackgroundAir::setYOffset(double y) {
    _decoration->setYOffset(y);
    _decorationFloor->setYOffset(y);
}

void BackgroundAir::resetBackgroundPosition() {
    _decoration->resetBackgroundPosition();
    _decorationFloor->resetBackgroundPosition();
}

void BackgroundAir::scroll(double delta) {
    for (TiledImage* strip : {_back.get(), _middle.get(), _first.get(), _floor.get()})
        strip->update(delta);
    _decoration->update(delta);
    _decorationFloor->update(delta);
}

}  // namespace game
