#include "faults/Monkey.h"

#include "engine/runtime/Json.h"
#include "faults/WayOut.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/shared/Params.h"
#include "support/Folders.h"
#include "support/Seed.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// So many events at so much patience.
struct Mood {
    int events;
    double patience;
};
constexpr Mood MOODS[] = {{2000, 0.6}, {18000, 0.02}};
constexpr int LAUNCHES_PER_MOOD = 3;  // or more, where the monkey quits early

/// A monkey wins no level on its own, so some launches put it a few cells before an exit.
std::vector<std::string> someArguments(Random& random) {
    if (random.next() < 0.6)
        return {};
    const Json params = parseJson(test::readFile(test::packageDir() / Params::ALL_PARAMS_FILE));
    const Json& campaign = params.at("params").at("campaign");
    const std::string path =
        fmt::format("levels/{}.json", Record(campaign[random.index(campaign.size())]).text("level"));
    const Json level = parseJson(test::readFile(test::packageDir() / path));
    double exitX = 0;
    for (const Record object : Record(level)["objects"].items())
        if (object.text("type", "") == "exit")
            exitX = object.number("x");
    return {"level=" + path, fmt::format("offset={}", static_cast<int>(exitX * random.between(0.7, 0.98)))};
}

/// Nor does it earn enough to see the shop's and the garage's other side.
void giveWindfall() {
    PlayerData& player = PlayerData::get();
    player.tokenItems()["blueboot"] += 10;
    player.setStars(player.stars() + 6);
    player.setGears(player.gears() + 3000);
}

void expectSound(const Profile& profile) {
    EXPECT_LE(profile.lives.value, Params::get()["hero"].integer("maxLives"));
    EXPECT_LT(profile.gears, 1u << 30) << "spent more than there was";
    EXPECT_THAT(profile.boosters, Each(Pair(_, AllOf(Ge(1), Le(6)))));
    EXPECT_THAT(profile.freeRunBoosters, Each(Pair(_, Ge(0))));
    EXPECT_THAT(profile.tokenItems, Each(Pair(_, Ge(0))));
    EXPECT_THAT(profile.currentLevel, AllOf(Ge(0), Le(std::ssize(Campaign::get().getAllLevels()))));
}

/// The stretches that every run of the suite plays, in each mode. A seed that fails goes to the tests of its
/// fault, not here.
constexpr std::uint64_t SEEDS[] = {1, 2, 3, 4, 5, 6, 7, 8};

/// Those, or only the one that `--gtest_random_seed=N` asks for.
std::vector<std::uint64_t> seedsToPlay() {
    if (const std::uint64_t chosen = test::chosenSeed())
        return {chosen};
    return {std::begin(SEEDS), std::end(SEEDS)};
}

/// In developer mode or not, and the seed.
using Trial = std::tuple<bool, std::uint64_t>;

class RandomInput : public TestWithParam<Trial> {
protected:
    /// Launches the game, does up to so many events, and leaves it. Returns the number done.
    int play(int maxEvents, double patience) {
        constexpr Size SCREENS[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
        playtest::Driver game({.appFolder = app.path(),
                               .homeFolder = home.path(),
                               .arguments = someArguments(random),
                               .screen = SCREENS[random.index(std::size(SCREENS))],
                               .seed = random.index(1000000)});
        test::Monkey monkey(game, random, patience);
        int events = 0;
        for (bool started = false; events < maxEvents && !game.exitStatus(); ++events) {
            if (!started && playtest::currentState() != "starting") {
                started = true;
                expectSound(PlayerData::get().profile());
                if (random.next() < 0.3)
                    giveWindfall();
            }
            monkey.act();
        }
        if (!game.exitStatus()) {
            monkey.letGo();
            Main::getInst().dropAutostartLevel();  // which is meant to replace the map for good
            EXPECT_TRUE(test::backOutOfGame(game)) << "no way out of " << game.snapshot().toJsonLine();
        }
        if (Singletons::find<Campaign>())
            expectSound(PlayerData::get().profile());
        game.shutDown();
        EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
        EXPECT_THAT(game.warnings(), Each(Not(StartsWith("LocalStore"))));
        return events;
    }

    const test::TempDir app;
    const test::TempDir home;
    const std::uint64_t seed = std::get<1>(GetParam());
    Random random{seed};
};

TEST_P(RandomInput, BreaksNothingAndTrapsNobody) {
    const bool developer = std::get<0>(GetParam());
    SCOPED_TRACE("played again by " +
                 test::replayLine(seed, fmt::format("Monkey/*/{}_*", developer ? "developer" : "player")));
    app.mirror(test::packageDir());
    if (developer)
        app.write("developer", "");
    for (const auto [events, patience] : MOODS)
        for (int left = events; left > 0 && !HasFailure();)
            left -= play(std::min(left, events / LAUNCHES_PER_MOOD + 1), patience);
}

std::string trialName(const TestParamInfo<Trial>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param) ? "developer" : "player", std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomInput, Combine(Bool(), ValuesIn(seedsToPlay())), trialName);

}  // namespace
