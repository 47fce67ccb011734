/*
 * Keeps at most one animation on the HUD's pop-up layer, advances it and clears it when it
 * completes. `show` needs a current run with its HUD.
 */
#include "game/run/hud/PopupComboManager.h"

#include "engine/runtime/Singletons.h"
#include "game/run/GameState.h"
#include "game/run/hud/RunHud.h"

namespace game {

using namespace engine;

PopupComboManager& PopupComboManager::getInstance() {
    return Singletons::get<PopupComboManager>();
}

void PopupComboManager::show(BatchSheetAnimPtr anim) {
    if (_anim)
        return;
    _anim = std::move(anim);
    _completed = _anim->completed.connect([this](const std::string&) { clear(); });
    GameState::current().hud().popUpLayer().addChild(_anim);
}

void PopupComboManager::update(double seconds) {
    if (_anim)
        _anim->advanceTime(seconds);
}

void PopupComboManager::clear() {
    // This also runs from the animation's own completion. The local pointer keeps the animation
    // until it is off its parent, and a second call finds nothing to do.
    _completed.cancel();
    if (const auto anim = std::exchange(_anim, nullptr))
        anim->removeFromParent();
}

}  // namespace game
