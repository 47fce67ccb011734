// Every name that code or data asks for is in the baked package. Sounds have their own such test, in
// game/sounds.

#include "content/Inventory.h"
#include "support/EngineScope.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

using nlohmann::json;
using test::matches;
namespace fs = std::filesystem;

namespace {

/// A way in which code asks for a name: the text that stands before the literal.
struct Call {
    std::string kind;
    // A regular expression that literalsAfter() puts in front of its own group for the name. Any
    // group in it must be non-capturing, `(?:`, or matches() would return that group instead of
    // the name.
    std::string before;
};

/// Calls that ask the menu atlas for a picture of the chosen hero.
const std::string HERO_TEXTURE_CALL = R"((?:heroTexture\(|place<TaskBoard>\([^"\n]*))";

/// Whatever file they are in, these mean the same holder.
const std::vector<std::pair<std::string, Call>> GLOBAL_CALLS = {
    {"menu", {"texture", R"((?:\btexture\(|setTitleIcon\(|addCounter\(\d, ))"}},
    {"particles", {"effect", R"((?:createParticleSystem|\bstart|\bstop)\()"}},
    {"texts",
     {"text",
      R"((?:Local::get\(|addButton\((?![A-Z]+,)[^";]*,\s*|openBox\((?:"[^"]*", )?|(?:setHeading|\btitle)\("\w+", ))"}},
};

// The optional part at the end of most patterns lets one plain argument stand before the name. A
// call can serve two tables: in `setHeading("top", "shop")` the first literal is taken here as a
// child, and the second by GLOBAL_CALLS as a text.
const std::vector<Call> LOCAL_CALLS = {
    {"animation",
     R"(\b(?:play|playAnim|lock|leaveWith|durationOf|hasAnimation|leavePerch|showLooping)\((?:[\w:]+, )?)"},
    {"bone", R"(\b(?:getBone\w*|fillBone|anchor|paintNumber|showNumber|markerOf)\((?:[\w()]+, )?)"},
    {"label", R"((?:[lL]abel == |(?:frameOf|findFrame|playTimer)\())"},
    {"child",
     R"(\b(?:findChild|child|getChildByName|setFieldText|setHeading|setCount)(?:<\w+>)?\((?:\w+, )?)"},
    {"symbol", R"((?:childOfSymbol\(|findSymbol\(\*\w+, ))"},
};

/// The calls in these source files go to each of these rigs or movies. "@type" stands for the views of the
/// presets of a type. `also` has the names that the code puts together or keeps in constants, each list after
/// its "kind:".
struct Use {
    // Base names of source files, separated by blanks. When empty, no code is searched and only
    // `also` is checked.
    std::string sources;
    // Separated by blanks too. Every name found must be in every one of these holders, not just in
    // one of them.
    std::string holders;
    std::string also = {};
};

// A name that only some holders of a row have needs a row of its own: `deactivate` is asked of
// hero_shield alone, apart from the Gear row with its three holders. Where `also` runs over two
// literals, the first must end in a blank, or its last name would fuse with the next "kind:".
const std::vector<Use> USES = {
    {"HeroLook HeroHealth HeatStart", "@hero",
     "animation: stay walk jump_fly box_start "
     "bone: bounds gun jet nitro shield headstart boosterbkg"},
    {"Gear", "hero_shield hero_gatling hero_booster_bkg"},
    {"", "hero_shield", "animation: deactivate"},
    {"", "hero_booster_bkg", "animation: show hide bone: boosterbkg bonex2"},
    {"", "booster_x2icon", "animation: blink1"},
    {"MultipleScoreHud", "booster_x2icon"},
    {"RunHud", "booster_popup", "bone: icon"},
    {"BoosterBar", "booster_left", "animation: booster_left"},
    {"PlayerStat", "stat", "animation: life1 life2 life3 life4"},
    {"StageProgress RunEnding", "stage_progress"},
    {"PauseButton", "pause"},
    {"FreeRunScore", "score_bar"},
    {"FreeRunBusterBar", "FreeRunBoosterSpeedUp FreeRunBoosterScoreBonus"},
    {"LastChancePopup", "last_chance",
     "bone: price label: number0 number1 number2 number3 number4 number5 number6"},
    {"PauseFreeRun", "freerun_pause"},
    {"Attention", "rocket_attention"},
    {"Missile", "hero_bullet rocket"},
    {"", "hero_explosion turret_explosion", "animation: deactivate"},
    {"", "@coin @fallen_coin @trap_fixed @accelerating_section", "animation: idle"},
    {"", "nut nut_double chip", "animation: deactivate"},
    {"Coins", "star", "animation: deactivate_1 deactivate_2 deactivate_3"},
    {"Bird", "@birds"},
    {"Box", "@box"},
    {"Button", "@button"},
    {"Exit", "@exit"},
    {"hintTrip", "@comboText"},
    {"Lantern", "@lantern"},
    {"MeteorTrap", "@trap_meteor"},
    {"MovingTrap", "@mtrap mine_dock"},
    {"Rabbit", "@rabbit"},
    {"Section", "@section"},
    {"Shooter", "turret"},
    {"", "@shooter", "animation: idle shoot label: fire bone: muzzle"},
    {"StartTower", "@towerstart", "label: three two one go"},
    {"Trap", "@trap"},
    {"LoadingMovie", "loading"},
    {"MapPanel", "campaign_map"},
    {"SelectHeroInfo", "avatar_stomper avatar_pip"},
    {"", "@avatar", "label: selected unlocked"},
    {"", "avatar_stomper avatar_pip", "label: locked"},
    {"BuyFourEnergyInfo", "addEnergyScreen"},
    {"", "freerun_result", "child: new_record result price_blue price record anim"},
    {"", "youlose", "child: life1 life2 life3 life4 life5"},
    {"regenerationInfoView", "regeneration", "child: life1 life2 life3 life4 life5 min sec"},
    {"UnlockLevelInfo", "unlock", "label: unlock free_unlock"},
    {"SurpriseBoxLoader", "surprise_box"},
    {"", "task", "texture: icons_trophy_empty"},
    {"", "menu", "texture: sound_on sound_off"},
    {"", "particles", "effect: turret_shot"},
    {"", "texts", "text: unknown_trophy unlock free_run min sec"},
};

/// Members of the parameters whose texts are names: a pattern for the member's path, its holders and its
/// kind.
struct Reference {
    // Matched against the end of a path such as `/params/common/trophy/list/0/name`. Alternatives
    // must stay inside a group, because the `$` added later would otherwise bind to the last one
    // only.
    std::string path;
    std::string holders;
    std::string kind;
};

// One member may match several rows and must then satisfy each: a name under `/list/0/name` needs
// both a text and a label in surprise_box, and a campaign level both a label and a child. The
// leading slash matters, as it keeps `/icon` from matching `/UIicon`.
const std::vector<Reference> REFERENCES = {
    {R"(/(texture\d?|start|middle|end|activateSWF))", "atlas01", "texture"},
    {"/UIicon", "menu", "texture"},
    {"/icon", "task", "texture"},
    {"/particle(_second)?", "particles", "effect"},
    {R"(/(damageAnim|walk|jump|nitroAnim|planeAnim\w+))", "@hero", "animation"},
    {R"(/(descr|box_descr|hints/\d+|(boosters/\w+|chest|list/\d+)/name|tasks/\d+/id))", "texts", "text"},
    {R"(/list/\d+/name)", "surprise_box", "label"},
    {R"(/campaign/\d+/level)", "campaign_map", "label"},
    {R"(/campaign/\d+/level)", "campaign_map", "child"},
};

// Splits at any whitespace; an empty text gives no words, so loops over it do nothing.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Not the start of a name that is put together.
std::vector<std::string> literalsAfter(const std::string& code, const std::string& before) {
    // The lookahead drops a literal followed by a blank and a plus, so `"number" + digit` yields
    // nothing and such names have to be listed in `also`. A plus on the next line is not noticed.
    return matches(code, before + R"re("([^"]+)"(?! \+))re");
}

// GoogleTest builds this fixture anew for each test, so every test scans the package and the
// sources again, and entries that one test adds to `sources` do not reach another.
class Names : public testing::Test {
protected:
    Names() {
        // Files with the same base name are joined, so a header and its source file count as one
        // class. The code under src/engine is left out.
        for (const fs::path& file : fs::recursive_directory_iterator(test::sourceDir() / "src"))
            if (fs::is_regular_file(file) && file.string().find("/src/engine/") == std::string::npos)
                sources[file.stem()] += test::readFile(file);
        // Its dialog shows on purpose what a missing text looks like.
        sources.erase("DevelopMenu");
    }

    // Turns a word of a holder list into base names. A plain word stands for itself; "@hero" gives
    // `pip` for the herourl `swf/heroes/pip.swf`, and "@avatar" gives `avatar_pip` for the url
    // `swf/menu/avatar_pip.swf`. Any other "@type" takes the `view` texture of each preset of that
    // type, and at() throws if the type or a preset's texture is absent. Presets that share a file
    // give its name more than once, which merely repeats a check.
    std::vector<std::string> holdersOf(const std::string& word) const {
        if (!word.starts_with('@'))
            return {word};
        std::vector<std::string> holders;
        const bool isHero = word == "@hero";
        if (isHero || word == "@avatar") {
            for (const json& hero : common.at("herolist"))
                holders.push_back(fs::path(hero.at(isHero ? "herourl" : "url")).stem());
        } else {
            for (const json& preset : data.at("presets").at(word.substr(1)))
                holders.push_back(fs::path(preset.at("view").at("texture")).stem());
        }
        return holders;
    }

    // Checks the name in every holder that the words stand for. The expectation is not fatal, so
    // one run reports all the absent names, each with the `user` that asked for it.
    void expect(const std::string& holders, const std::string& kind, const std::string& name,
                const std::string& user) const {
        for (const std::string& word : words(holders))
            for (const std::string& holder : holdersOf(word))
                EXPECT_TRUE(inventory.has(holder, kind, name))
                    << user << ": " << holder << " has no " << kind << ' ' << name;
    }

    // Members are built in the order of declaration, and that order counts: the inventory needs a
    // running engine, and `common` refers into `data`.
    test::EngineScope engine;
    const test::Inventory inventory;
    const json data = json::parse(test::readFile(test::packageDir() / "data/allParams.json"));
    const json& common = data.at("params").at("common");
    /// By class.
    std::map<std::string, std::string> sources;
};

TEST_F(Names, CodeFindsItsFilesPicturesEffectsAndTexts) {
    for (const auto& [source, code] : sources) {
        for (const auto& [holder, call] : GLOBAL_CALLS)
            for (const std::string& name : literalsAfter(code, call.before))
                expect(holder, call.kind, name, source);
        // Finds whole paths in quotes, wherever they stand in the code and whatever call they go
        // to.
        for (const std::string& file : matches(code, R"re("((?:swf|assets)/[\w/]+\.\w+)")re")) {
            // An atlas's picture may be shipped as a GPU texture instead.
            const bool compressed = file.ends_with(".png") &&
                                    fs::exists(test::packageDir() / fs::path(file).replace_extension(".atf"));
            // For `assets/menu.png` either that file or `assets/menu.atf` will do; other files
            // must exist under the very name in the code.
            EXPECT_TRUE(compressed || fs::exists(test::packageDir() / file)) << source << ": " << file;
        }
    }
    // Takes every quoted word with an underscore in GameTheme, plus "header", for a menu picture,
    // so a literal of that form with another meaning would fail here. at() throws if the class is
    // gone.
    for (const std::string& name : matches(sources.at("GameTheme"), R"re("(header|\w+_\w+)")re"))
        expect("menu", "texture", name, "GameTheme");
    for (const std::string& name : matches(sources.at("HeroLook"), R"re(\{"(\w+)", "\w+"\})re"))
        expect("particles", "effect", name, "HeroLook");
}

TEST_F(Names, CodeFindsWhatItAsksOfRigsAndMovies) {
    for (const Use& use : USES) {
        for (const std::string& source : words(use.sources)) {
            // Without this count a renamed class would pass unnoticed: `sources[source]` gives an
            // empty text for an unknown name, in which no call is found.
            int found = 0;
            for (const Call& call : LOCAL_CALLS) {
                for (const std::string& name : literalsAfter(sources[source], call.before)) {
                    expect(use.holders, call.kind, name, source);
                    ++found;
                }
            }
            EXPECT_GT(found, 0) << source << " is gone, or asks in a way that LOCAL_CALLS does not know";
        }
        // Holds until the next word that ends in a colon. From "animation: show hide bone:
        // boosterbkg bonex2" come two animations and then two bones. A list must therefore open
        // with a kind.
        std::string kind;
        for (const std::string& word : words(use.also)) {
            if (word.ends_with(':'))
                kind = word.substr(0, word.size() - 1);
            else
                expect(use.holders, kind, word, "USES");
        }
    }
}

TEST_F(Names, EachHeroHasThePicturesOfTheOthers) {
    std::vector<std::string> heroes;
    for (const auto& hero : common.at("herolist").items())
        heroes.push_back(hero.key());
    // The code gives the name without its hero, so each literal is asked for once per key of
    // herolist, with '@' and the key added.
    for (const auto& [source, code] : sources)
        for (const std::string& name : literalsAfter(code, HERO_TEXTURE_CALL))
            for (const std::string& hero : heroes)
                expect("menu", "texture", name + '@' + hero, source);
    // The second half starts from the package instead: any name that ends in '@' and a hero must
    // exist for every other hero, in the same holder and kind.
    int found = 0;
    for (const auto& [holder, kinds] : inventory.all())
        for (const auto& [kind, names] : kinds)
            for (const std::string& name : names)
                for (const std::string& hero : heroes)
                    if (name.ends_with('@' + hero)) {
                        ++found;
                        // Cutting off only the hero's key leaves the '@' in place: `icon@pip`
                        // becomes `icon@`, then `icon@stomper`.
                        for (const std::string& other : heroes)
                            expect(holder, kind, name.substr(0, name.size() - hero.size()) + other, "heroes");
                    }
    EXPECT_GT(found, 0) << "no picture bears a hero's name";
}

TEST_F(Names, DataFindsWhatItNames) {
    std::vector<std::pair<std::string, std::string>> names;
    // flatten() makes one member per leaf, keyed by its full path. The result is kept in a
    // variable because items() only refers to the object it walks and would outlive a temporary.
    const json members = data.flatten();
    for (const auto& [path, value] : members.items()) {
        // Nothing under /freerun/ is looked up in this test, neither files nor names.
        if (!value.is_string() || path.starts_with("/freerun/"))
            continue;
        // A text ending in .swf is checked as a file and goes no further. This matters for keys
        // such as `texture`, which hold a file in some presets and an atlas picture in others:
        // only the pictures may reach the atlas01 reference.
        if (const std::string text = value; text.ends_with(".swf"))
            EXPECT_TRUE(fs::exists(test::packageDir() / text)) << path << ": " << text;
        else
            names.emplace_back(path, text);
    }
    for (const Reference& reference : REFERENCES) {
        const std::regex ending(reference.path + '$');
        int found = 0;
        for (const auto& [path, name] : names) {
            if (std::regex_search(path, ending)) {
                expect(reference.holders, reference.kind, name, path);
                ++found;
            }
        }
        // Catches a pattern that no longer fits the data, which would otherwise check nothing and
        // pass. Names that no reference matches are not checked.
        EXPECT_GT(found, 0) << "no member matches " << reference.path;
    }
}

TEST_F(Names, KeysThatAreNamesFindTheirPicturesAndTexts) {
    // Here the keys themselves are the names, which the test of the members' values cannot see.
    for (const json& prizes : {common.at("chest").at("cogs_count"), common.at("tokenlist")})
        for (const auto& prize : prizes.items())
            expect("texts", "text", prize.key(), "prizes");
    for (const auto& prize : common.at("chest").at("probability").items())
        if (prize.key() != "collectible")
            expect("surprise_box", "label", prize.key(), "prizes");
    // The key of each box preset must be an animation of every hero.
    for (const auto& crate : data.at("presets").at("box").items())
        expect("@hero", "animation", crate.key(), "crates");
    // The mere presence of `starsrequired` counts, whatever its value. A level called "7" with
    // that key needs the label `7_unlock` on the map.
    for (const json& level : data.at("params").at("campaign"))
        if (level.contains("starsrequired"))
            expect("campaign_map", "label", level.at("level").get<std::string>() + "_unlock", "gates");
}

}  // namespace
