/*
 * Checks the sound catalogue against the archive that ships with the game. A test may alter the
 * list of entries, packs it with load(), calls operations through member pointers and looks at two
 * records: the names announced by SoundManager and the names still playing. Damaged archives go
 * the same way, but there load() returns false and the platform shows an error.
 */
#include "game/core/sounds/BrakkoSounds.h"
#include "engine/audio/SoundManager.h"
#include "engine/codec/Zip.h"
#include "game/shared/Assert.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace testing;
using game::BrakkoSounds;

namespace {

using S = BrakkoSounds;

// Operations that take a bool and start or stop a loop. EVENTS holds those without an argument, so
// the two lists need different calls.
constexpr std::array SWITCHES{&S::background, &S::backgroundMenu, &S::elecroTrapIdle, &S::jetpackWorking,
                              &S::movingTrap};
// clang-format off
constexpr std::array EVENTS{
    &S::shot, &S::jump, &S::roboStep, &S::cryRoboBox, &S::elecroTrapCatch, &S::collisionLamp,
    &S::robotDeath, &S::pickupGear, &S::pickupDoubleGear, &S::fallenStar, &S::pickupStar, &S::pickupBattery,
    &S::pickipRabbit, &S::lampTurnOn, &S::pickupMagnet, &S::pickupNitro, &S::nitroActivate, &S::pickupPlane,
    &S::planeActivate, &S::planeDeactivate, &S::pickupGatling, &S::pickupJetpack, &S::jetpackActivate,
    &S::jetpackDeactivate, &S::explosion, &S::rocketFly, &S::rocketAttention, &S::trapMeteorAppear,
    &S::buttonFieldPress, &S::downcounterthree, &S::downcountertwo, &S::downcounterone, &S::downcountergo,
    &S::coundown6, &S::coundown5, &S::coundown4, &S::coundown3, &S::coundown2, &S::coundown1, &S::coundown0,
    &S::gameWin, &S::gameLose, &S::newRecord, &S::taskStarAnim, &S::windowsAppear, &S::windowsDisappear,
    &S::clickOnMenuButton, &S::clickOnMenuConfirmSelectButton, &S::clickOnBuyButton,
    &S::menuClickUnavailibleButton, &S::selectCharaster, &S::tapChest, &S::openChest,
    &S::continueChestClick};
// clang-format on

class BrakkoSoundsTest : public Test {
protected:
    // The manager is created on the runtime that `scope` has already set up, and on a null device,
    // so nothing is heard.
    BrakkoSoundsTest() {
        Singletons::create<SoundManager>(openNullAudioDevice());
        listening =
            SoundManager::get().played.connect([this](std::string_view name) { played.emplace(name); });
    }

    /// Whether the catalogue called back.
    bool load(ByteView archive) {
        folder.write("sounds/sounds.zip", asText(archive));
        bool done = false;
        const Subscription loaded = BrakkoSounds::init([&] { done = true; });
        Runtime::get().loader().deliverAll();
        return done;
    }

    // Looks only for names in `shipped`, so a test that changes that list also changes what is
    // found here.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const ZipEntry& entry : shipped)
            if (SoundManager::get().isPlaying(entry.name))
                names.push_back(entry.name);
        return names;
    }

    std::vector<ZipEntry> shipped = readZip(readFile(test::packageDir() / "sounds/sounds.zip"));
    // Must stand before `scope`, which is given its path and must be destroyed before the folder.
    test::TempDir folder;
    test::EngineScope scope{folder.path()};
    std::set<std::string> played;
    Subscription listening;
};

TEST_F(BrakkoSoundsTest, TheOperationsPlayExactlyWhatIsShippedAndLeaveNothingLooping) {
    ASSERT_TRUE(load(writeZip(shipped)));
    // There are 59 operations but 122 names, so some have several variants, and a single round
    // cannot play them all.
    for (int round = 0; round < 100; ++round) {
        for (const auto event : EVENTS)
            (BrakkoSounds::get().*event)();
        for (const auto toggle : SWITCHES)
            (BrakkoSounds::get().*toggle)(true);
        // The loops are switched on again each round without being switched off. A second variant
        // beside the first, or an event sound still playing, would raise the number above 5.
        ASSERT_EQ(playing().size(), SWITCHES.size())
            << "one variant of each loop, however often it is started";
    }
    // Names are kept in a set, so repeats do not count: 122 different ones were played. With as
    // many in the archive, nothing lies in it unused.
    EXPECT_EQ(played.size(), 122U);
    EXPECT_EQ(shipped.size(), 122U);

    for (const auto toggle : SWITCHES)
        (BrakkoSounds::get().*toggle)(false);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(BrakkoSoundsTest, EachLoopStopsAlone) {
    ASSERT_TRUE(load(writeZip(shipped)));
    BrakkoSounds& sounds = BrakkoSounds::get();
    // Stopping a loop that was never started must do no harm, nor keep it from starting later.
    sounds.jetpackWorking(false);
    for (const auto toggle : SWITCHES)
        (sounds.*toggle)(true);
    sounds.background(false);
    sounds.elecroTrapIdle(false);
    // Three of five remain. The two with variants are matched by their beginning, since the number
    // drawn differs.
    EXPECT_THAT(playing(), UnorderedElementsAre("zoddy_menu_6_1.mp3", StartsWith("jetpack_working"),
                                                StartsWith("moving_trap")));
}

TEST_F(BrakkoSoundsTest, VariantsLeaveTheGameplayStreamAlone) {
    ASSERT_TRUE(load(writeZip(shipped)));
    // A copy, which goes on from the same state. If jump() drew its variant from the runtime's
    // generator, the two next numbers would differ.
    Random untouched = Runtime::get().random();
    BrakkoSounds::get().jump();
    EXPECT_EQ(Runtime::get().random().next(), untouched.next());
}

TEST_F(BrakkoSoundsTest, AMissingVariantFailsItsOperationAndAnExtraEntryIsRegistered) {
    // Renaming one entry makes two cases at once: a variant is missing, and a name is present that
    // no operation knows. Loading still succeeds.
    std::ranges::find(shipped, "robot_jump_4.mp3", &ZipEntry::name)->name = "extra.mp3";
    ASSERT_TRUE(load(writeZip(shipped)));

    // The very first call must fail, whichever variant would be drawn, and before anything is
    // played. So the whole set is checked, not only the chosen sound.
    EXPECT_THAT([] { BrakkoSounds::get().jump(); },
                ThrowsMessage<game::AssertionError>(EndsWith("!  sound 'robot_jump_4.mp3' missing")));
    EXPECT_THAT(played, IsEmpty());
    EXPECT_TRUE(SoundManager::get().hasSound("extra.mp3"));
}

TEST_F(BrakkoSoundsTest, AnUnreadableArchiveEndsTheProgram) {
    EXPECT_FALSE(load(asBytes("no zip")));
    EXPECT_THAT(scope.platform.shownError, HasSubstr("sounds/sounds.zip"));
    // An exit status is set, and it is not 0.
    EXPECT_THAT(Runtime::get().exitStatus(), Optional(Ne(0)));
}

TEST_F(BrakkoSoundsTest, AnUndecodableEntryIsNamed) {
    // The other entries are intact; one bad one is enough to keep the callback from coming.
    shipped.push_back({"broken.mp3", toBytes("noise")});
    EXPECT_FALSE(load(writeZip(shipped)));
    EXPECT_THAT(scope.platform.shownError, HasSubstr("sounds/sounds.zip: broken.mp3"));
}

}  // namespace
