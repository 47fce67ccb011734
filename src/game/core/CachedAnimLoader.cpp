/*
 * Prepares the armatures of a run before they are needed. The counts are merged by base name; then
 * a name with a baked stream goes to the sheet builder, and any other gets a pool filled to its
 * count.
 */
#include "game/core/CachedAnimLoader.h"

#include "engine/codec/DecodeError.h"
#include "engine/runtime/Logger.h"
#include "game/core/CachedArmatureFactory.h"
#include "game/shared/anim/BatchSheetBuilder.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"CachedAnimLoader"};

/// A file that is named both by its path and by its base name gets the larger count.
AnimCounts byBaseName(const AnimCounts& counts) {
    AnimCounts merged;
    for (const auto& [file, count] : counts) {
        // A new entry starts at 0. Counts of 3 and 5 for one name leave 5, not 8; the single entry
        // also matters because prealloc asserts that a name has no pool yet.
        int& largest = merged[std::string(AnimLoader::getArmatureName(file))];
        largest = std::max(largest, count);
    }
    return merged;
}

// A stream that cannot be decoded is logged and skipped, so the remaining files are still
// prepared.
void buildSheet(const std::string& name, ByteView stream, const BatchFactory& factory) {
    try {
        BatchSheetBuilder::getInst()->build(stream, factory);
    } catch (const DecodeError& failure) {
        logger.error("Failed to read batchsheet {0} cause {1}", name, failure.what());
    }
}

}  // namespace

CachedAnimLoader::CachedAnimLoader() : AnimLoader(std::make_shared<CachedArmatureFactory>()) {}

void CachedAnimLoader::initAssetCache(const AnimCounts& counts) {
    if (!BatchSheetBuilder::getInst())
        BatchSheetBuilder::init();
    for (const auto& [name, count] : byBaseName(counts)) {
        if (const Bytes* stream = pools().getButch(name))
            buildSheet(name, *stream, pools());
        else
            pools().prealloc(name, count);
    }
}

PoolStats CachedAnimLoader::getStat() const {
    return pools().getStat();
}

// The cast holds because the constructor gives the base class this very type of factory.
CachedArmatureFactory& CachedAnimLoader::pools() const {
    return static_cast<CachedArmatureFactory&>(getFactory());
}

}  // namespace game
