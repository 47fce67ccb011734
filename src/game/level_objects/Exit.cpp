#include "game/level_objects/Exit.h"

#include "engine/runtime/Logger.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Exit"};
}

std::shared_ptr<PhysicsObject> Exit::create(const ObjectSource& source) {
    return ObjectUtils::withArmature<Exit>(source);
}

Exit::Exit(const ObjectSource& source, ArmaturePtr armature)
    : LevelObject(source), _armature(std::move(armature)) {
    _armature->play("idle");
    ObjectUtils::initOffsetByBounds(*this, *_armature);
    show(_armature);
}

void Exit::handleBeginContact(const Contact& contact) {
    if (!ObjectUtils::isHero(contact.other))
        return;
    logger.info("Exit reached");
    _armature->play("activate");

    const auto finish = [](const std::string&) { GameState::current().finishAnimationFinish(); };
    _events.clear();
    _events += _armature->completed.connect(finish);
    _events += _armature->loopCompleted.connect(finish);
    _events += _armature->frameLabel.connect([](const std::string& label) {
        if (label == "win_word")
            BrakkoSounds::get().gameWin();
    });
    GameState::current().finishCross(true);
}

void Exit::destroy() {
    _events.clear();
    _armature.reset();
}

}  // namespace game
