/*
 * Plays a free run with random input until the fifth section, to find states in which the game
 * hangs, fails or drops the hero through the floor. Each pass checks the run, rescues a dead hero
 * and makes one random move. The moves come from one seeded generator, so a failing stretch can be
 * repeated from its seed.
 */
#include "engine/runtime/Random.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunParams.h"
#include "game/run/RunFixture.h"
#include "support/Seed.h"

using namespace engine;
using namespace game;

namespace {

struct Soak : RunFixture {
    /// The stretch of moves that the suite plays, unless `--gtest_random_seed=N` asks for another.
    static constexpr std::uint64_t SEED = 7;

    void playAtRandom(Random& dice) {
        constexpr const char* MOVES[] = {"keydown space", "keyup space", "key space",
                                         "key ctrl",      "tap 800 300", "tap 100 300"};
        constexpr const char* BOOSTERS[] = {"magnet",  "shield",      "nitro",  "plane",
                                            "gatling", "double_gear", "jetpack"};
        // One roll picks the kind of move: 6 in 100 start a booster, 2 in 100 pause and resume,
        // the rest are single inputs. A "keydown" may stay held through several later moves.
        const double roll = dice.next();
        if (roll < 0.06)
            BoosterManager::get().boosterStart(BOOSTERS[dice.index(std::size(BOOSTERS))]);
        else if (roll < 0.08)
            game->run("key back\nkey space\nkey back");
        else
            game->run(MOVES[dice.index(std::size(MOVES))]);
        // Up to 14 frames pass, sometimes none, so moves can also fall into the same frame.
        game->step(static_cast<int>(dice.index(15)));
    }
};

TEST_F(Soak, AFreeRunOfRandomMovesBoostersPausesAndRescuesNeverSticksOrFails) {
    // The rescue must cost nothing, or the run would end once the profile could not pay.
    common()["lastChancePrice"] = 0;
    launch();
    profile().freeRunBoosters() = {{"heatstart", 1}};
    startFreeRun();
    game->tap({480, 505});

    const std::uint64_t seed = test::chosenSeed(SEED);
    SCOPED_TRACE("played again by " + test::replayLine(seed, "Soak.*"));
    Random dice(seed);
    while (FreeRunParams::get().sectionNumber() < 5) {
        // Ends a run that makes no progress; 40000 frames are about 11 minutes of play.
        ASSERT_LT(game->frame(), 40000) << "stuck at x " << hero().x() << " in " << animation();
        ASSERT_LT(hero().y(), 480) << "fell through the floor";
        if (hero().isDead()) {
            // The rescue can be clicked only once the run has paused after the death.
            ASSERT_TRUE(until([] { return run().paused(); }, 200));
            game->run("wait 1\nclick SAVE ROBOT");
        }
        playAtRandom(dice);
    }
}

}  // namespace
