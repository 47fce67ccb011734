#pragma once

#include <string>

namespace game {

/// A task as the campaign lists it.
struct TaskRecord {
    std::string id;  ///< such as "0103"; also the key of its text
    std::string icon;
    std::string preset;
    std::string type;       ///< of a `Countable`: what it counts
    double value = 0;       ///< of a `Countable`: the number to reach, or not to exceed
    std::string condition;  ///< of a `BoosterTask`: "all", or empty for none at all
};

/// What the tasks of one kind share.
struct TaskPreset {
    std::string className;
    std::string action;     ///< of a `Countable`
    std::string condition;  ///< of a `Countable`: "all", "less", or empty for at least
};

}  // namespace game
