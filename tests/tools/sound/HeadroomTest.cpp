/*
 * Checks the count of mixes over full scale with sounds of constant level, where each sum can be
 * worked out by hand.
 */
#include "bake/sound/Headroom.h"

#include <gtest/gtest.h>

namespace {

using namespace bake;

DecodedSound steady(const char* name, float level, double seconds) {
    const Samples samples(samplesIn(seconds), level);
    return {name, {samples, samples}};
}

// The music holds 0.4 and each effect its level, and the second effect always starts while the first sounds.
TEST(Headroom, CountsTheMeetingsThatPassFullScale) {
    struct Case {
        float shortLevel;
        float longLevel;
        std::size_t over;
    };
    // With the music, 0.25 twice makes 0.9 and 0.3 twice makes 1, which counts. Below zero, the
    // sums are -0.9 and -1.1, so the sign must not matter.
    const Case cases[] = {{0.25F, 0.25F, 0}, {0.3F, 0.3F, 40}, {-0.65F, -0.65F, 0}, {-0.75F, -0.75F, 40}};
    for (const auto& [shortLevel, longLevel, over] : cases) {
        SCOPED_TRACE(testing::Message() << shortLevel << " and " << longLevel);
        const DecodedSound sounds[] = {steady("short.mp3", shortLevel, 0.02), steady("music.mp3", 0.4F, 21),
                                       steady("long.mp3", longLevel, 0.5)};
        EXPECT_EQ(meetingsOverFullScale(sounds, 40), over);
    }
}

TEST(Headroom, NeedsMusicAndAnEffect) {
    const DecodedSound effects[] = {steady("a.mp3", 0.9F, 1)};
    const DecodedSound music[] = {steady("a.mp3", 0.9F, 21)};
    // No value comes back, rather than a count of 0. Both sounds share a name, so their length
    // tells music from effect.
    EXPECT_FALSE(meetingsOverFullScale(effects, 10));
    EXPECT_FALSE(meetingsOverFullScale(music, 10));
}

}  // namespace
