#pragma once

#include "engine/framework/PhysicsObject.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Record.h"

#include <initializer_list>

namespace game {

/// How descriptors and presets are read. A descriptor's "x" is its left edge in cells, its "y" the height of
/// its top edge above the bottom of the stage.
class Common {
public:
    using Keys = std::initializer_list<std::string_view>;

    static constexpr int CELL_SIZE = 60;
    static constexpr std::string_view DEFAULT_PRESET_NAME = "default";

    /// The descriptor's value where it has the key, else the preset's. Throws `DataError`.
    static double getNumber(engine::Record descriptor, engine::Record preset, std::string_view key);
    /// In level pixels. Throws `DataError`, also for a place or size that no level could mean.
    static engine::Placement getPosSizeObj(engine::Record descriptor, engine::Record preset);
    /// The inverse: the "x" and "y" of a body.
    static engine::Point recalPosToCell(const engine::Placement& body);

    /// These log every key that is missing.
    static bool checkRequiredParams(engine::Record record, const engine::Logger& logger, Keys keys);
    static bool checkRequiredParamsAndPreset(engine::Record descriptor, const engine::Logger& logger,
                                             Keys descriptorKeys, Keys presetKeys);
    /// Absent, and logged, when there is none.
    static engine::Record getPreset(engine::Record descriptor, const engine::Logger& logger);

    /// What the object counts as in the run's statistics: its preset's name, or for the default its type.
    static std::string getTaskName(engine::Record descriptor);
};

}  // namespace game
