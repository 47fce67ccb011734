/*
 * Builds backgrounds from the records of the backgrounds table and turns the camera's position
 * into movement. `create` lets the record's "type" choose the class, and a failed build falls back
 * first to the default and then to a plain, empty background. `update` hands the difference
 * between two camera positions to the virtual `scroll`.
 */
#include "game/level_objects/backgrounds/BaseBackground.h"

#include "engine/runtime/Logger.h"
#include "game/core/BackgroundsData.h"
#include "game/level_objects/backgrounds/BackgroundAir.h"
#include "game/level_objects/backgrounds/BackgroundTunnel.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"BaseBackground"};

std::shared_ptr<BaseBackground> build(Record descriptor) {
    if (!descriptor)
        throw DataError("the backgrounds table lacks it");
    const std::string& type = descriptor.text("type");
    if (type == "BackgroundAir")
        return std::make_shared<BackgroundAir>(descriptor);
    if (type == "BackgroundTunnel")
        return std::make_shared<BackgroundTunnel>(descriptor);
    throw DataError("there is no background of the type " + type);
}

}  // namespace

std::shared_ptr<BaseBackground> BaseBackground::create(std::string_view backgroundName) {
    constexpr std::string_view DEFAULT = "background";
    const std::string_view key = backgroundName.empty() ? DEFAULT : backgroundName;
    try {
        return build(BackgroundsData::get()[key]);
    } catch (const DataError& error) {
        logger.error("Failed to build the background {0}: {1}", key, error.what());
        // A failing default ends here with the plain object. Calling `create(DEFAULT)` again would
        // recurse without end.
        return key == DEFAULT ? std::make_shared<BaseBackground>() : create(DEFAULT);
    }
}

void BaseBackground::update(double cameraLeft) {
    // With 100 remembered, a camera at 130 scrolls by 30.
    scroll(cameraLeft - _prevValue);
    _prevValue = cameraLeft;
}

}  // namespace game
