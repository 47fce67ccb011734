/*
 * Lends armatures by name and takes them back for reuse. getArmature draws on the idle list of a
 * pool and builds only when that is empty; free returns an armature to the list. What is built but
 * not idle counts as in use.
 */
#include "game/core/CachedArmatureFactory.h"

#include "engine/runtime/Logger.h"
#include "game/core/FastSprite.h"
#include "game/core/UndisposableArmature.h"
#include "game/shared/Assert.h"

using namespace engine;

namespace game {
namespace {
constexpr Logger logger{"CachedArmatureFactory"};
}

// The armature gets only a weak pointer to its factory, so a lent one does not keep the factory
// alive.
ArmaturePtr CachedArmatureFactory::generateArmature() {
    return std::make_shared<UndisposableArmature>(std::make_shared<FastSprite>(), weak_from_this());
}

void CachedArmatureFactory::free(std::shared_ptr<UndisposableArmature> armature) {
    assertThat(armature != nullptr);
    // Must come before the lookup: dispose has emptied the pools, and the assertion below would
    // fail for an armature that returns late.
    if (_disposed)
        return armature->disposeUndisposable();
    const auto pool = _poolDict.find(armature->name());
    assertThat(pool != _poolDict.end());
    armature->display()->setPosition({});
    armature->display()->setScale(1);
    pool->second.idle.push_back(std::move(armature));
}

void CachedArmatureFactory::prealloc(const std::string& name, int count) {
    assertThat(!_poolDict.contains(name));
    Pool& pool = _poolDict[name];
    // Ends at the first failed build, so a broken name is not tried `count` times.
    while (pool.total < count && grow(pool, name)) {
    }
}

ArmaturePtr CachedArmatureFactory::getArmature(std::string_view name) {
    Pool& pool = _poolDict[std::string(name)];
    if (pool.idle.empty()) {
        logger.info("Armature cache miss: {0}", name);
        if (!grow(pool, name))
            return nullptr;
    }
    auto armature = std::move(pool.idle.back());
    pool.idle.pop_back();
    // Taken after the pop, so that it includes the armature being lent: 3 built and 1 left idle
    // make 2 in use.
    pool.peak = std::max(pool.peak, pool.inUse());
    return UndisposableArmature::lend(std::move(armature));
}

bool CachedArmatureFactory::grow(Pool& pool, std::string_view name) {
    const ArmaturePtr armature = buildArmature(name);
    if (!armature) {
        logger.error("Failed to build armature {0}", name);
        return false;
    }
    pool.idle.push_back(std::static_pointer_cast<UndisposableArmature>(armature));
    ++pool.total;
    return true;
}

void CachedArmatureFactory::dispose() {
    _disposed = true;
    // Only idle armatures are disposed here; lent ones follow when they come to free.
    for (const auto& [name, pool] : std::exchange(_poolDict, {})) {
        for (const auto& armature : pool.idle)
            armature->disposeUndisposable();
    }
    BatchFactory::dispose();
}

PoolStats CachedArmatureFactory::getStat() const {
    PoolStats stats;
    for (const auto& [name, pool] : _poolDict)
        stats[name] = {.count = pool.inUse(), .max = pool.peak, .total = pool.total};
    return stats;
}

}  // namespace game
