/*
 * Keeps the sound switch in the game store and in memory. After `init` has made the single
 * instance, `load` must succeed before the switch is read, changed or saved, since each of these
 * asserts that a value is present. A change is written at once.
 */
#include "game/core/Settings.h"

#include "engine/audio/SoundManager.h"
#include "engine/runtime/Singletons.h"
#include "game/core/GameStore.h"
#include "game/shared/Assert.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {
constexpr const char* STORE_KEY = "settings";
constexpr int VERSION = 0;
}  // namespace

void Settings::init() {
    assertThat(!Singletons::find<Settings>());
    Singletons::create<Settings>();
}

Settings& Settings::get() {
    return Singletons::require<Settings>();
}

void Settings::load() {
    const Record stored = openGameStore().get(STORE_KEY);
    // The type is tested as well as the value, so that a version of another type cannot pass for
    // version 0. Without a matching version, or with a "soundOn" that is no flag, the sound is on.
    const bool current = stored["version"].isNumber() && stored.number("version") == VERSION;
    _soundOn = current && stored["soundOn"].isFlag() ? stored["soundOn"].truthy() : true;
    SoundManager::get().setMasterMute(!*_soundOn);
}

void Settings::save() const {
    writeGameStore(STORE_KEY, {{"soundOn", sound()}, {"version", VERSION}});
}

bool Settings::sound() const {
    assertLoaded();
    return *_soundOn;
}

void Settings::setSound(bool on) {
    assertLoaded();
    _soundOn = on;
    save();
}

void Settings::assertLoaded() const {
    assertThat(_soundOn.has_value(), "setting should be loaded");
}

}  // namespace game
