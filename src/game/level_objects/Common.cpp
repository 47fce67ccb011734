/*
 * Turns level descriptors and their presets into positions, checks and names. Positions are
 * converted between cells measured from the stage's bottom and body centres in pixels measured
 * from its top. The checks report problems through the caller's logger and return a result, while
 * the numeric readers throw, so callers that check first get the fuller report.
 */
#include "game/level_objects/Common.h"

#include "engine/display/Stage.h"
#include "game/core/Presets.h"

namespace game {

using namespace engine;

namespace {

constexpr double MAX_PIXELS = 1e7;
constexpr double MAX_SIZE = 1e5;

std::string presetName(Record descriptor) {
    return descriptor["preset"] ? descriptor["preset"].toText() : std::string(Common::DEFAULT_PRESET_NAME);
}

}  // namespace

double Common::getNumber(Record descriptor, Record preset, std::string_view key) {
    return (descriptor.has(key) ? descriptor : preset).number(key);
}

// On a stage 640 high, x 3, y 2, width 120 and height 60 give left 180 and top 640 - 120 = 520,
// hence the centre (240, 550).
Placement Common::getPosSizeObj(Record descriptor, Record preset) {
    const double width = getNumber(descriptor, preset, "width");
    const double height = getNumber(descriptor, preset, "height");
    const double left = descriptor.number("x") * CELL_SIZE;
    const double top = Stage::get().stageHeight() - getNumber(descriptor, preset, "y") * CELL_SIZE;
    // A size of zero and one of exactly the maximum both pass.
    if (std::min(width, height) < 0 || std::max(width, height) > MAX_SIZE)
        throw DataError("its size is out of range");
    if (std::max(std::abs(left), std::abs(top)) > MAX_PIXELS)
        throw DataError("its place is out of range");
    return {left + width / 2, top + height / 2, width, height};
}

// The example above comes back as (240 - 60) / 60 = 3 and (640 + 30 - 550) / 60 = 2.
Point Common::recalPosToCell(const Placement& body) {
    return {(body.x - body.width / 2) / CELL_SIZE,
            (Stage::get().stageHeight() + body.height / 2 - body.y) / CELL_SIZE};
}

bool Common::checkRequiredParams(Record record, const Logger& logger, Keys keys) {
    bool complete = true;
    // Goes on after the first gap, so that one pass reports them all.
    for (const std::string_view key : keys) {
        if (!record.has(key)) {
            logger.error("Object is missing parameter {0}", key);
            complete = false;
        }
    }
    return complete;
}

bool Common::checkRequiredParamsAndPreset(Record descriptor, const Logger& logger, Keys descriptorKeys,
                                          Keys presetKeys) {
    // With an incomplete descriptor the preset is not looked up, as its type may be what is
    // missing.
    if (!checkRequiredParams(descriptor, logger, descriptorKeys))
        return false;
    const Record preset = getPreset(descriptor, logger);
    return preset && checkRequiredParams(preset, logger, presetKeys);
}

Record Common::getPreset(Record descriptor, const Logger& logger) {
    const std::string type = descriptor["type"].toText();
    const Record presets = Presets::presets().getAllPresets()[type];
    if (!presets) {
        logger.error("missing presets for object type {0}", type);
        return {};
    }
    const std::string name = presetName(descriptor);
    // Logged but not thrown: the absent record is returned, and callers test it as false.
    if (!presets[name])
        logger.error("missing preset {0} for object type {1}", name, type);
    return presets[name];
}

std::string Common::getTaskName(Record descriptor) {
    const std::string name = presetName(descriptor);
    // A crate of type "Box" with preset "big" counts as "big"; with "default", an empty name or no
    // preset it counts as "Box".
    return name.empty() || name == DEFAULT_PRESET_NAME ? descriptor["type"].toText() : name;
}

}  // namespace game
