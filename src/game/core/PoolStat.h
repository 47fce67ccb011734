#pragma once

#include <map>
#include <string>

namespace game {

struct PoolStat {
    int count = 0;  ///< in use now
    int max = 0;    ///< in use at once, at the most
    int total = 0;  ///< ever built

    friend bool operator==(const PoolStat&, const PoolStat&) = default;
};

/// By the armature's name.
using PoolStats = std::map<std::string, PoolStat>;

}  // namespace game
