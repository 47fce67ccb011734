/*
 * Each file inside the package's folders gets a test of its own, which copies the package into a
 * temporary folder, removes, empties or halves that file there, and starts the game on the result.
 * The tour then visits the menus and a few runs, or a single run when the file is a level, while a
 * log listener waits for a line that names the file. Two endings are accepted: the game can still
 * be backed out of, or it gives up with a failure status and shows an error that mentions the
 * file.
 */
#include "engine/runtime/Json.h"
#include "engine/runtime/Logger.h"
#include "engine/ui/PopUpManager.h"
#include "faults/WayOut.h"
#include "game/ads/Applifier.h"
#include "game/core/Campaign.h"
#include "game/core/HeroManager.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/MenuState.h"
#include "game/menu/garage/SelectHeroMenu.h"
#include "game/menu/map/MainMenu.h"
#include "game/menu/shop/ShopMenu.h"
#include "game/menu/surprise_box/SurpriseBox.h"
#include "game/menu/unlock/UnlockLevelMenu.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/LoadingState.h"
#include "game/shared/Params.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace game;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* SHOWROOM = "levels/showroom.json";

/// Without the executable, and the icon that only its window reads.
std::vector<std::string> packageFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(test::packageDir()))
        if (entry.is_regular_file() && entry.path().parent_path() != test::packageDir())
            files.push_back(entry.path().lexically_relative(test::packageDir()));
    // Directory iteration has no specified order, so sorting keeps the list of tests the same from
    // one machine to the next.
    std::ranges::sort(files);
    return files;
}

/// A short level with every preset in the hero's way.
std::string showroom() {
    // Read from the package itself and not from the test's copy, so the level can be built even
    // when the parameters are the damaged file.
    const Json params = parseJson(test::readFile(test::packageDir() / Params::ALL_PARAMS_FILE));
    Json objects = Json::array();
    // One counter runs through all types, so no two presets share an x: the first stands at 9, the
    // next at 10. After three objects x is 11 and the exit lands at 21.
    double x = 8;
    for (const auto& [type, presets] : params.at("presets").items())
        for (const auto& [preset, record] : presets.items())
            if (type != "exit" && type != "towerstart")
                objects.push_back({{"type", type}, {"preset", preset}, {"x", x += 1}, {"y", 2}});
    // A platform has its y of 2 replaced and becomes wide enough to walk on, and a button gets a
    // target, the id "gate" that only the trap added below carries.
    for (Json& object : objects)
        if (object["type"] == "platform")
            object.update({{"y", 7}, {"width", 300}});
        else if (object["type"] == "button")
            object["action"] = {{"id", "deactivate"}, {"target", "gate"}};
    objects.push_back({{"type", "trap"}, {"preset", "gate"}, {"id", "gate"}, {"x", 24}, {"y", 13}});
    // The loop above leaves out both of these types, so that the level has one start and one exit,
    // at places chosen here.
    objects.push_back({{"type", "towerstart"}, {"x", 2}, {"y", 6}});
    objects.push_back({{"type", "exit"}, {"x", x + 10}, {"y", 12}});
    return Json{{"buy4energy", true}, {"params", {{"startY", 1.6}}}, {"objects", objects}}.dump();
}

// Replaces whatever state is current, so an errand begins on the map even if the one before it
// left for a run.
void openMap(playtest::Driver& game) {
    MainMenu::initData();
    Main::getInst().setState(std::make_shared<MenuState>());
    game.step(10);
}

void visitMenus(playtest::Driver& game) {
    const std::function<void()> errands[] = {[] { ShopMenu::show(&MainMenu::show); },
                                             [] { SelectHeroMenu::show(&MainMenu::show); },
                                             [] { SurpriseBox::show(); },
                                             [] { Applifier::getInst().initClient(); },
                                             &MainMenu::playCurrentLevel,
                                             &MainMenu::showRegeneration,
                                             [] { UnlockLevelMenu::show(MainMenu::FREERUN); }};
    for (const auto& errand : errands) {
        openMap(game);
        errand();
        game.step(10);
        // Back is pressed only over a pop-up, because on the bare map it would end the game.
        if (ui::PopUpManager::get().topPopUp())
            game.key(Key::Back);
    }
}

/// Plays so many frames unhurt, pauses, and gives up. An empty path stands for a free run.
void visitRun(playtest::Driver& game, const std::string& level, int frames) {
    Campaign::get().activateTask(level);
    Main::getInst().setState(std::make_shared<LoadingState>(level, level.empty()));
    game.step(20);
    // A miss only returns false, so a level that shows no such button goes on undisturbed.
    test::tryClick(game, "notbuy4energy");
    game.step(20);
    // A pass counts as 20 frames, so 1400 allows 70 passes and 20 allows one. The state is checked
    // before each pass because the run may end by itself, and the hero is reached through it.
    for (int frame = 0; frame < frames && GameState::getState(); frame += 20) {
        GameState::current().getHero().setOmnipotent(true);
        game.step(18);
        game.tap({840, 330});
    }
    if (GameState::getState()) {
        game.key(Key::Back);
        game.step(30);
        test::tryClick(game, "give_up");
    }
    game.step(60);
}

/// Goes wherever `file` may be needed.
void tour(playtest::Driver& game, const std::string& file) {
    // A failed assertion leaves only this function. The test body goes on to its own checks.
    ASSERT_TRUE(game.stepUntil([] { return playtest::currentState() == "menu"; }, 100));
    // A hero's file matters only while that hero is the chosen one, so its owner is selected
    // before any run starts.
    for (const HeroData& hero : HeroManager::get().getHeroList())
        if (hero.herourl == file)
            HeroManager::get().setCurrentHero(hero.name);
    PlayerData::get().tasks().insert("0101");
    for (const auto& [type, booster] : Params::getRootParams()["boosters"].members())
        PlayerData::get().freeRunBoosters()[type] = 1;

    // A level file is needed by its own run alone, so the menus and the other runs are skipped.
    if (file.starts_with("levels/"))
        return visitRun(game, file, 20);
    visitMenus(game);
    visitRun(game, "levels/levels_01.json", 20);
    visitRun(game, SHOWROOM, 1400);
    visitRun(game, "", 300);
}

using DamagedPackage = TestWithParam<std::string>;

/// Three seeds in a row give each file each kind of damage.
TEST_P(DamagedPackage, TheGameNamesTheFileAndGoesOnOrGivesUp) {
    const std::string& file = GetParam();
    const test::TempDir app;
    app.mirror(test::packageDir());
    app.write(SHOWROOM, showroom());
    // Read before the damage is done, since the last case writes back the first half of it.
    const std::string whole = test::readFile(app.path() / file);
    // The size is the length of the path, not of the file. "levels/levels_01.json" has 21
    // characters, so seed 0 removes it, seed 1 empties it and seed 2 halves it.
    switch ((file.size() + GTEST_FLAG_GET(random_seed)) % 3) {
    case 0: fs::remove(app.path() / file); break;
    case 1: app.write(file, ""); break;
    default: app.write(file, whole.substr(0, whole.size() / 2));
    }

    playtest::Driver game({.appFolder = app.path()});
    // Particle effects are found by listing their folder, so a missing one has only its name to go by.
    const std::string name = file.starts_with("particle/") ? fs::path(file).stem().string() : file;
    // A mention at Info level counts only if the line starts with "Failed". Otherwise an ordinary
    // line about loading the file would pass for a complaint.
    bool named = false;
    const Subscription log = Log::get().written.connect([&](const LogLine& line) {
        named |= Value(line.text, HasSubstr(name)) &&
                 (line.level != LogLevel::Info || line.text.starts_with("Failed"));
    });
    try {
        tour(game, file);
        EXPECT_TRUE(test::backOutOfGame(game)) << "no way out of " << game.snapshot().toJsonLine();
    } catch (const playtest::PlaytestError& error) {
        EXPECT_EQ(game.exitStatus(), EXIT_FAILURE) << error.what();
    }
    // Checked outside the handler too, because backOutOfGame() returns true for any exit status, a
    // failure included.
    if (game.exitStatus() == EXIT_FAILURE) {
        EXPECT_THAT(game.platform().shownError, HasSubstr(fs::path(file).stem().string()));
    }
    EXPECT_TRUE(named);
    EXPECT_THAT(game.uncaughtErrors(), IsEmpty());
}

// Test names may hold only letters, digits and underscores, so "levels/levels_01.json" becomes
// "levels_levels_01_json". Paths that differ only in punctuation would collide, and names must be
// unique.
std::string nameOf(const TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // Taking the character as unsigned matters, since std::isalnum is undefined for negative
    // values.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// The folder is listed when the tests are registered, so the package must be in place before any
// test runs.
INSTANTIATE_TEST_SUITE_P(Each, DamagedPackage, ValuesIn(packageFiles()), nameOf);

}  // namespace
