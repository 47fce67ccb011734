/*
 * Puts a blinking sign at the right edge of the HUD's pop-up layer, sounds the warning, and
 * removes the sign on destruction. Without the animation there is neither sign nor sound, and
 * `update` does nothing.
 */
#include "game/run/hud/Attention.h"

#include "engine/display/Stage.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/GameState.h"
#include "game/run/hud/RunHud.h"
#include "game/shared/anim/BatchSheetUtils.h"

namespace game {

using namespace engine;

Attention::Attention(double y) : _blink(BatchSheetUtils::createBatchSheetAnim("rocket_attention")) {
    constexpr double MARGIN = 20;
    if (!_blink)
        return;
    // "idle" comes first so that the width is measured on it, before "activate" starts.
    _blink->play("idle");
    _blink->setPosition({Stage::get().stageWidth() - _blink->width() - MARGIN, y});
    _blink->play("activate");
    _completed = _blink->completed.connect([this](const std::string&) { _blink->play("idle", true); });
    GameState::current().hud().popUpLayer().addChild(_blink);
    BrakkoSounds::get().rocketAttention();
}

Attention::~Attention() {
    if (_blink)
        _blink->removeFromParent();
}

void Attention::update(double seconds) {
    if (_blink)
        _blink->advanceTime(seconds);
}

}  // namespace game
