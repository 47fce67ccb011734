/*
 * Tests how SoundManager starts, stops, pauses and reports sounds, each test running once per
 * audio driver name. The fixture registers two endless loops and one effect that plays once, all
 * made from the same silent MP3, and notes in order the names that the manager signals as played.
 * The tests compare that record with the requests made: a request that starts nothing leaves no
 * entry.
 */
#include "engine/audio/SoundManager.h"
#include "engine/runtime/Logger.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;
using testing::ElementsAre;

namespace {

// Builds eight frames of 417 bytes. Each resize fills the rest of a frame with zeros behind its
// three header bytes, so the next header lands exactly on a multiple of 417.
std::vector<std::uint8_t> silentMp3() {
    constexpr std::size_t FRAME_SIZE = 417;
    std::vector<std::uint8_t> bytes;
    for (int frame = 1; frame <= 8; ++frame) {
        bytes.insert(bytes.end(), {0xFF, 0xFB, 0x90});
        bytes.resize(frame * FRAME_SIZE);
    }
    return bytes;
}

std::unique_ptr<AudioDevice> openWithDriver(const char* driver) {
    // Must be set before the device is opened. The 1 allows overwriting, without which the second
    // driver name would lose to the first in the same process.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return openAudioDevice();
}

/// Runs on the mixer, and on the null device that stands in for a driver that is not there. The music is
/// decoded as it plays, the others whole.
class SoundManagerTest : public testing::TestWithParam<const char*> {
protected:
    SoundManagerTest() {
        manager.addSound("music", manager.device()->stream(silentMp3()), SoundManager::ENDLESS);
        manager.addSound("hum", manager.device()->decode(silentMp3()), SoundManager::ENDLESS);
        manager.addSound("shot", manager.device()->decode(silentMp3()), 1);
    }

    SoundManager manager{openWithDriver(GetParam())};
    std::vector<std::string> played;
    // Declared after the manager and the list, so it is destroyed before both and no signal can
    // reach a list that is gone.
    Subscription listening =
        manager.played.connect([this](std::string_view name) { played.emplace_back(name); });
};

INSTANTIATE_TEST_SUITE_P(Drivers, SoundManagerTest, testing::Values("dummy", "absent"));

TEST_P(SoundManagerTest, ALoopPlaysOnceAtATimeWhileEffectsOverlap) {
    for (const char* name : {"music", "shot", "music", "shot", "hum"})
        manager.playSound(name);
    // The second "music" is missing because that loop was still playing, while "shot" is listed
    // for both of its starts.
    EXPECT_THAT(played, ElementsAre("music", "shot", "shot", "hum"));

    manager.stopSound("music");
    EXPECT_FALSE(manager.isPlaying("music"));
    EXPECT_TRUE(manager.isPlaying("hum"));

    // Each start while the last still fades out needs a decoder of its own.
    for (int restart = 0; restart < 3; ++restart) {
        manager.stopSound("music");
        manager.playSound("music");
    }
    EXPECT_TRUE(manager.isPlaying("music"));
}

TEST_P(SoundManagerTest, LoopsOutlastMuteAndPauseAndCanBeStoppedMeanwhile) {
    manager.setMasterMute(true);
    manager.playSound("music");
    manager.playSound("hum");
    manager.pauseAll();
    manager.playSound("music");
    manager.stopSound("hum");
    manager.resumeAll();
    manager.setMasterMute(false);

    // Starts are signalled even while muted. The second request for "music" falls into the pause,
    // where the loop still counts as playing, so it adds no entry.
    EXPECT_THAT(played, ElementsAre("music", "hum"));
    EXPECT_TRUE(manager.isPlaying("music"));
    EXPECT_FALSE(manager.isPlaying("hum"));
}

TEST_P(SoundManagerTest, AFloodOfEffectsCrowdsOutNoLoop) {
    manager.pauseAll();  // so that no effect ends
    manager.playSound("music");
    for (int i = 0; i < 200; ++i)
        manager.playSound("shot");
    // Asked for after 200 effects that cannot end, so this loop must find a place even then, as
    // must the one begun before them.
    manager.playSound("hum");

    EXPECT_TRUE(manager.isPlaying("music"));
    EXPECT_TRUE(manager.isPlaying("hum"));
}

TEST_P(SoundManagerTest, BadBytesAndUnknownNamesAreReported) {
    EXPECT_THROW(manager.device()->decode(std::vector<std::uint8_t>(500, 'x')), std::runtime_error);
    EXPECT_THROW(manager.device()->decode({}), std::runtime_error);
    // A stream has to refuse bad bytes when it is created, not later when it plays.
    EXPECT_THROW(manager.device()->stream(std::vector<std::uint8_t>(500, 'x')), std::runtime_error);
    EXPECT_THROW(manager.device()->stream({}), std::runtime_error);

    std::vector<std::string> log;
    const Subscription logging =
        Log::get().written.connect([&](const LogLine& line) { log.push_back(line.text); });
    manager.playSound("nothing");
    manager.stopSound("nothing");
    // Only the play request for an unknown name is logged; stopping one passes silently.
    EXPECT_THAT(log, ElementsAre("Unknown sound nothing"));
    EXPECT_TRUE(played.empty());
}

}  // namespace
