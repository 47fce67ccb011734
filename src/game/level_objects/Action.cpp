/*
 * Carries an id to a named object of the current run, which must implement `IActionTarget` to
 * receive it.
 */
#include "game/level_objects/Action.h"

#include "game/level_objects/Common.h"
#include "game/level_objects/IActionTarget.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Action"};
}

std::optional<Action> Action::create(Record record) {
    if (!Common::checkRequiredParams(record, logger, {"id", "target"}))
        return std::nullopt;
    return Action(record["id"].toText(), record["target"].toText());
}

void Action::apply() const {
    // Without a run there is nothing to act on, so the call ends silently.
    const GameState* run = GameState::getState();
    if (!run)
        return;
    // Looked up by name at each call, so the target need not exist when the action is created.
    const GameObjectPtr object = run->getObjectByName(_target);
    if (!object)
        logger.error("Failed to find the target {0} of the action {1}", _target, _id);
    else if (auto* target = dynamic_cast<IActionTarget*>(object.get()))
        target->apply(_id);
    else
        logger.error("The object {0} cannot be the target of an action", _target);
}

}  // namespace game
