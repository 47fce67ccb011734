/*
 * Handles a waiting pickup from creation to its flight off the screen. Collecting starts a booster
 * if the preset lists some, then counts, scores and announces the pickup, and hands its picture to
 * the exit animation, which update drives. The double gear booster affects nuts twice over: in how
 * many are counted and in which picture they show. A singleton remembers the latest pickup
 * collected, so that of several in flight only that one plays the arrival sound.
 */
#include "game/level_objects/Coins.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Uncaught.h"
#include "game/core/LevelStatistic.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/BoosterManager.h"
#include "game/run/GameState.h"
#include "game/run/boosters/DoubleGear.h"
#include "game/shared/anim/BatchSheetUtils.h"

namespace game {

using namespace engine;

namespace {

struct PickupSound {
    std::string_view taskName;
    void (BrakkoSounds::*play)();
};

constexpr PickupSound SOUNDS[] = {
    {Coins::NUT, &BrakkoSounds::pickupGear},
    {"star", &BrakkoSounds::pickupStar},
    {"battery", &BrakkoSounds::pickupBattery},
    {"rabbit", &BrakkoSounds::pickipRabbit},
};

/// Of all pickups in flight only this one chimes on arrival.
struct CollectedLast {
    // Weak, so it does not keep a removed pickup alive; once that one is gone the lock gives null
    // and matches no other.
    std::weak_ptr<GameObject> pickup;
};

bool nutsCountDouble() {
    return BoosterManager::get().activeAs<DoubleGear>() != nullptr;
}

BatchSheetAnimPtr createPlayer(Record preset, bool doubled) {
    return BatchSheetUtils::createBatchSheetAnim(preset[doubled ? "double_view" : "view"].text("texture"));
}

}  // namespace

std::shared_ptr<PhysicsObject> Coins::createCoins(const ObjectSource& source) {
    // The double picture needs both the running booster and a preset that has one; otherwise the
    // plain view is used. Without a player no pickup is made.
    const auto player = createPlayer(source.preset, nutsCountDouble() && source.preset.has("double_view"));
    return player ? std::make_shared<Coins>(source, player) : nullptr;
}

Coins::Coins(const ObjectSource& source, const BatchSheetAnimPtr& player)
    : LevelObject(source),
      _preset(source.preset),
      _objName(source.taskName),
      _weight(_preset.integer("weight", 0)),
      _xOffset(_preset.number("xOffset")),
      _exit(*this, source.descriptor) {
    for (const Record booster : _preset["boosters"].items())
        _boosters.push_back(booster.text());
    // The body moves left by the offset and setPlayer moves the view right by it, so the picture
    // keeps its place: with x 500 and offset 20, the body is at 480 and the view is shifted by 20.
    setX(x() - _xOffset);
    setPlayer(player);
}

void Coins::collect() {
    if (_collected)
        return;
    // First, so that a box whose booster cannot start is not used up.
    if (!_boosters.empty())
        startBooster();
    _collected = true;
    // Each new pickup takes over from the one before, which then arrives silently even if it is
    // still in flight.
    Singletons::get<CollectedLast>().pickup = weak_from_this();
    const bool doubled = _objName == NUT && nutsCountDouble();
    // Doubling touches the count alone; the weight is scored once either way.
    ObjectUtils::count(_objName, doubled ? 2 : 1);
    ObjectUtils::addScores(_weight);
    announce(doubled);
    setFilter({category::BAD_GUYS, category::NONE});
    _exit.start(_player);
}

void Coins::setDoubleView(bool on) {
    // Any animation other than "idle" means that the pickup is no longer waiting, and a swap would
    // cut it short.
    if (_objName != NUT || _player->animationID() != "idle" || !_preset.has("double_view"))
        return;
    // If the new player cannot be made, the old picture stays.
    if (const auto player = createPlayer(_preset, on))
        setPlayer(player);
}

void Coins::update(double seconds) {
    _player->advanceTime(seconds);
    _exit.update(seconds);
}

void Coins::setPlayer(const BatchSheetAnimPtr& player) {
    _player = player;
    // Cleared first, so that a swap starts from the same state as the first player did and offsets
    // do not add up.
    setViewOffset({});
    showLooping(player);
    setViewOffset(viewOffset() + Point{_xOffset, 0});
    _labels = player->frameEvent.connect([this](const BatchFrameEvent& event) {
        if (event.frameLabel == "fallen_star" && Singletons::get<CollectedLast>().pickup.lock().get() == this)
            BrakkoSounds::get().fallenStar();
    });
}

void Coins::startBooster() const {
    // Needs a list that is not empty, which collect checks before calling.
    const std::string& type = _boosters[Runtime::get().random().index(_boosters.size())];
    BoosterManager::get().boosterStart(type);
    GameState::getLevelStatistic().actionApplied(LevelStatistic::COLLECT, "boosters", 1);
    // Only news of the booster, which runs without it.
    guarded([&] { GameState::current().showBoosterPopup(type); });
}

void Coins::announce(bool doubled) const {
    if (doubled)
        BrakkoSounds::get().pickupDoubleGear();
    // A name that is not in the table plays nothing here.
    for (const PickupSound& sound : SOUNDS)
        if (sound.taskName == _objName)
            (BrakkoSounds::get().*sound.play)();
    if (_objName == NUT)
        GameState::current().updateCog(
            toUnsigned(GameState::getLevelStatistic().getValueByActionType(LevelStatistic::DEACTIVATE, NUT)));
}

}  // namespace game
