/*
 * Builds the game's catalogues in one fixed sequence, called once by `Startup::onSoundLoaded`, by
 * which time the parameters have passed their check and the profile and texts are loaded.
 */
#include "app/Catalogues.h"

#include "game/core/BackgroundsData.h"
#include "game/core/Campaign.h"
#include "game/core/Macro.h"
#include "game/core/Presets.h"
#include "game/core/TaskManager.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunParams.h"

namespace app {

using namespace game;

void initCatalogues() {
    Campaign::init();
    Macro::init();
    BackgroundsData::init();
    Presets::presets().loadPresets();
    FreeRunParams::init();
    BoosterManager::init();
    TaskManager::init();
}

}  // namespace app
