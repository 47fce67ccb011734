#pragma once

#include "game/core/PoolStat.h"
#include "game/shared/AnimLoader.h"

namespace game {

class CachedArmatureFactory;

/// Animation file, by path or base name, to the number of armatures to build ahead.
using AnimCounts = std::map<std::string, int>;

/// The animation loader of a run. Its `getAsset` lends armatures from pools: one goes back when the last copy
/// of the pointer dies or is reset. Take its display out of your view first; going back does not do that.
class CachedAnimLoader : public AnimLoader {
public:
    CachedAnimLoader();

    /// Reads each baked file into the registry of sheets and fills a pool for each other one. Once per run.
    void initAssetCache(const AnimCounts& counts);
    PoolStats getStat() const;

private:
    CachedArmatureFactory& pools() const;
};

}  // namespace game
