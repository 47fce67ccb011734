/*
 * Runs whole bakes over small content folders and checks how many sources were baked, what stands
 * in the application folder and which errors come back. `bakeAll` expects no errors beyond those
 * of the data contract, so tests of mistakes call `bake::Bakery::bake` themselves. Within a test
 * each bake builds on the folders that the one before left behind, so the order of the steps
 * matters.
 */
#include "BakeFixture.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace testing;
using test::SQUARE;
namespace fs = std::filesystem;

namespace {

// The fixture has the same name as the tool, which is why the tests write `bake::Bakery` for the
// tool.
class Bakery : public test::BakeFixture {};

TEST_F(Bakery, BakesOnlyWhatChangedAndTheSameBytesAgain) {
    writeSvg("shared/style.svg", "");
    writeSvg("rigs/a.svg", SQUARE);
    write("rigs/a.json",
          R"({"output": "swf/optimized/a.swf", "picture": "a.svg", "bones": [{"name": "square"}]})");
    writeSvg("atlases/menu/a.svg", SQUARE);
    write("levels/one.json", "{}");
    // The rig, the atlas `menu` and the level. The shared style is not counted, being only an
    // input to the first two.
    EXPECT_EQ(bakeAll(), 3);
    EXPECT_EQ(bakeAll(), 0);

    const std::string rig = baked("swf/optimized/a.swf"), atlas = baked("assets/menu.atf");
    // The comment changes the input of the rig and the atlas but nothing that they draw. Both are
    // baked again, the level is not, and the output has to match the copies taken above byte for
    // byte.
    writeSvg("shared/style.svg", "<!-- changed -->");
    EXPECT_EQ(bakeAll(), 2);
    EXPECT_EQ(baked("swf/optimized/a.swf"), rig);
    EXPECT_EQ(baked("assets/menu.atf"), atlas);

    // All the files in atlases/menu make up one atlas, so a new file there means one source to
    // bake, not two.
    writeSvg("atlases/menu/new.svg", R"(<g id="dot"><circle r="2"/></g>)");
    EXPECT_EQ(bakeAll(), 1);
    // Here the output changes and not the source: a bake has to notice that too and restore the
    // file.
    folder.write("app/levels/one.json", "[]");
    EXPECT_EQ(bakeAll(), 1);
    // The record of earlier bakes lies beside the application folder. When it cannot be read, all
    // three sources count as changed, and the bake still succeeds.
    folder.write("app.stamps", "damaged");
    EXPECT_EQ(bakeAll(), 3);
}

TEST_F(Bakery, RemovesOnlyItsOwnLeftoversAndRetriesFailures) {
    write("levels/one.json", "{}");
    write("levels/two.json", "{}");
    // No source stands behind this file, so the clean-up has to leave it alone.
    folder.write("app/brakko", "the program");
    bakeAll();

    write("levels/one.json", "{");
    fs::rename(content() / "levels/two.json", content() / "levels/three.json");
    // The second attempt finds the same sources and must report the broken level again, so a
    // failure may not be recorded as done. The one error also must not keep the renamed level from
    // being baked or the old output from being removed.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bake::Bakery::bake(content(), app()).errors, SizeIs(1));
    EXPECT_TRUE(fs::exists(app() / "levels/three.json"));
    EXPECT_FALSE(fs::exists(app() / "levels/two.json"));

    // Once the broken source is gone the bake is free of errors, and the output of its last good
    // version goes as well.
    fs::remove(content() / "levels/one.json");
    bakeAll();
    EXPECT_FALSE(fs::exists(app() / "levels/one.json"));
    EXPECT_EQ(baked("brakko"), "the program");
}

TEST_F(Bakery, JoinsParametersAndTexts) {
    // The source has a comment and puts "z" before "a". The joined file below drops the comment
    // and keeps that order of keys.
    write("params/common.json", "// tuning\n{\"z\": 1, \"a\": 2}");
    write("params/tasks.json", test::PARAMS.at("tasks"));
    writeNamed();
    write("presets/coin.json", R"({"default": {}})");
    // One module for each pool; a pool without a module is an error of its own, which another test
    // provokes.
    for (std::string pool : {"start", "easy", "medium", "hard", "section"})
        write("freerun/" + pool + "1.json", R"({"objects": []})");
    write("localization/en/a.json", R"({"one": "1"})");
    write("localization/en/b.json", R"({"two": "2"})");
    // The order of this list matters: each bake names just the first section that is missing, and
    // writing it brings up the next. The bake after the loop is the first one that can succeed.
    for (std::string section : {"backgrounds", "campaign", "freerun", "boosters", "macro"}) {
        EXPECT_THAT(bake::Bakery::bake(content(), app()).errors,
                    ElementsAre(HasSubstr("params: " + section + ".json is missing")));
        write("params/" + section + ".json", test::PARAMS.at(section));
    }
    bakeAll();
    // `PARAMS` is laid out with spaces and line breaks, and the joined file has none. Parsing and
    // dumping brings a section into the same compact form.
    const auto section = [](const std::string& name) { return Json::parse(test::PARAMS.at(name)).dump(); };
    // "freerun" occurs twice: within "params" it is the section, at the top level it holds the
    // modules, sorted by file name. Boosters, macro and tasks stand outside "params".
    EXPECT_EQ(baked("data/allParams.json"),
              R"({"params":{"backgrounds":)" + section("backgrounds") + R"(,"campaign":)" +
                  section("campaign") + R"(,"common":{"z":1,"a":2},"freerun":)" + section("freerun") + "}," +
                  R"("presets":{"coin":{"default":{}}},)"
                  R"("freerun":{"easy1":{"objects":[]},"hard1":{"objects":[]},"medium1":{"objects":[]},)"
                  R"("section1":{"objects":[]},"start1":{"objects":[]}},)"
                  R"("boosters":)" +
                  section("boosters") + R"(,"macro":{},"tasks":)" + section("tasks") + "}");
    // Both files of the language end up in one object.
    EXPECT_EQ(Json::parse(baked("localization/local_en.json")), (Json{{"one", "1"}, {"two", "2"}}));
}

TEST_F(Bakery, AMistakeNamesTheFileThePlaceAndTheCause) {
    // Completes a rig around the given members, so that a case shows little more than its mistake.
    auto rig = [](const std::string& rest) {
        return R"({"output": "swf/x.swf", "picture": "a.svg", )" + rest + "}";
    };
    auto tracks = [&](const std::string& entries) {
        return rig(
            R"("bones": [{"name": "a"}, {"name": "b"}], "animations": {"go": {"duration": 1, "tracks": {)" +
            entries + "}}}");
    };
    // Each case is one file with one mistake and a part of the message it must cause. Misspelt
    // words such as `pivto` belong to the cases, as the messages quote them. Sizes are counted in
    // texels, two for each unit: a width of 2100 is reported as 4200.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"levels/x.json", "{\n\n,}", "levels/x.json: parse error at line 3"},
        {"levels/x.json", R"({"a": 1, "a": 2})", "\"a\" is given twice"},
        {"localization/en/x.json", R"({"one": ""})", "x.json: one: this key is also in"},
        {"localization/en/x.json", R"({"rich": "You have become\n   richer"})",
         "x.json: rich: line 2 begins with a space"},
        {"localization/en/x.json", R"({"gap": "Jump  20 times"})",
         "x.json: gap: line 1 holds two spaces in a row"},
        {"localization/en/x.json", R"({"tail": "Two\nlines\n"})", "x.json: tail: ends with a line break"},
        {"freerun/start1.json", "{}", "freerun: the pool \"easy\" has no module"},
        {"fonts/x.json", R"({"family": "None Such", "bold": true, "size": 9, "characters": "1"})",
         "x.json: family: this font is not installed"},
        {"particles/x.xml",
         R"(<emitter texture="no.png" max="1" rate="1"><life value="1"/><size start="1"/></emitter>)",
         "x.xml: <emitter texture>: atlas01 has no picture"},
        {"atlases/menu/x.svg", "<svg>" + SQUARE + "</svg>", "x.svg: the picture \"square\" is also in"},
        {"atlases/menu/x.svg", "<svg>\n<g id=\"x\">\n<use href=\"#y\"/></g></svg>",
         "x.svg: line 3: nothing has the id \"y\""},
        {"atlases/menu/x.svg", "<svg><g id=\"x\"/></svg>", "x.svg: line 1: \"x\" draws nothing"},
        {"atlases/menu/x.svg", R"(<svg><g id="x"><rect width="2100" height="1"/></g></svg>)",
         "menu: \"x\" takes 4200 x 2 texels"},
        {"rigs/x.json", rig(R"("bones": [{"name": "a", "part": "no"}])"),
         "x.json: bones[a].part: there is no part \"no\""},
        {"rigs/x.json", rig(R"("bones": [{"name": "a", "pivto": 1}])"),
         "x.json: bones[a].pivto: unknown key"},
        {"rigs/x.json", tracks(R"("a": {"x": "0:0 1:far"})"), "x.json: animations.go.tracks.a.x: \"far\""},
        {"rigs/x.json", tracks(R"("a": {"like": "b"}, "b": {"like": "a"})"), "refers to itself"},
        {"rigs/x.json", rig(R"("bones": [], "animations": {"go": {"base": "go"}})"),
         "animations.go: refers to itself"},
        {"rigs/x.json", rig(R"("variants": {"v": "none.svg"}, "bones": [])"),
         "x.json: variants.v: there is no file"},
        {"rigs/x.json", rig(R"("variants": {"v": "a.svg"}, "bones": [{"name": "square@w"}])"),
         "x.json: bones[square@w].name: there is no variant \"w\""},
        {"rigs/x.json", rig(R"("variants": {"v": "a.svg"}, "bones": [{"name": "sqare@v"}])"),
         "x.json: bones[sqare@v].name: there is no picture \"sqare\""},
        {"rigs/x.json",
         rig(R"("variants": {"v": "a.svg"}, "root": {"children": [{"name": "s@w", "part": "square"}]})"),
         "x.json: root.children[s@w].name: there is no variant \"w\""},
        {"rigs/x.json", rig(R"("variants": {"v": "a.svg"}, "root": {}, "symbols": {"s@w": {}})"),
         "x.json: symbols.s@w: there is no variant \"w\""},
        {"rigs/x.json", R"({"extends": "x.json"})",
         "x.json: extends: the files extend each other in a circle"},
        {"rigs/x.json", R"({"ouptut": "swf/x.swf", "bones": []})", "x.json: ouptut: unknown key"},
        {"rigs/x.json", R"({"output": "../x.swf", "bones": []})", "x.json: output: must be a path within"},
        {"rigs/x.json", R"({"output": "swf/a.swf", "bones": []})", "x.json: swf/a.swf is also the output of"},
    };
    // The sources from here to `bakeAll` are what the cases collide with: the picture "square" in
    // `menu`, the output swf/a.swf and the text key "one" are all taken.
    writeSvg("rigs/a.svg", SQUARE);
    writeSvg("atlases/menu/a.svg", SQUARE);
    write("rigs/a.json", R"({"output": "swf/a.swf", "bones": []})");
    for (const auto& [section, text] : test::PARAMS)
        write("params/" + section + ".json", text);
    writeNamed();
    write("localization/en/a.json", R"({"one": "1"})");
    // Shows that the common sources bake without errors, so that an error in the loop comes from
    // the case's file.
    bakeAll();
    for (const auto& [file, text, message] : cases) {
        const fs::path source = write(file, text);
        // ElementsAre with one matcher allows exactly one error, so a mistake that sets off
        // further messages fails as well.
        EXPECT_THAT(ownErrors(bake::Bakery::bake(content(), app())), ElementsAre(HasSubstr(message)));
        // Each case has to start from the common sources again, or its error would turn up in the
        // next.
        fs::remove(source);
        // Only the case in that folder creates it. The call removes it once empty and does nothing
        // where it does not exist.
        fs::remove(content() / "freerun");
    }
}

}  // namespace
