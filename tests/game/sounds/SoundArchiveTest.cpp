/*
 * Loads the sound archive with three workers and SDL's dummy driver, once intact and twice with
 * undecodable entries inserted. Each case builds its own folders, platform and singletons, so
 * nothing carries over. An intact archive must call back and register the shipped names, while a
 * damaged one must show an error and not call back.
 */
#include "game/core/sounds/SoundArchive.h"
#include "engine/audio/SoundManager.h"
#include "engine/codec/Zip.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/VirtualPlatform.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;
using testing::HasSubstr;

namespace {

/// As the game loads it: on the mixer, by several workers at once.
TEST(SoundArchive, WorkersDecodeEveryEntryAndNameTheFirstDamagedOne) {
    // Set before the audio device is opened, so that no sound hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<ZipEntry> shipped = readZip(readFile(test::packageDir() / "sounds/sounds.zip"));
    struct Case {
        // Falling, so that an insertion does not move the places still to come: after 110, place 3
        // is still the shipped one.
        std::vector<std::size_t> damaged;  // in falling order
        const char* named;
    };
    // With 110 and 3 damaged, 3 must be named even if another worker fails on 110 earlier. 121
    // lies just before the last of the 122 shipped entries.
    const Case cases[] = {{{}, nullptr}, {{110, 3}, "damaged_3.mp3"}, {{121}, "damaged_121.mp3"}};
    for (const auto& [damaged, named] : cases) {
        SCOPED_TRACE(named ? named : "none");
        std::vector<ZipEntry> archive = shipped;
        for (const std::size_t index : damaged)
            archive.insert(archive.begin() + static_cast<std::ptrdiff_t>(index),
                           {"damaged_" + std::to_string(index) + ".mp3", toBytes("noise")});
        const test::TempDir folder;
        const test::TempDir home;
        folder.write("sounds/sounds.zip", asText(writeZip(archive)));
        VirtualPlatform platform;
        // Declared after the platform and the folders, so the runtime and the sound manager are
        // destroyed before what they use.
        const Singletons singletons;
        Runtime& runtime = Singletons::create<Runtime>(
            platform, Runtime::Options{.appFolder = folder.path(), .homeFolder = home.path(), .workers = 3});
        Singletons::create<SoundManager>(openAudioDevice());

        bool done = false;
        const Subscription loading = game::loadSoundArchive([&] { done = true; });
        runtime.loader().deliverAll();
        if (named) {
            EXPECT_FALSE(done);
            // The colon after the name shows that a reason follows it.
            EXPECT_THAT(platform.shownError, HasSubstr(std::string("sounds/sounds.zip: ") + named + ": "));
            continue;
        }
        ASSERT_TRUE(done);
        for (const ZipEntry& entry : shipped)
            EXPECT_TRUE(SoundManager::get().hasSound(entry.name)) << entry.name;
    }
}

}  // namespace
