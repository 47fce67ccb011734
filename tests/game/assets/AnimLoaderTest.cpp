/*
 * Exercises the loading of animation files, the pools that lend out armatures, and the container
 * that moves children without events. Most tests start from the fixture's two rigs: "gun", which
 * is lent from a pool, and "nut", which is baked into a batch sheet. Loads are started, deliver()
 * is called, and then the log, the errors or the pool figures are compared with the exact expected
 * values. The pool tests rely on an armature going back when its last handle is released.
 */
#include "AssetsFixture.h"

#include "game/core/FastSprite.h"
#include "game/core/utils/AnimUtils.h"
#include "game/shared/Assert.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheetBuilder.h"
#include "game/shared/anim/BatchSheetUtils.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using AnimLoading = test::AssetsFixture;
using Pools = test::AssetsFixture;

// A path without ".swf" stays whole, folder included. The last case shows that ".swf" need not
// stand at the end: only ".old" is cut off.
TEST(BaseName, CutsOnlyAnimationPaths) {
    const std::pair<const char*, const char*> cases[] = {{"swf/optimized/nut.swf", "nut"},
                                                         {"nut.big.swf", "nut.big"},
                                                         {"a/nut.big", "a/nut.big"},
                                                         {"a.swf.old", "a.swf"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(AnimLoader::getArmatureName(path), name);
}

// The files fail in different ways: one is missing, one is baked but lies outside the optimized
// folder, one is cut short, one is junk, and one holds a rig whose name differs from its file's.
// The sound one comes last, which proves that loading went on.
TEST_F(AnimLoading, SkipsBadFilesInOrderAndGoesOn) {
    write("swf/stray.swf", test::bakedRig("stray"));
    app.write("swf/optimized/cut.swf", "WUMX and no more");
    app.write("swf/junk.swf", "junk");
    write("swf/optimized/renamed.swf", test::bakedRig("other"));
    CachedAnimLoader loader;
    loader.load({"swf/absent.swf", "swf/stray.swf", "swf/optimized/cut.swf", "swf/junk.swf",
                 "swf/optimized/renamed.swf", "swf/gun.swf"},
                [&] { log.emplace_back("done"); });
    deliver();
    EXPECT_THAT(log, ElementsAre(StartsWith("Failed to load file swf/absent.swf cause "),
                                 "File loaded swf/stray.swf", "not optimized swf format swf/stray.swf", _,
                                 "Failed to load file swf/optimized/cut.swf cause Data error!", _,
                                 StartsWith("Failed to load file swf/junk.swf cause "), _, _,
                                 "File loaded swf/gun.swf", "File parsed swf/gun.swf", "done"));
    // Drops the errors of loading, so that the next check sees only those of building.
    takeErrors();

    loader.initAssetCache({{"swf/junk.swf", 2}, {"renamed", 1}, {"gun", 1}});
    EXPECT_EQ(BatchSheetUtils::createBatchSheetAnim("other"), nullptr);
    EXPECT_THAT(takeErrors(),
                ElementsAre("Failed to build armature junk", HasSubstr("renamed cause there is no atlas"),
                            "Failed to find batchsheet: other"));
    // Two of "junk" were wanted and none could be built, yet it keeps an entry with zeros.
    // "renamed" gets no entry at all.
    EXPECT_EQ(loader.getStat(), (PoolStats{{"gun", {0, 0, 1}}, {"junk", {0, 0, 0}}}));
}

// Both rigs use the same atlas, whose dome has a frame width of 80 and a scale of 2, which gives
// 40. The parameters list a further scale of 2 for "dense", which gives 20.
TEST_F(AnimLoading, EachFileHasItsOwnTextureScale) {
    write("swf/dense.swf", test::rigPackage("dense"));
    CachedAnimLoader loader;
    loader.load({"swf/dense.swf", "swf/gun.swf"}, {});
    deliver();
    EXPECT_EQ(loader.getFactory().createDisplay("dense", "dome")->width(), 20);
    EXPECT_EQ(loader.getFactory().createDisplay("gun", "dome")->width(), 40);
}

TEST_F(AnimLoading, DoneMayDestroyTheLoaderButNotLoadAgain) {
    auto loader = std::make_unique<CachedAnimLoader>();
    int calls = 0;
    // With nothing to load, the callback runs before load() returns, so no deliver() is needed.
    // Loading again from inside it is refused.
    loader->load({}, [&] {
        EXPECT_THROW(loader->load({}, {}), AssertionError);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    // The callback destroys the loader that is calling it, so the loader may not touch its own
    // members afterwards.
    loader->load({"swf/gun.swf"}, [&] { loader.reset(); });
    deliver();
    EXPECT_EQ(loader, nullptr);

    // This loader is a temporary and dies at the end of the statement. Its callback must then
    // never run, so the count stays at 1.
    CachedAnimLoader().load({"swf/gun.swf"}, [&] { ++calls; });
    deliver();
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimLoading, AFileNamedInTwoWaysCountsOnce) {
    const auto& run = startRun({{"gun", 1}, {"swf/gun.swf", 2}, {"nut", 1}, {"swf/optimized/nut.swf", 1}});
    // The requests for 1 and 2 lead to a pool of 2, not 3. "nut" is missing from the figures
    // because it is a batch and not a pooled armature.
    EXPECT_EQ(run.animLoader().getStat(), (PoolStats{{"gun", {0, 0, 2}}}));
    EXPECT_TRUE(run.animLoader().isBatch("nut") && !run.animLoader().isBatch("gun"));
    EXPECT_NE(BatchSheetUtils::createBatchSheetAnim("swf/optimized/nut.swf"), nullptr);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

// Each round holds on to a sheet, a lent armature, an idle one and a display in different ways,
// then takes the run down. A leak would show as a pointer that has not expired or as a texture
// count that grows.
TEST_F(AnimLoading, ManyRunsLeaveNothingBehind) {
    const int before = scope.stage.graphics().liveTextures();
    for (int run = 0; run < 20; ++run) {
        LoaderProvider& loaders = startRun();
        EXPECT_THROW(LoaderProvider::create(nullptr, nullptr), AssertionError);
        // The fixture loads three pictures for a run: the atlas, the gun's and the nut's.
        EXPECT_EQ(scope.stage.graphics().liveTextures(), before + 3);
        const std::weak_ptr<BatchSheet> sheet = BatchSheetBuilder::getInst()->getBatchSheet("nut");
        ArmaturePtr late = loaders.animLoader().getAsset("gun");
        // Taken from the armature and not from the handle, because a handle expires when the loan
        // ends, while the armature may live on in the pool.
        const std::weak_ptr<Armature> lateItself = late->weak_from_this();
        // The handle is a temporary, so this armature is back in the pool by the next line.
        const std::weak_ptr<Armature> idle = loaders.animLoader().getAsset("gun")->weak_from_this();
        const auto display = late->display();

        BatchSheetBuilder::getInst()->clear();
        loaders.remove();
        // Given back after the run is gone, so there is no pool to return to and the armature has
        // to be destroyed. The display is still held here, and it must not keep a texture alive.
        late.reset();
        EXPECT_TRUE(sheet.expired() && idle.expired() && lateItself.expired());
        ASSERT_EQ(scope.stage.graphics().liveTextures(), before);
    }
    EXPECT_THROW(LoaderProvider::getInst(), AssertionError);
}

TEST_F(Pools, GrowOnAMissAndLendTheLastOneBack) {
    CachedAnimLoader& loader = startRun().animLoader();
    // Drops the lines about loading, so that the final check can list the misses exactly.
    log.clear();
    const ArmaturePtr first = loader.getAsset("swf/gun.swf");
    // The one prepared armature is already lent, so this is the miss that makes the pool grow.
    ArmaturePtr second = loader.getAsset("gun");
    const Armature* returned = second.get();
    second.reset();
    second = loader.getAsset("gun");
    EXPECT_EQ(second.get(), returned);
    EXPECT_EQ(loader.getStat().at("gun"), (PoolStat{2, 2, 2}));
    // A baked rig cannot be lent as an armature, so this ends in null, with a miss and an error in
    // the log.
    EXPECT_EQ(loader.getAsset("nut"), nullptr);
    EXPECT_THAT(log, ElementsAre("Armature cache miss: gun", "Armature cache miss: nut",
                                 "Failed to build armature nut"));
}

// The pool has a single armature, so the one taken inside the callback is the one that is still
// advancing. The rest of that step must not reach its new owner, and nothing of the old loan may
// remain: listeners, animation, position or scale.
TEST_F(Pools, AnArmatureGivenBackInItsOwnCallbackReturnsFresh) {
    CachedAnimLoader& loader = startRun().animLoader();
    ArmaturePtr armature = loader.getAsset("gun");
    const std::weak_ptr<Armature> formerHandle = armature;
    armature->display()->setPosition({5, 6});
    armature->display()->setScale(3);
    std::vector<std::string> heard;
    Subscriptions listening;
    listening += armature->frameLabel.connect([&](const std::string& label) {
        heard.push_back(label);
        armature.reset();
        armature = loader.getAsset("gun");
        listening +=
            armature->completed.connect([&](const std::string&) { heard.emplace_back("new owner"); });
    });
    armature->play("shoot");
    armature->advanceTime(1);

    // The step went on past the label, but "new owner" is not heard, since the completion belonged
    // to the former loan.
    EXPECT_THAT(heard, ElementsAre("fire"));
    EXPECT_TRUE(formerHandle.expired());
    EXPECT_EQ(loader.getStat().at("gun"), (PoolStat{1, 1, 1}));
    EXPECT_EQ(armature->currentAnimation(), "idle");
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->display()->matrix(), Matrix());
    armature->play("shoot");
    armature->advanceTime(1);
    // The second "fire" label adds nothing, because the first owner's listener went with the loan.
    EXPECT_THAT(heard, ElementsAre("fire", "new owner"));
}

// The rig has a bone "joint" but none called "jet", and the error must name the one that was asked
// for.
TEST_F(Pools, ABoneShowsTheSpritePutInItsPlace) {
    const ArmaturePtr armature = startRun().animLoader().getAsset("gun");
    EXPECT_EQ(AnimUtils::replaceBoneWithSprite(*armature, "joint")->parent(), armature->display().get());
    EXPECT_THAT([&] { AnimUtils::replaceBoneWithSprite(*armature, "jet"); },
                ThrowsMessage<AssertionError>(EndsWith("Failed to find bone jet")));
}

TEST_F(Pools, AFastSpriteChangesItsChildrenSilently) {
    const auto fast = scope.stage.add<FastSprite>();
    const auto first = scope.stage.add<Sprite>();
    int events = 0;
    Subscriptions listening;
    listening += first->addedToStage.connect([&] { ++events; });
    listening += first->removedFromStage.connect([&] { ++events; });

    fast->addChild(first);
    EXPECT_EQ(events, 1);  // from its former parent
    const auto second = fast->add<Sprite>();
    // Adding a child again moves it to the end, so first and second change places. The repeat
    // leaves the order as it is.
    fast->addChild(first);
    fast->addChild(first);
    EXPECT_THAT(fast->children(), ElementsAre(second, first));
    fast->removeChild(*first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(events, 1);
    // One child is left, so 0 and 1 are the valid places to insert and 0 is the only one to
    // remove.
    EXPECT_THROW(fast->addChildAt(first, 2), std::out_of_range);
    EXPECT_THROW(fast->removeChildAt(1), std::out_of_range);
}

TEST_F(Pools, AFastSpriteKeepsTheGuardsOfEveryContainer) {
    const auto fast = scope.stage.add<FastSprite>();
    EXPECT_THROW(fast->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(fast->addChild(fast), std::invalid_argument);
    // The inner sprite is already a child of the outer one, so this would close a loop of parents.
    EXPECT_THROW(fast->add<FastSprite>()->addChild(fast), std::invalid_argument);

    // Another parent takes the child while it leaves its own.
    const auto elsewhere = scope.stage.add<Sprite>();
    const auto taken = scope.stage.add<Sprite>();
    Subscription listening = taken->removedFromStage.connect([&] {
        // Cancelled first, so that the listener acts on this one departure and not on later ones.
        listening.cancel();
        elsewhere->addChild(taken);
    });
    fast->addChild(taken);
    // The move into the fast sprite was under way when the listener ran, and the parent that took
    // the child in between keeps it.
    EXPECT_EQ(taken->parent(), elsewhere.get());
    EXPECT_THAT(fast->children(), Not(Contains(taken)));
}

}  // namespace
