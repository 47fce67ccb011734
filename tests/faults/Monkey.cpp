/*
 * Turns random numbers into input events for a game under test. Each act() picks one habit from a
 * weighted table, performs it through the driver and then may let some frames pass. Fingers that
 * stay down are remembered between events, so that later ones can move or lift them and letGo()
 * can clear them. The choices are drawn from the generator that the caller hands in, so its seed
 * decides the sequence.
 */
#include "faults/Monkey.h"

#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"

namespace test {

using namespace engine;

namespace {

constexpr int FINGERS = 3;
// The held fingers are 0 to 2, so quick taps use 3 and never collide with one that is still down.
constexpr int QUICK_FINGER = FINGERS;

void collectTargets(const DisplayObject& object, std::vector<Point>& targets) {
    // Returning here skips the children too, as a hidden parent hides them.
    if (!object.visible)
        return;
    if (object.clicked.hasListeners() || dynamic_cast<const ui::Button*>(&object))
        targets.push_back(object.getBounds(nullptr).centre());
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            collectTargets(*child, targets);
}

/// The middle of everything that takes taps, covered or not.
std::vector<Point> tapTargets() {
    std::vector<Point> targets;
    Stage& stage = Stage::get();
    collectTargets(stage, targets);
    collectTargets(stage.movieLayer(), targets);
    collectTargets(stage.systemLayer(), targets);
    return targets;
}

}  // namespace

void Monkey::act() {
    struct Habit {
        double share;
        void (Monkey::*action)();
    };
    // The first eight shares add up to 0.95. The last is 1 instead of 0.05, so that the search
    // below stops inside the table even after rounding.
    static constexpr Habit HABITS[] = {
        {0.30, &Monkey::tapTarget},     {0.20, &Monkey::tapAnywhere}, {0.24, &Monkey::useFinger},
        {0.10, &Monkey::useKey},        {0.04, &Monkey::pressBack},   {0.03, &Monkey::switchActivation},
        {0.02, &Monkey::switchNetwork}, {0.02, &Monkey::jumpClock},   {1, &Monkey::idle}};
    double roll = _random.next();
    const Habit* habit = HABITS;
    // A roll of 0.55 falls to 0.25, then to 0.05, and goes below zero at the third entry, which is
    // useFinger.
    while ((roll -= habit->share) >= 0)
        ++habit;
    (this->*habit->action)();

    // The event may have ended the game, and then no more frames are asked for. Otherwise 1 to 6
    // pass.
    if (!_game.exitStatus() && chance(_patience))
        _game.step(1 + static_cast<int>(_random.index(6)));
}

void Monkey::letGo() {
    // The exchange empties the set and hands over the old one, which lives until the loop ends.
    for (const int finger : std::exchange(_fingersDown, {}))
        _game.release(finger);
    _game.setActive(true);
}

void Monkey::tapTarget() {
    const std::vector<Point> targets = tapTargets();
    // Without this, an index would be drawn from an empty list.
    if (targets.empty())
        return tapAnywhere();
    _game.press(QUICK_FINGER, targets[_random.index(targets.size())]);
    _game.release(QUICK_FINGER);
}

void Monkey::tapAnywhere() {
    _game.press(QUICK_FINGER, anywhere());
    _game.release(QUICK_FINGER);
}

void Monkey::useFinger() {
    const int finger = static_cast<int>(_random.index(FINGERS));
    // The insertion succeeds only if the finger was up. One that is already down is dragged in 30%
    // of cases and lifted in the rest.
    if (_fingersDown.insert(finger).second) {
        const std::vector<Point> targets = tapTargets();
        _game.press(finger,
                    targets.empty() || chance(0.5) ? anywhere() : targets[_random.index(targets.size())]);
    } else if (chance(0.3)) {
        _game.move(finger, anywhere());
    } else {
        _fingersDown.erase(finger);
        _game.release(finger);
    }
}

void Monkey::useKey() {
    constexpr Key CONTROLS[] = {Key::Space, Key::Ctrl, Key::Backspace};
    const Key key = chance(0.6) ? CONTROLS[_random.index(std::size(CONTROLS))]
                                : letterKey(static_cast<char>('a' + _random.index(26)));
    // Whether the key is down is not tracked, so repeated presses and releases without a press
    // occur as well.
    chance(0.55) ? _game.keyDown(key) : _game.keyUp(key);
}

void Monkey::pressBack() {
    // On the bare map it ends the game, which would leave little time for anything else.
    const bool wouldQuit = playtest::currentScreen() == "main" && !ui::PopUpManager::get().topPopUp();
    if (!wouldQuit || chance(0.05))
        _game.keyDown(Key::Back);
}

void Monkey::switchActivation() {
    // The state is drawn afresh and not flipped, so the same one may be set twice in a row.
    _game.setActive(chance(0.6));
}

void Monkey::switchNetwork() {
    _game.setNetwork(chance(0.7));
}

void Monkey::jumpClock() {
    constexpr double SPANS[] = {60, 3600, 86400, 86400 * 365 * 20};
    // The factor may be negative, so the clock also runs backwards: -0.5 with 3600 moves it by
    // -1800.
    _game.moveClock(_random.between(-1, 1) * SPANS[_random.index(std::size(SPANS))]);
}

void Monkey::idle() {
    // Patience is asked here as well as in act(), so an impatient monkey seldom gets this pause of
    // up to 119 frames.
    if (chance(_patience))
        _game.step(static_cast<int>(_random.index(120)));
}

/// The borders around the stage included.
Point Monkey::anywhere() {
    const Stage& stage = Stage::get();
    return {_random.between(-20, stage.stageWidth() + 20), _random.between(-20, stage.stageHeight() + 20)};
}

}  // namespace test
