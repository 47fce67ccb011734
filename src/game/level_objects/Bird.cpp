/*
 * Runs a bird through one change of phase: from perched it goes either to flying, when its
 * distance trigger fires, or to destroyed, when it is damaged. Both ways pass through leavePerch,
 * which ends its contacts and starts the matching animation. The completion handler then reads the
 * phase to decide between looping the flight and removing the bird.
 */
#include "game/level_objects/Bird.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Bird::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<Bird>(source);
}

Bird::Bird(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _preset(source.preset),
      _taskName(source.taskName),
      _damage(_preset.number("damage")),
      _damageAnim(_preset.text("damageAnim", "")),
      _weight(_preset.integer("weight", 0)),
      _player(std::move(player)),
      _trigger(_preset.number("distanceActivate"), _preset.number("activateTime"), [this] { takeOff(); }) {
    bodyDef().type = BodyDef::Type::Static;
    setFilter({category::BAD_GUYS, category::ALL});
    showLooping(_player);
    // One handler serves both endings, so the phase must be set before the animation is played.
    _completion = _player->completed.connect([this](const std::string&) {
        if (_phase == Phase::Destroyed)
            kill();
        else
            _player->play("fly", true);
    });
}

void Bird::damage(double, Point, std::string_view) {
    // Later hits are ignored, so a bird is counted and scored at most once, and not at all after
    // it has taken off.
    if (_phase != Phase::Perched)
        return;
    ObjectUtils::count(_taskName);
    ObjectUtils::addScores(_weight);
    leavePerch(Phase::Destroyed, "deactivate");
}

void Bird::update(double seconds) {
    _player->advanceTime(seconds);
    // The trigger may change the phase right here, in which case the flight below starts in the
    // same update.
    if (_phase == Phase::Perched)
        _trigger.update(x());
    if (_phase != Phase::Flying)
        return;
    _player->setPosition(_player->position() + _flight * seconds);
    if (_player->y() < _ceiling)
        kill();
}

void Bird::handleBeginContact(const Contact& contact) {
    if (_phase == Phase::Perched)
        ObjectUtils::hurtUnlessImmune(contact.other, *this, _damage, {}, _damageAnim);
}

void Bird::takeOff() {
    _ceiling = -Stage::get().stageHeight() - _player->height();
    const Point way{Runtime::get().random().next() * _preset.number("randomDistance", 0) +
                        _preset.number("offsetX", 0),
                    _ceiling - _player->y()};
    // Scales the way to the preset's speed: a way of (300, -400) is 500 long, so a speed of 1000
    // gives (600, -800) per second.
    _flight = way * (_preset.number("speed", 0) / way.length());
    leavePerch(Phase::Flying, "activate");
}

void Bird::leavePerch(Phase phase, std::string_view animation) {
    _phase = phase;
    setFilter({category::BAD_GUYS, category::NONE});
    _player->play(animation);
}

}  // namespace game
