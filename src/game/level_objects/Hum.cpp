/*
 * Counts the objects that hum in one shared number per kind, and switches the loop only when that
 * number leaves or reaches zero. An owner must call leave when it goes, or the loop plays on.
 */
#include "game/level_objects/Hum.h"

#include "engine/display/Stage.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {

struct HumVoices {
    int countElectroTrapOnScreen = 0;
    int countMovingTrapOnScreen = 0;
};

}  // namespace

Hum::Hum(Kind kind)
    : _kind(kind),
      _voices(kind == Kind::ElectroTrap ? Singletons::get<HumVoices>().countElectroTrapOnScreen
                                        : Singletons::get<HumVoices>().countMovingTrapOnScreen) {}

void Hum::update(double x, double width) {
    // With the camera at 1000, a stage 800 wide and a width of 100, it joins once x is below 1700.
    if (_counted || GameState::current().camera().position().x + Stage::get().stageWidth() - width <= x)
        return;
    _counted = true;
    if (_voices++ == 0)
        sound(true);
}

void Hum::leave() {
    if (std::exchange(_counted, false) && --_voices == 0)
        sound(false);
}

void Hum::sound(bool on) const {
    if (_kind == Kind::ElectroTrap)
        BrakkoSounds::get().elecroTrapIdle(on);
    else
        BrakkoSounds::get().movingTrap(on);
}

}  // namespace game
