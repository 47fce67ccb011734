/*
 * Binds letters to named input actions and polls them on each update. Booster keys start a booster
 * and show its pop-up; the other two flip a setting.
 */
#include "game/run/DeveloperKeys.h"

#include "engine/framework/GameEngine.h"
#include "game/run/BoosterManager.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/hud/RunHud.h"

namespace game {

using namespace engine;

namespace {

// The type serves both as the name of the input action and as the key into the booster catalogue,
// so it must match the catalogue's spelling.
struct BoosterKey {
    const char* type;
    char letter;
};

constexpr BoosterKey BOOSTER_KEYS[] = {{"gatling", 'G'}, {"plane", 'P'},       {"jetpack", 'J'},
                                       {"nitro", 'N'},   {"double_gear", 'D'}, {"magnet", 'M'},
                                       {"shield", 'S'}};
constexpr const char* OVERLAY = "_armcache";
constexpr const char* OMNIPOTENT = "_omnipotent";

}  // namespace

DeveloperKeys::DeveloperKeys() {
    Input& input = GameEngine::get().input();
    for (const BoosterKey& key : BOOSTER_KEYS)
        _bindings += input.bind(key.type, letterKey(key.letter));
    _bindings += input.bind(OVERLAY, letterKey('A'));
    _bindings += input.bind(OMNIPOTENT, letterKey('O'));
}

void DeveloperKeys::update(GameState& state) const {
    const Input& input = GameEngine::get().input();
    // Comes before the pause check, so it also works in a paused run, unlike the keys below.
    if (input.justPressed(OMNIPOTENT))
        Hero::setOmnipotent(!Hero::omnipotent());
    if (state.paused())
        return;
    for (const BoosterKey& key : BOOSTER_KEYS) {
        // A type that the catalogue lacks is passed over.
        if (input.justPressed(key.type) && BoosterManager::get().getBoosterByType(key.type)) {
            BoosterManager::get().boosterStart(key.type);
            state.showBoosterPopup(key.type);
        }
    }
    if (input.justPressed(OVERLAY))
        state.hud().armCache.show(!state.hud().armCache.isVisible());
}

}  // namespace game
