/*
 * Plays a pickup's leaving animation and kills the pickup when it ends. `start` picks between a
 * flight in three parts and one animation in place; the player's `completed` signal then reaches
 * `playNext`, which starts the next part or ends the pickup. During a flight `update` also moves
 * the pickup, reading from the player which part is on.
 */
#include "game/level_objects/PickupExit.h"

#include "engine/display/Stage.h"
#include "engine/framework/State.h"
#include "engine/runtime/Logger.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Coins"};

constexpr std::array<std::string_view, 3> FLIGHT{"deactivate_1", "deactivate_2", "deactivate_3"};
constexpr std::string_view IN_PLACE = "deactivate";

}  // namespace

PickupExit::PickupExit(GameObject& pickup, Descriptor descriptor)
    : _pickup(pickup), _zOrder(std::move(descriptor)) {}

void PickupExit::start(const BatchSheetAnimPtr& player) {
    _player = player;
    _completion = player->completed.connect([this](const std::string& finished) { playNext(finished); });
    if (std::all_of(FLIGHT.begin(), FLIGHT.end(),
                    [&](std::string_view part) { return player->hasAnimation(part); }))
        startFlight();
    else if (player->hasAnimation(IN_PLACE))
        player->play(IN_PLACE);
    else
        logger.error("can`t find 'deactivate' animation");
}

void PickupExit::update(double seconds) {
    if (!_flying)
        return;
    _flightTime += seconds;
    // The movement lasts as long as the first part; during the later parts the pickup is held at
    // `_finish`. A length of 0 also counts as arrived, which keeps the division below from being
    // by zero.
    const bool arrived = _player->animationID() != FLIGHT[0] || _totalTime <= 0;
    const Point onScreen = arrived ? _finish : _start + (_finish - _start) * (_flightTime / _totalTime);
    _pickup.setPosition(_pickup.state()->camera().corner() + onScreen);
}

void PickupExit::startFlight() {
    _flying = true;
    // Kept relative to the camera's corner, which `update` adds back in each frame, so the pickup
    // keeps its course on the screen while the camera moves.
    _start = _pickup.position() - _pickup.state()->camera().corner();
    _finish = {Stage::get().stageWidth() / 2, Stage::get().stageHeight() / 4};
    _totalTime = _player->getDurationAnim(FLIGHT[0]);
    _player->play(FLIGHT[0]);
    _zOrder.changeZ(ZOrderController::Z_ORDER_RABBITS);
}

void PickupExit::playNext(const std::string& finished) {
    if (finished == FLIGHT[0])
        _player->play(FLIGHT[1]);
    else if (finished == FLIGHT[1])
        _player->play(FLIGHT[2]);
    else
        _pickup.kill();
}

}  // namespace game
