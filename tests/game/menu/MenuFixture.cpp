/*
 * Sets up a temporary package and profile for each test, starts the real game on them and offers
 * the steps that the tests share. The constructor writes short, predictable data over the
 * package's own, `tune` may patch it further, and `launch` then starts the game, which all other
 * helpers need. Sounds are collected through a subscription and analytics are read from the file
 * in the home folder, so both reach back over a restart.
 */
#include "MenuFixture.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Json.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextList.h"

#include <sstream>

using namespace engine;
using namespace game;

MenuFixture::MenuFixture() {
    // Comes first, as the writes below replace files of the mirrored package.
    app.mirror(test::packageDir());
    app.write(FIRST_LEVEL, R"({"params": {"startY": 2, "heroSpeedMult": 1}, "background": "background",
                               "objects": [{"type": "exit", "x": 30, "y": 12}]})");

    Json params = Json::parse(test::readFile(app.path() / "data/allParams.json"));
    Json& common = params["params"]["common"];
    common["kelvraShowPeriod"] = common["kelvraShowPeriodEndLevel"] = 1000;
    common["countShowMapForRateUsMenu"] = 5;
    // One life in 600 seconds. The tests' clock steps are reckoned from this: after 322 seconds
    // 278 are left, or 4:38.
    common["hero"]["liveRestoreSpeedPerSec"] = 1.0 / 600;
    // A run without any input meets the first two tasks and misses the jump, so it earns two
    // stars. Tests rely on that.
    params["params"]["campaign"][0]["tasks"] = Json::parse(R"([
        {"id": "0101", "icon": "icons_jump", "preset": "hero_actions_less", "type": "damage", "value": 0},
        {"id": "0102", "icon": "icons_jump", "preset": "hero_actions_less", "type": "shoot", "value": 7},
        {"id": "0103", "icon": "icons_jump", "preset": "hero_actions_more", "type": "jump", "value": 1}])");
    app.write("data/allParams.json", params.dump());
}

void MenuFixture::TearDown() {
    // `restart` and some tests call this too, and before the first launch there is no game to end.
    if (!game)
        return;
    game->shutDown();
    EXPECT_THAT(game->uncaughtErrors(), testing::IsEmpty());
}

void MenuFixture::launch(std::vector<std::string> arguments) {
    game.emplace(playtest::Options{
        .appFolder = app.path(), .homeFolder = home.path(), .arguments = std::move(arguments)});
    // `_sounds` is not cleared here, so `timesPlayed` also counts what was heard before a restart.
    _played =
        SoundManager::get().played.connect([this](std::string_view name) { _sounds.emplace_back(name); });
    run("until state=menu 200\nwait 5");
}

void MenuFixture::restart() {
    TearDown();
    launch();
}

void MenuFixture::tune(std::string_view patch) {
    Json params = Json::parse(test::readFile(app.path() / "data/allParams.json"));
    // A merge patch goes into nested objects: keys that it names are replaced, the others stay.
    params["params"]["common"].merge_patch(Json::parse(patch));
    app.write("data/allParams.json", params.dump());
}

std::vector<std::string> MenuFixture::events(std::string_view name) const {
    std::vector<std::string> found;
    std::istringstream lines(analytics());
    // One JSON object to a line. `nlohmann::json` keeps its keys sorted, so tests can compare the
    // dumped properties as plain strings.
    for (std::string line; std::getline(lines, line);)
        if (const auto entry = nlohmann::json::parse(line); entry.value("name", "") == name)
            found.push_back(entry.at("properties").dump());
    return found;
}

void MenuFixture::open(const char* screen) {
    Main::getInst().setState(std::make_shared<MenuState>(screen));
    game->step(4);
}

void MenuFixture::openMapAt(int levelIndex) {
    // Equal levels leave the marker no way to go. Setting only the current one would start the
    // route's movie.
    PlayerData::get().setCurrentLevel(levelIndex);
    PlayerData::get().setLastCurrentLevel(levelIndex);
    open(MenuState::MAIN);
}

MovieClip& MenuFixture::movie(int index) {
    return dynamic_cast<MovieClip&>(*Stage::get().movieLayer().children().at(index));
}

void MenuFixture::select(int row, std::string_view label) {
    const auto& panel = dynamic_cast<ui::Control&>(*ui::PopUpManager::get().topPopUp()->children().front());
    // The scroll stops 7 rows before the list's end: of 15 rows, row 10 gives min(10, 8) * 48 =
    // 384. The click then finds the label wherever it has come to stand.
    for (const DisplayObjectPtr& child : panel.children())
        if (auto* list = dynamic_cast<ui::TextList*>(child.get()))
            list->setScrollPosition(std::min(row, list->rowCount() - 7) * 48);
    game->step(30);
    game->click(label);
}

void MenuFixture::tapChild(std::string_view name) {
    const DisplayObjectPtr child = movie().getChildByName(name);
    // Ends only this helper: the failure is recorded and the test goes on.
    ASSERT_TRUE(child) << name;
    game->tap(child->getBounds(nullptr).centre());
}

long MenuFixture::timesPlayed(std::string_view soundNamePart) const {
    return std::count_if(_sounds.begin(), _sounds.end(), [&](const std::string& name) {
        return name.find(soundNamePart) != std::string::npos;
    });
}
