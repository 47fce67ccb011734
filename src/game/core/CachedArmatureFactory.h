#pragma once

#include "game/core/PoolStat.h"
#include "game/shared/anim/BatchFactory.h"

namespace game {

class UndisposableArmature;

/// Keeps a pool of armatures for each name. Always held by `shared_ptr`: lent armatures may outlive it.
class CachedArmatureFactory : public BatchFactory,
                              public std::enable_shared_from_this<CachedArmatureFactory> {
public:
    /// Takes back an armature that it has lent.
    void free(std::shared_ptr<UndisposableArmature> armature);
    /// Creates a pool, which stays empty when the armature cannot be built.
    void prealloc(const std::string& name, int count);
    /// Lends an armature until the last copy of the pointer has gone; null when none can be built.
    engine::ArmaturePtr getArmature(std::string_view name) override;
    void dispose() override;
    PoolStats getStat() const;

protected:
    engine::ArmaturePtr generateArmature() override;

private:
    struct Pool {
        std::vector<std::shared_ptr<UndisposableArmature>> idle;
        int total = 0;
        int peak = 0;

        int inUse() const { return total - static_cast<int>(idle.size()); }
    };

    bool grow(Pool& pool, std::string_view name);

    std::map<std::string, Pool, std::less<>> _poolDict;
    bool _disposed = false;
};

}  // namespace game
