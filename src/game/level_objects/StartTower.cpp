/*
 * Plays the countdown at the start of a run and tells the run when it begins and ends. The
 * constructor reports the start, `initialize` plays "activate", and the frame labels met on the
 * way go to `speak`, which plays the matching sound. When "activate" is over, `onFinished`
 * switches to "idle" and reports the finish, so each start needs that animation to end.
 */
#include "game/level_objects/StartTower.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {

struct CountdownWord {
    std::string_view label;
    void (BrakkoSounds::*play)();
};

constexpr CountdownWord COUNTDOWN[] = {
    {"three", &BrakkoSounds::downcounterthree},
    {"two", &BrakkoSounds::downcountertwo},
    {"one", &BrakkoSounds::downcounterone},
    {"go", &BrakkoSounds::downcountergo},
};

// Labels that are not in the table are passed over in silence.
void speak(const std::string& label) {
    for (const CountdownWord& word : COUNTDOWN)
        if (word.label == label)
            (BrakkoSounds::get().*word.play)();
}

}  // namespace

std::shared_ptr<PhysicsObject> StartTower::create(const ObjectSource& source) {
    return ObjectUtils::withArmature<StartTower>(source);
}

StartTower::StartTower(const ObjectSource& source, ArmaturePtr armature)
    : LevelObject(source), _armature(std::move(armature)) {
    // Checked before the run is told of the start, so a tower that fails here has not yet held
    // anyone.
    if (!_armature->hasAnimation("activate"))
        throw DataError("its animation has no \"activate\", so it would hold the hero for ever");
    ObjectUtils::initOffsetByBounds(*this, *_armature);
    show(_armature);
    GameState::current().startAnimationStart(x() - viewOffset().x);
}

void StartTower::initialize() {
    LevelObject::initialize();
    const auto finished = [this](const std::string& animation) { onFinished(animation); };
    _events += _armature->completed.connect(finished);
    // Both signals lead to the same handler, so the end is noticed whether "activate" is reported
    // as finished or as a finished loop. Loops of "idle" arrive here as well and are filtered out
    // by name.
    _events += _armature->loopCompleted.connect(finished);
    _events += _armature->frameLabel.connect(speak);
    // Played after the connections are made, so that a label on the very first frame is heard.
    _armature->play("activate");
    _armature->advanceTime(0);
}

void StartTower::destroy() {
    _events.clear();
    _armature.reset();
}

void StartTower::onFinished(const std::string& animation) {
    if (animation != "activate")
        return;
    _armature->play("idle");
    GameState::current().startAnimationFinish();
}

}  // namespace game
