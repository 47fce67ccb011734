/*
 * Moves a kinematic sensor back and forth between two ends, with a still base at each. create()
 * derives the path from the placement's rectangle, and update() turns the elapsed phase into a
 * position through progress(). The bases are objects of their own in the state, so the trap adds,
 * shifts and kills them along with itself.
 */
#include "game/level_objects/MovingTrap.h"

#include "engine/framework/State.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/IDamageable.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

namespace {

GameObjectPtr createBase(std::string name, Point place, const BatchSheetAnimPtr& picture) {
    auto base = std::make_shared<GameObject>(std::move(name), place);
    picture->play("idle");
    base->setView(picture);
    picture->initOffsetByBounds(*base);
    base->setLayer(RenderOrder::LEVEL_OBJECT_BEFORE);
    return base;
}

}  // namespace

std::shared_ptr<PhysicsObject> MovingTrap::create(const ObjectSource& source) {
    const Pictures pictures{ObjectUtils::createPlayer(source.preset),
                            {ObjectUtils::createPlayer(source.preset, "texture1"),
                             ObjectUtils::createPlayer(source.preset, "texture1")}};
    if (!pictures.trap || !pictures.bases[0])
        return nullptr;
    const Placement area = source.placement;
    const Size size{source.preset.number("minWidth"), source.preset.number("minHeight")};
    // The trap's centre can travel only what its own size leaves free. An area of 300 by 100
    // centred on (400, 200) and a trap of 100 by 40 give a range of (200, 60) and a first centre
    // of (300, 170).
    const Point range{area.width - size.width, area.height - size.height};
    ObjectSource inCorner = source;
    inCorner.placement = {area.x - range.x / 2, area.y - range.y / 2, size.width, size.height};
    return std::make_shared<MovingTrap>(inCorner, range, pictures);
}

MovingTrap::MovingTrap(const ObjectSource& source, Point range, const Pictures& pictures)
    : LevelObject(source),
      _damage(source.preset.number("damage", 0)),
      _time(std::max(Common::getNumber(source.entry(), source.preset, "time"), 0.0)),
      _delay(std::max(Common::getNumber(source.entry(), source.preset, "delay"), 0.0)),
      _from(position()),
      _to(position() + range) {
    bodyDef().type = BodyDef::Type::Kinematic;
    bodyDef().sensor = true;
    setFilter({category::BAD_GUYS, category::GOOD_GUYS});
    showLooping(pictures.trap);

    // The descriptor's "mirror" wins over the preset's, even when it is false.
    const bool mirrored = (source.entry().has("mirror") ? source.entry() : source.preset)["mirror"].truthy();
    if (mirrored)
        std::swap(_from.y, _to.y);
    setPosition(_from);
    _bases = {createBase(name() + "_base1", mirrored ? _to : _from, pictures.bases[0]),
              createBase(name() + "_base2", mirrored ? _from : _to, pictures.bases[1])};
}

void MovingTrap::shiftBy(Point delta) {
    LevelObject::shiftBy(delta);
    // update() sets the position from these ends, so shifting the body alone would be undone at
    // the next step.
    _from = _from + delta;
    _to = _to + delta;
    for (const GameObjectPtr& base : _bases)
        base->shiftBy(delta);
}

void MovingTrap::initialize() {
    LevelObject::initialize();
    for (const GameObjectPtr& base : _bases)
        state()->add(base);
}

void MovingTrap::update(double seconds) {
    // The constructor raises negative times to zero, so a period of zero means that both are zero.
    // The trap then rests at its start, and fmod never divides by zero.
    if (const double period = 2 * (_time + _delay); period > 0) {
        _phase = std::fmod(_phase + seconds, period);
        setPosition(_from + (_to - _from) * progress());
    }
    _hum.update(x(), width());
}

void MovingTrap::handleBeginContact(const Contact& contact) {
    // The trap is a sensor, and missiles ignore sensors, so it has to set them off itself.
    if (auto* missile = dynamic_cast<Missile*>(&contact.other))
        missile->explode();
    else if (auto* victim = dynamic_cast<IDamageable*>(&contact.other))
        victim->damage(_damage, {}, {});
}

void MovingTrap::destroy() {
    _hum.leave();
    for (const GameObjectPtr& base : _bases)
        base->kill();
}

double MovingTrap::progress() const {
    // Each leg rests first and then travels. With a delay of 1 and a time of 2, phase 0.5 gives 0,
    // phase 2 gives 0.5, phase 3.5 gives 1 and phase 5 gives 0.5 on the way back. With a time of
    // 0, `travelling` stays below zero, so nothing is divided by it.
    const double leg = _delay + _time;
    const bool returning = _phase >= leg;
    const double travelling = (returning ? _phase - leg : _phase) - _delay;
    const double covered = travelling > 0 ? travelling / _time : 0;
    return returning ? 1 - covered : covered;
}

}  // namespace game
