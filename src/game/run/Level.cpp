/*
 * Loads a campaign level and feeds its objects to the run as the camera moves. `load` reads the
 * file, `unpack` turns it into the object stream and requests its animations, and a level that
 * allows buying energy then waits for the player's answer before it reports success. Later calls
 * work on that stream.
 */
#include "game/run/Level.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Uncaught.h"
#include "game/level_objects/RenderOrder.h"
#include "game/level_objects/ZOrderController.h"
#include "game/run/FourthEnergyOffer.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/Assert.h"
#include "game/shared/LoaderProvider.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Level"};
}

Level::Level() = default;
Level::~Level() = default;

void Level::updateLevel(GameState& state, int cameraLeft, int maxNew) {
    _objects.update(state, cameraLeft, maxNew);
    // The hero's layer depends on the number of objects, so it is set again after each update of
    // the stream.
    state.getHero().setLayer(RenderOrder::LEVEL_OBJECT + _objects.objectCount());
}

void Level::load(const std::string& path, Callback onLoaded, Callback onError) {
    logger.info("Start loading file {0}", path);
    assertThat(!_loading.active(), "load is called while other loading is processed");
    _levelName = path;
    _loading = loadJsonFile(path, [this, onLoaded = std::move(onLoaded),
                                   onError = std::move(onError)](Loaded<JsonDocument> file) {
        if (!unpack(file))
            return onError();
        if (!buyEnergyAllow())
            return onLoaded();
        // An offer that cannot be shown would hold the loading screen for good.
        const bool offered = guarded([&] {
            // The offer gets its own copy of `onLoaded`, as the answer may come after this
            // callback has returned.
            _offer = std::make_unique<FourthEnergyOffer>(_levelName, [this, onLoaded](bool taken) {
                _addedEnergy = taken ? 1 : 0;
                onLoaded();
            });
        });
        // `offered` is tested first because `_offer` may still be null when the constructor threw.
        if (!offered || !_offer->isOpen()) {
            _offer.reset();
            onError();
        }
    });
}

bool Level::addCustomObject(const std::string& type, const std::string& preset, int x, int y) {
    const Json entry{{"preset", preset}, {"type", type}, {"x", x}, {"y", y}};
    return _objects.addObject(GameState::current(), Descriptor(entry, ZOrderController::Z_ORDER_RABBITS));
}

bool Level::unpack(Loaded<JsonDocument>& file) {
    try {
        if (!file)
            throw DataError(file.error);
        logger.info("File {0} is loaded", _levelName);
        // The stream must be replaced before the count, since `data()` reads from it. If unpacking
        // throws, the old stream stays.
        _objects = ObjectStream(LevelData::unpackLevel(**file, _levelName));
        AnimCounts counts;
        data().calcAnimCountForDict(counts);
        LoaderProvider::getInst().animLoader().initAssetCache(counts);
        return true;
    } catch (const DataError& error) {
        logger.error("Failed to load file {0}: {1}", _levelName, error.what());
        return false;
    }
}

}  // namespace game
