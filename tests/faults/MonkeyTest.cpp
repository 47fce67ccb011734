#include "faults/Monkey.h"

#include "engine/runtime/Json.h"
#include "faults/Seed.h"
#include "faults/WayOut.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/shared/Params.h"
#include "support/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;
using namespace testing;

namespace {

constexpr int EVENTS = 5000;
constexpr int MAX_EVENTS_PER_LAUNCH = 1000;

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

using RandomInput = TestWithParam<bool>;

TEST_P(RandomInput, BreaksNothingAndTrapsNobody) {
    const test::TempDir app, home;
    app.mirror(test::packageDir());
    if (GetParam())
        app.write("developer", "");
    constexpr Size SCREENS[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

    Random random = test::seededRandom();
    for (int events = 0; events < EVENTS;) {
        playtest::Driver game({.appFolder = app.path(),
                               .homeFolder = home.path(),
                               .arguments = someArguments(random),
                               .screen = SCREENS[random.index(std::size(SCREENS))],
                               .seed = random.index(1000000)});
        test::Monkey monkey(game, random);
        const int end = events + 1 + static_cast<int>(random.index(MAX_EVENTS_PER_LAUNCH));
        for (bool started = false; events < end && !game.exitStatus(); ++events) {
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
            ASSERT_TRUE(test::backOutOfGame(game)) << "no way out of " << game.snapshot().toJsonLine();
        }
        game.shutDown();
        ASSERT_THAT(game.uncaughtErrors(), IsEmpty()) << "within " << events << " events";
        ASSERT_THAT(game.warnings(), Each(Not(StartsWith("LocalStore"))));
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomInput, Bool(),
                         [](const auto& info) { return info.param ? "developer" : "player"; });

}  // namespace
