/*
 * Shows a lantern whose sensor body stays in the level while its picture is placed separately, in
 * background coordinates. The hero's touch counts it and plays the lighting animation, after which
 * it loops in its lit state. The picture must be placed again whenever the body is shifted.
 */
#include "game/level_objects/Lantern.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Lantern::create(const ObjectSource& source) {
    auto player = ObjectUtils::createPlayer(source.preset);
    if (!player)
        return nullptr;
    const std::optional<Rect> bounds = player->getViewBounds();
    // The lamp's offset is worked out from these bounds, so there is no placing it without them.
    if (!bounds)
        throw DataError("its animation has no \"bounds\" in \"idle\"");
    return std::make_shared<Lantern>(source, std::move(player), *bounds);
}

Lantern::Lantern(const ObjectSource& source, BatchSheetAnimPtr player, const Rect& bounds)
    : LevelObject(source),
      _taskName(source.taskName),
      _player(std::move(player)),
      _lampOffset{-bounds.x - width() / 2, -bounds.y - height() / 2} {
    _player->play("idle", true);
    // Measured after "idle" has started, so that it is the unlit lamp's width.
    _lampWidth = _player->width();
    _completion = _player->completed.connect([this](const std::string&) { _player->play("idle_on", true); });
    placeLamp();
}

void Lantern::shiftBy(Point delta) {
    // The body moves first, because placeLamp reads its new position.
    LevelObject::shiftBy(delta);
    placeLamp();
}

void Lantern::update(double seconds) {
    _player->advanceTime(seconds);
}

void Lantern::handleBeginContact(const Contact& contact) {
    if (!ObjectUtils::isHero(contact.other))
        return;
    ObjectUtils::count(_taskName);
    BrakkoSounds::get().lampTurnOn();
    _player->play("activate");
}

void Lantern::placeLamp() {
    // A decoration layer takes a view at its place on the screen; within the layer it counts from the layer's
    // origin.
    const BaseBackground& background = GameState::current().getBackground();
    // Without a parent there is no layer origin to take off.
    const double origin = _player->parent() ? background.getPosition(true) : 0;
    // With the body at 1500, offset -30, camera 1000 and origin -200, x becomes 1470 - 800 = 670.
    _player->setPosition(position() + _lampOffset - Point{background.cameraLeft() + origin, 0});
}

}  // namespace game
