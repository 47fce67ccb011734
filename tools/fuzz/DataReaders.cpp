/*
 * Feeds altered JSON files to the game: its parameters, the saved profile and levels. For the
 * first two, the input is written to a temporary folder and a whole start-up runs on a fresh
 * engine. Levels instead share one running game, launched once in the constructor, so each level
 * has to take its objects out again. Parameters are cut down before use, and the names that the
 * samples mention must survive that cut.
 */
#include "app/Catalogues.h"
#include "engine/audio/SoundManager.h"
#include "fuzz/BareEngine.h"
#include "fuzz/Readers.h"
#include "game/core/Campaign.h"
#include "game/core/HeroManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Presets.h"
#include "game/core/Settings.h"
#include "game/core/localization/Local.h"
#include "game/run/FreeRunParams.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ObjectStream.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"
#include "game/view/ViewFabric.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace fuzz {

using namespace engine;
using namespace game;

namespace {

// Makes missing folders first, as the home folder may just have been removed, and replaces any
// former content.
void writeFile(const fs::path& file, ByteView bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asText(bytes);
}

/// The shipped parameters, cut down to a sample of each table: a small input is fuzzed far more thoroughly.
Bytes smallParams(const fs::path& package) {
    Json params = parseJson(asText(readFile(package / Params::ALL_PARAMS_FILE)));
    const auto keepOnly = [](Json& table, std::initializer_list<const char*> keys) {
        Json kept;
        for (const char* key : keys)
            kept[key] = table.at(key);
        table = std::move(kept);
    };
    keepOnly(params["presets"], {"box", "exit", "rocket"});
    keepOnly(params["macro"], {"coins3"});
    keepOnly(params["boosters"], {"shield", "heatstart"});
    keepOnly(params["params"]["backgrounds"], {"backgroundtunnel"});
    // One module with a box and an exit, both among the presets kept above, so it refers to no
    // preset that was cut.
    params["freerun"] = parseJson(
        R"({"start": {"params": {}, "objects": [{"type": "box", "x": 1, "y": 2}, {"type": "exit", "x": 40, "y": 12}]}})");
    Json& campaign = params["params"]["campaign"];
    // The first and the sixth entry, as indices count from 0; both are copied into the new array
    // before it replaces the old one.
    campaign = {campaign.at(0), campaign.at(5)};
    return toBytes(params.dump());
}

/// The start-up's data chain without its pictures and sounds, and the questions that the menus then ask.
class StartupReader : public Reader {
public:
    explicit StartupReader(const fs::path& package) : _params(smallParams(package)) {
        writeFile(paramsFile(), _params);
    }

protected:
    fs::path paramsFile() const { return _folder.path() / Params::ALL_PARAMS_FILE; }
    fs::path storeFile() const { return _folder.path() / "home/Brakko2D.json"; }

    void start() const {
        // The engine lasts for one call, and with it the singletons made below, so each input
        // meets a fresh start.
        const BareEngine engine({.appFolder = _folder.path(), .homeFolder = storeFile().parent_path()});
        Singletons::create<SoundManager>(openNullAudioDevice());
        Params::init(true);
        Local::init();
        engine.runtime.loader().deliverAll();
        // Params keeps its failure as text, so it is thrown here; otherwise a refused input would
        // count as accepted. It is asked after deliverAll, when the loads requested so far have
        // come in.
        if (!Params::failure().empty())
            throw DataError(Params::failure());
        PlayerData::init();
        PlayerData::get().load();
        Settings::init();
        Settings::get().load();
        app::initCatalogues();
        askEverything();
    }

    Bytes _params;

private:
    // The answers are dropped; what counts is whether damaged data that got through the loading
    // makes one of these questions fail.
    static void askEverything() {
        const PlayerData& profile = PlayerData::get();
        profile.lives();
        profile.boosterGrade("shield");
        HeroManager::get().currentHero();
        Campaign::get().calcStars();
        Campaign::get().calcStarsForLevel(profile.lastCurrentLevel());
        if (const auto path = Campaign::get().getLevelPathById(profile.currentLevel()))
            Campaign::get().checkUnlock(*path);
        ViewFabric::getAllAnimSwf("", true);
        FreeRunParams::get().getStartModule();
        for (int module = 0; module < 30; ++module)
            FreeRunParams::get().getNextModule();
    }

    playtest::HomeFolder _folder{{}};
};

struct ParamsReader : StartupReader {
    using StartupReader::StartupReader;

    std::vector<Bytes> samples() const override { return {_params}; }
    void read(ByteView input) override {
        writeFile(paramsFile(), input);
        start();
    }
};

struct StoreReader : StartupReader {
    using StartupReader::StartupReader;

    std::vector<Bytes> samples() const override {
        // Amounts appear both as a string, "3" for the shield, and as a number, 1 for the
        // heatstart, so changes start from either form. Both boosters are among those that
        // smallParams keeps.
        return {toBytes(
            R"({"playerData": {"Default": {"version": 10, "lives": {"value": 2, "timestamp": 1.7e12}, "tasks": {"0101": true},
"gears": 12, "boosters": {"shield": "3"}, "freerunboosters": {"heatstart": 1}, "unlockedlevels": {"levels_06": "unlock"},
"levelsRunCount": {"a": 1}, "completedLevels": {"a": true}, "hero": {"currentHero": "pip", "openedHero": ["pip"]}, "trophy": {"BFG": true},
"scores": 5, "stars": 3, "currentLevel": 1, "lastCurrentLevel": 0, "tokenItems": {"paperbird": 20}}}, "settings": {"soundOn": false, "version": 0}})")};
    }
    void read(ByteView input) override {
        // The whole home folder goes, so nothing that an earlier start may have saved there mixes
        // with this input.
        fs::remove_all(storeFile().parent_path());
        writeFile(storeFile(), input);
        start();
    }
};

/// Streams each input into one run that goes on and on, around a hero that stands still and cannot die.
class LevelReader : public Reader {
public:
    explicit LevelReader(const fs::path& package) : _game(options(package)) {
        _game.run("until state=game\nkeydown backspace");
        Hero::setOmnipotent(true);
        // Asks for every batch animation up front, with a count of 1 each, so that inputs of any
        // type find theirs in the cache.
        AnimCounts everything;
        for (const std::string& file : ViewFabric::getAllAnimSwf("", true))
            if (LoaderProvider::getInst().animLoader().isBatch(file))
                everything[file] = 1;
        LoaderProvider::getInst().animLoader().initAssetCache(everything);
    }

    std::vector<Bytes> samples() const override {
        // Keys that only some types read.
        const std::map<std::string, std::string, std::less<>> extras = {
            {"mtrap", R"(, "time": 1)"},
            {"button", R"(, "action": {"id": "deactivate", "target": "a"})"},
            {"trap", R"(, "id": "b")"},
            {"trap_fixed", R"(, "id": "c")"},
            {"lantern", R"(, "id": "d")"}};
        std::vector<Bytes> levels;
        // One level for each object type, with that type's first preset. For "button" the extra
        // text adds an action on target "a", the trap that every sample has at x 30.
        for (const auto& [type, presets] : Presets::presets().getAllPresets().members()) {
            const auto extra = extras.find(type);
            levels.push_back(toBytes(
                R"({"params": {"startY": 2}, "objects": [{"type": "macro", "macroId": "coins3", "x": 9, "y": 4}, {"type": ")" +
                type + R"(", "preset": ")" + presets.members().at(0).key +
                R"(", "x": 3, "y": 2, "width": 249, "height": 60)" +
                (extra == extras.end() ? "" : extra->second) +
                R"(}, {"type": "trap", "id": "a", "x": 30, "y": 2}, {"type": "exit", "x": 60, "y": 12}]})"));
        }
        return levels;
    }

private:
    playtest::Options options(const fs::path& package) const {
        const fs::path level = _folder.path() / "empty.json";
        writeFile(level, asBytes(R"({"params": {}, "objects": [{"type": "exit", "x": 1000, "y": 12}]})"));
        return {.appFolder = package, .arguments = {"level=" + level.string()}};
    }

    void read(ByteView input) override {
        const Json file = parseJson(asText(input));
        ObjectStream level(LevelData::unpackLevel(file, "fuzzed"));
        level.ignoreBackground = true;  // decorations would pile up
        GameState& run = GameState::current();
        // Inputs share the run, so the hero goes back to the same place for each.
        run.getHero().setPosition({200, 440});
        for (int frame = 0; frame < 4; ++frame) {
            level.update(run, 0, 1000);
            _game.step();
            // The driver's step does not draw, so each frame is drawn explicitly.
            Stage::get().draw();
        }
        // Objects left behind would meet the next input; the step that follows lets the game run a
        // frame without them.
        level.clear(run);
        _game.step();
    }

    // Must stay before _game: options() writes the empty level into this folder while _game is
    // being initialised.
    playtest::HomeFolder _folder{{}};
    playtest::Driver _game;
};

}  // namespace

std::span<const ReaderType> dataReaders() {
    static constexpr ReaderType TYPES[] = {
        {"params", make<ParamsReader>}, {"store", make<StoreReader>}, {"level", make<LevelReader>}};
    return TYPES;
}

}  // namespace fuzz
