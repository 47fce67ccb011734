/*
 * Uses the saved setting as the new mute state, then stores its opposite.
 */
#include "game/menu/SoundSwitch.h"

#include "engine/audio/SoundManager.h"
#include "game/core/Settings.h"

namespace game {

void toggleSound() {
    const bool wasOn = Settings::get().sound();
    engine::SoundManager::get().setMasterMute(wasOn);
    Settings::get().setSound(!wasOn);
}

}  // namespace game
