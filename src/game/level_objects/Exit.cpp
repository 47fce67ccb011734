#include "game/level_objects/Exit.h"

#include "engine/display/Quad.h"
#include "engine/runtime/Logger.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Exit"};
constexpr std::string_view ACTIVATE = "activate";
}  // namespace

std::shared_ptr<PhysicsObject> Exit::create(const ObjectSource& source) {
    // Without it the level could not be won, and the hero would run on for ever: an exit whose animation
    // cannot be made (the view factory has said why) ends the level all the same, unseen.
    return std::make_shared<Exit>(source, ObjectUtils::createArmature(source));
}

Exit::Exit(const ObjectSource& source, ArmaturePtr armature)
    : LevelObject(source), _armature(std::move(armature)) {
    if (!_armature) {
        auto area = std::make_shared<Quad>(width(), height(), 0xFF0000);
        area->alpha = 0;
        show(std::move(area));
        return;
    }
    _armature->play("idle");
    ObjectUtils::initOffsetByBounds(*this, *_armature);
    show(_armature);
}

void Exit::handleBeginContact(const Contact& contact) {
    if (!ObjectUtils::isHero(contact.other))
        return;
    logger.info("Exit reached");
    GameState::current().finishCross(true);
    // Nothing would tell the end of an animation that is not there.
    if (!_armature || !_armature->hasAnimation(ACTIVATE)) {
        logger.error("The exit has no animation \"{0}\", and the level ends without it", ACTIVATE);
        return GameState::current().finishAnimationFinish();
    }
    _armature->play(ACTIVATE);

    const auto finish = [](const std::string&) { GameState::current().finishAnimationFinish(); };
    _events.clear();
    _events += _armature->completed.connect(finish);
    _events += _armature->loopCompleted.connect(finish);
    _events += _armature->frameLabel.connect([](const std::string& label) {
        if (label == "win_word")
            BrakkoSounds::get().gameWin();
    });
}

void Exit::destroy() {
    _events.clear();
    _armature.reset();
}

}  // namespace game
