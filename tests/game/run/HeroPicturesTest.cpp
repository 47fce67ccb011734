// Each screen that pictures the hero pictures the one chosen in the garage.

#include "game/core/HeroPictures.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/core/HeroManager.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuState.h"
#include "game/run/RunFixture.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// The heroes whose pictures are drawn: objects or textures that bear a hero's name.
void collectHeroes(const DisplayObject& object, std::set<std::string>& heroes) {
    // What is hidden or fully transparent is not drawn, and neither are its children, so the whole
    // branch is passed over.
    if (!object.visible || object.alpha == 0)
        return;
    const auto* image = dynamic_cast<const Image*>(&object);
    // Kept in a variable of its own because the views below point into it.
    const std::string texture = image && image->texture() ? image->texture()->name : "";
    // A hero may be named by the object or by its texture, so both are tried; heroOf() gives an
    // empty text for a name without one. The set keeps each hero once, however many parts he is
    // drawn from.
    for (const std::string_view name : {std::string_view(object.name), std::string_view(texture)})
        if (const std::string_view hero = HeroPictures::heroOf(name); !hero.empty())
            heroes.emplace(hero);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            collectHeroes(*child, heroes);
}

std::set<std::string> heroesShown() {
    std::set<std::string> heroes;
    collectHeroes(Stage::get(), heroes);
    // Movies hang in a layer of their own, and a hero pictured in one counts as well.
    collectHeroes(Stage::get().movieLayer(), heroes);
    return heroes;
}

struct HeroPicturesShown : RunFixture {
    void expectOnly(const std::string& hero, const char* screen) {
        // Exactly one name may be found. A second hero fails the check, and so does a screen
        // without any.
        EXPECT_THAT(heroesShown(), ElementsAre(hero)) << screen;
    }
};

TEST_F(HeroPicturesShown, EveryScreenThatShowsTheHeroShowsTheChosenOne) {
    // One level serves five screens: tasks, the energy offer, pause, last chance and loss. The
    // traps lie before the exit, so the hero dies before he can win.
    app.write(LEVEL, std::string(R"({"buy4energy": true, "params": {"startY": 1.6}, "objects": [)") +
                         THREE_TRAPS + ", " + FAR_EXIT + "]}");
    // Has only an exit, so the second level is sure to end in a win.
    app.write("levels/levels_02.json",
              R"({"params": {"startY": 1.6}, "objects": [{"type": "exit", "x": 8, "y": 12}]})");
    // A hero whose pictures are not drawn yet.
    common()["herolist"]["newcomer"] = common()["herolist"].back();
    launch();
    profile().setRateAlready(true);  // else the prompt would cover a map
    const std::vector<HeroData>& roster = HeroManager::get().getHeroList();
    // The newcomer is one of them, so more than two means at least two heroes from the game's own
    // list.
    ASSERT_THAT(roster, SizeIs(Gt(2)));
    for (const HeroData& chosen : roster) {
        SCOPED_TRACE(chosen.name);
        HeroManager::get().setCurrentHero(chosen.name);
        // A hero without pictures is shown as the default one, so that is the name to look for.
        const std::string shown = chosen.name == "newcomer" ? HeroManager::get().getDefault() : chosen.name;
        // Each pass ends on the second level, so both values are set back or the next hero would
        // miss the level with the traps.
        profile().setCurrentLevel(0);
        profile().setLastCurrentLevel(0);
        Main::getInst().setState(std::make_shared<MenuState>(MenuState::MAIN));
        game->run("wait 10");
        expectOnly(shown, "map");
        game->run("click START\nuntil screen=prelevel_menu 10\nwait 3");
        expectOnly(shown, "tasks");
        game->run("click START\nwait 5");
        ASSERT_TRUE(game->stepUntil([&] { return shows(Local::get("headerattention")); }, 200));
        expectOnly(shown, "fourth energy");
        game->run(std::string("click ") + Local::get("notbuy4energy") +
                  "\nuntil state=game 100\nwait 15\nkey back\nwait 30");
        expectOnly(shown, "pause");
        game->run("click RESUME");
        // The first pause after the game resumes is the rescue offer; a further frame lets it be
        // drawn.
        ASSERT_TRUE(until([] { return run().paused(); }, 3000));
        game->step();
        expectOnly(shown, "last chance");
        game->run("click " + Local::get("notuselastchance") + "\nuntil screen=loose_menu 300\nwait 10");
        expectOnly(shown, "loss");

        // The loss took a life and the free run will take another. Without a refill a long roster
        // would run out of them.
        profile().setLives(5);
        // Levels count from 0, so 1 is the second level, the one with nothing but an exit.
        profile().setCurrentLevel(1);
        profile().setLastCurrentLevel(1);
        Main::getInst().setState(std::make_shared<MenuState>(MenuState::MAIN));
        game->run("wait 10\nclick START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nuntil "
                  "screen=win_menu 1500\nwait 10");
        expectOnly(shown, "win");
        startFreeRun();
        game->run("wait 15\nkey back\nwait 10");
        expectOnly(shown, "free-run pause");
        game->run("click " + Local::get("give_up") + "\nuntil screen=run_result 600\nwait 10");
        expectOnly(shown, "free-run result");
    }
}

}  // namespace
