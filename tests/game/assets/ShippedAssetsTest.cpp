/*
 * Loads the real application package the way a run does and tries to make every animation and
 * particle effect it refers to. Parameters come first, since the presets and the list of animation
 * files are read from them, and the cache is filled only after the files have been delivered. The
 * checks do not stop at a failure, so one run names each missing asset.
 */
#include "game/core/HeroManager.h"
#include "game/core/ParticleLoader.h"
#include "game/core/Presets.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"
#include "game/shared/anim/BatchSheetUtils.h"
#include "game/vfx/Particle.h"
#include "game/view/ViewFabric.h"
#include "support/EngineScope.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

TEST(ShippedAssets, EveryAnimationAndEffectOfARunCanBeMade) {
    test::EngineScope scope;
    Params::init(/*oneFile=*/true);
    ParticleLoader::init();
    scope.runtime.loader().deliverAll();
    Presets::presets().loadPresets();

    std::vector<std::string> files = ViewFabric::getAllAnimSwf("", true);
    // The list above is asked for without a current hero, so the animations of all heroes are
    // added here.
    for (const HeroData& hero : HeroManager::get().getHeroList())
        files.push_back(hero.herourl);
    const auto& run =
        LoaderProvider::create(std::make_shared<AtlasLoader>(), std::make_shared<CachedAnimLoader>());
    run.animLoader().load(files, {});
    run.atlasLoader().load("assets/atlas01.png", "assets/atlas01.xml");
    scope.runtime.loader().deliverAll();
    AnimCounts counts;
    // One of each is enough, and a file listed twice still counts once.
    for (const std::string& file : files)
        counts[file] = 1;
    run.animLoader().initAssetCache(counts);

    for (const std::string& file : files) {
        // Baked sheets and live armatures come from different makers, so the loader is asked which
        // kind the file holds.
        if (run.animLoader().isBatch(file))
            EXPECT_NE(BatchSheetUtils::createBatchSheetAnim(file), nullptr) << file;
        else
            EXPECT_NE(run.animLoader().getAsset(file), nullptr) << file;
    }
    // Goes by the files in the folder, with the keys made by the loader's own rule.
    for (const Package::Entry& entry : scope.runtime.package().list("particle"))
        EXPECT_NE(Particle::createParticleSystem(ParticleLoader::keyOf(entry.name)), nullptr) << entry.name;
}

}  // namespace
