/*
 * Runs a flyer through waiting, fleeing and being shot down. `update` drives the clock and the
 * animation and, after the delay, calls `flee`, which kills the rabbit once it is past the right
 * edge of the screen. A hit by the hero's missile makes the drop, counts the rabbit and leaves the
 * kill to the end of the "deactivate" loop.
 */
#include "game/level_objects/Rabbit.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Rabbit::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<Rabbit>(source);
}

Rabbit::Rabbit(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _preset(source.preset),
      _delay(_preset.number("delay")),
      _acceleration{_preset.number("accelerationX"), _preset.number("accelerationY")},
      _maxSpeed{_preset.number("maxSpeedX"), _preset.number("maxSpeedY")},
      _player(std::move(player)) {
    bodyDef().type = BodyDef::Type::Kinematic;
    showLooping(_player);
}

// `_down` is not looked at here, so a rabbit that was shot goes on moving while "deactivate"
// plays.
void Rabbit::update(double seconds) {
    _clock += seconds;
    _player->advanceTime(seconds);
    if (_clock > _delay)
        flee(seconds);
}

void Rabbit::handleBeginContact(const Contact& contact) {
    auto* missile = dynamic_cast<Missile*>(&contact.other);
    if (!missile || !missile->isFromHero() || _down)
        return;
    // First, as a crate's: a rabbit whose drop cannot be made flies on, and the missile passes.
    if (!ObjectUtils::drop(*this, _preset))
        return;
    // Set before the rest so that a second missile during "deactivate" neither drops nor counts
    // again.
    _down = true;
    ObjectUtils::count("rabbit");
    _player->play("deactivate", true);
    _completion = _player->loopCompleted.connect([this](const std::string&) { kill(); });
    missile->explode();
}

// Speed grows by a fixed step in each call, not by time, and may end up to one step over the
// limit: with a limit of 100 and a step of 30 it goes 30, 60, 90, 120 and stays there. Only the
// movement is scaled by `seconds`.
void Rabbit::flee(double seconds) {
    if (_speed.x < _maxSpeed.x)
        _speed.x += _acceleration.x;
    if (_speed.y < _maxSpeed.y)
        _speed.y += _acceleration.y;
    setPosition(position() + _speed * seconds);
    // Out of reach: it has got away.
    if (getLeft() > state()->camera().position().x + Stage::get().stageWidth())
        kill();
}

}  // namespace game
