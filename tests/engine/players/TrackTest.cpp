/*
 * Checks the values that keyframe tracks give between, on and outside their keys, the smoothness
 * of the eases, and the errors for malformed keys.
 */
#include "engine/keyframes/Track.h"
#include "engine/keyframes/Field.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace testing;

namespace {

Track trackOf(const Json& source, Period period = {}) {
    // Qualified because gmock has a Field of its own in the namespace testing.
    return Track(engine::Field(source, "x"), period);
}

TEST(Track, Values) {
    // Outside the keys the nearest one holds. Two keys at one time make a jump. "repeat" 2 turns
    // time 0.75 into 1.5, the middle of the second pass, yet time 1 gives the end and not a new
    // start. "shift" 0.25 delays: time 0 reads 0.75, hence 6.
    const struct {
        Json source;
        double time, value;
    } cases[] = {
        {7, 0.3, 7},
        {"0.2:4 0.6:8", 0, 4},
        {"0.2:4 0.6:8", 0.4, 6},
        {"0.2:4 0.6:8", 1, 8},
        {"0:0 1:8:in", 0.5, 2},
        {"0:0 1:8:out", 0.5, 6},
        {"0:0 0.3:8:hold", 0.29, 0},
        {"0:0 0.8:8:hold", 0.7 + 0.1, 8},  // a hair short of the key
        {"0:0 0.5:1:linear 0.5:9 1:5:linear", 0.75, 7},
        {"0:0 0.5:4:smooth 1:8:smooth", 0.25, 2},  // does not slow down at the middle key
        {{{"keys", "0:0 1:8:linear"}, {"repeat", 2}}, 0.75, 4},
        {{{"keys", "0:0 1:8:linear"}, {"repeat", 2}}, 0.5, 0},
        {{{"keys", "0:0 1:8:linear"}, {"repeat", 2}}, 1, 8},
        {{{"keys", "0:0 1:8:linear"}, {"shift", 0.25}}, 0, 6},
    };
    for (const auto& [source, time, value] : cases)
        EXPECT_NEAR(trackOf(source).valueAt(time, -1), value, 1e-9) << source << " at " << time;
    // The period starts at 1 and is 20 long: 5 before the start wraps round to 15.
    EXPECT_NEAR(trackOf({{"keys", "1:0 21:20:linear"}, {"shift", 5}}, {1, 20}).valueAt(1, -1), 15, 1e-9);
}

TEST(Track, EveryEaseRunsFromKeyToKeyWithoutAJump) {
    for (std::string ease :
         {"inOut", "in", "out", "linear", "back", "anticipate", "elastic", "bounce", "smooth"}) {
        const Track track = trackOf("0:0 1:1:" + ease);
        double last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const double value = track.valueAt(step / 1000.0, -1);
            // An even run changes by 0.001 a step; the limit leaves room for steep eases but not
            // for a jump.
            ASSERT_NEAR(value, last, 0.02) << ease << " at step " << step;
            last = value;
        }
    }
}

TEST(Track, MistakesNameTheKey) {
    for (std::string key : {"1:", "1:far", "1:2:soft", "-1:0", "1:nan", "1:1e300", "1:2:in:out"})
        EXPECT_THAT([&] { trackOf("0:0 " + key); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("x: "), HasSubstr(key))));
}

}  // namespace
