/*
 * Loads the game's catalogues in both supported layouts, then the localized texts. With one file,
 * Presets, Macro and BackgroundsData are filled as soon as Params is, and their callbacks are not
 * used. With folders, each reads its own files and reports once when done. Loading finishes during
 * scope.step(), so results are read after it, and the returned subscriptions are held until then
 * wherever a callback is expected.
 */
#include "CoreFixture.h"
#include "game/core/BackgroundsData.h"
#include "game/core/Macro.h"
#include "game/core/Presets.h"
#include "game/core/localization/Local.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using ParamsTest = test::CoreFixture;

TEST_F(ParamsTest, OneFileModeFillsEveryCatalogueAtOnceWithoutCallbacks) {
    EXPECT_THAT([] { Params::get(); }, failsAssertion("Params not initialize yet"));
    EXPECT_THAT([] { BackgroundsData::get(); }, failsAssertion("Background not initialize yet"));
    loadParams();
    EXPECT_THAT([] { Params::init(); }, failsAssertion("Trying to initialize Params second time"));

    // Serves as both the success and the failure callback; the step at the end of the test gives a
    // late call its chance to show.
    const auto never = [] { ADD_FAILURE() << "called back"; };
    const Subscription presets = Presets::presets().loadPresets(never, never);
    const Subscription macros = Macro::init(never);
    const Subscription backgrounds = BackgroundsData::init(never);
    EXPECT_EQ(Params::get()["hero"].integer("maxLives"), 5);
    EXPECT_EQ(Presets::presets().getAllPresets()["coin"]["default"].integer("width"), 40);
    EXPECT_TRUE(Macro::get().getMacroByName("row"));
    // An unknown name yields an empty value rather than an exception.
    EXPECT_FALSE(Macro::get().getMacroByName("column"));
    EXPECT_EQ(BackgroundsData::get().size(), 3u);
    scope.step();
}

// Nothing is written to the application folder, so the load fails. The callback still runs, so a
// caller that waits for it is not left hanging.
TEST_F(ParamsTest, AnUnreadableFileStillCallsBackAndLeavesNoData) {
    int calls = 0;
    const Subscription loaded = Params::init([&] { ++calls; }, true);
    scope.step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log, Contains(StartsWith("Failed to load params: ")));
    // After a failed load this is a DataError, unlike the assertion raised before any init.
    EXPECT_THROW(Params::get(), DataError);
    EXPECT_FALSE(Params::getRootParams());
}

TEST_F(ParamsTest, FolderModeReadsEachCatalogueFromItsOwnFiles) {
    app.write("params/common.json", R"({"gravity": 9})");
    app.write("params/backgrounds.json", R"({"only": {}})");
    // Both this file and a.json have the base name "a", since a name ends at its first dot. They
    // share one key, and the value 2 from a.json is the one that remains.
    app.write("presets/coin/a.b.json", R"({"n": 1})");
    app.write("presets/coin/a.json", R"({"n": 2})");
    app.write("presets/coin/notes.txt", "not read");
    app.write("presets/trap/default.json", R"({"n": 3})");
    // Macros are read from .txt files, while a .txt file among the presets is skipped.
    app.write("macro/row.txt", R"({"n": 4})");
    loadParams(false);

    int calls = 0;
    const auto count = [&] { ++calls; };
    const Subscription presets = Presets::presets().loadPresets(count);
    const Subscription macros = Macro::init(count);
    const Subscription backgrounds = BackgroundsData::init(count);
    // The three loads are pending together, and this step completes them all.
    scope.step();

    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Params::get().integer("gravity"), 9);
    // There is no common root in this mode, so asking for it is an assertion.
    EXPECT_THAT([] { Params::getRootParams(); }, failsAssertion("one file not inited"));
    // The folder gives the outer key and the file's base name the inner one.
    EXPECT_EQ(Presets::presets().getAllPresets().toText(),
              R"({"coin":{"a":{"n":2}},"trap":{"default":{"n":3}}})");
    EXPECT_EQ(Macro::get().getMacroByName("row").integer("n"), 4);
    // With a single background there is nothing else to choose, so the previous one is repeated.
    EXPECT_EQ(BackgroundsData::randomBackground("only"), "only");
}

// The files are taken in name order: a.json is kept, b.json does not parse, and c.json is never
// added. Only the failure callback runs.
TEST_F(ParamsTest, AFolderLoadStopsAtItsFirstFailureAndKeepsWhatCameBefore) {
    app.write("presets/coin/a.json", "{}");
    app.write("presets/coin/b.json", "{");
    app.write("presets/coin/c.json", "{}");
    loadParams(false);

    std::string outcome;
    const Subscription presets =
        Presets::presets().loadPresets([&] { outcome += "done"; }, [&] { outcome += "failed"; });
    scope.step();
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(Presets::presets().getAllPresets().toText(), R"({"coin":{"a":{}}})");
    EXPECT_THAT(log, Contains(StartsWith("Failed to load file presets/coin/b.json")));

    // A preset file needs a folder that names its type. One lying directly under presets is
    // refused by the call itself, before any step.
    app.write("presets/stray.json", "{}");
    EXPECT_THAT([] { Presets::presets().loadPresets(); }, failsAssertion("unsupported presets path format"));
}

// Three backgrounds have a third each. When "c" was the last one, its third goes to the next in
// order, which wraps round to "a": 2000 of 3000 draws, leaving "b" about 1000.
TEST_F(ParamsTest, ARandomBackgroundHandsThePreviousOnesShareToTheNext) {
    loadParams();
    BackgroundsData::init();
    std::map<std::string, int> draws;
    for (int i = 0; i < 3000; ++i)
        ++draws[BackgroundsData::randomBackground("c")];
    EXPECT_EQ(draws["c"], 0);
    // The standard deviation here is about 26 draws, so a margin of 100 is nearly four of them and
    // chance failures are rare.
    EXPECT_NEAR(draws["a"], 2000, 100);
}

// The folder part is cut off first, so the dot in "a.x" does not end the name. A path that ends in
// a slash has an empty name.
TEST(FileNames, TheBaseNameEndsAtItsFirstDot) {
    const std::pair<const char*, const char*> cases[] = {{"levels/levels_01.json", "levels_01"},
                                                         {"a.x/b/c.d.json", "c"},
                                                         {"c.json", "c"},
                                                         {"c", "c"},
                                                         {"a/", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(FolderJsonLoader::parseFileName(path), name);
}

using LocalTest = test::CoreFixture;

// Just the first language of the device counts, cut to the part before the dash: "pt-BR" reads
// local_pt, but "de-DE" followed by "pt" goes straight to English. A file that does not parse
// falls back to English as well.
TEST_F(LocalTest, TakesTheDevicesLanguageOrElseEnglish) {
    app.write("localization/local_en.json", R"({"start": "START"})");
    app.write("localization/local_pt.json", R"({"start": "INICIAR"})");
    app.write("localization/local_fr.json", R"({"start": )");
    // Lies where the language "x/y" would lead if it were pasted into the file name unchecked; the
    // expected text is the English one.
    app.write("localization/local_x/y.json", R"({"start": "ELSEWHERE"})");
    const std::pair<std::vector<std::string>, const char*> cases[] = {{{"pt-BR", "en"}, "INICIAR"},
                                                                      {{"de-DE", "pt"}, "START"},
                                                                      {{"fr"}, "START"},
                                                                      {{"x/y"}, "START"},
                                                                      {{}, "START"}};
    for (const auto& [languages, text] : cases) {
        // Local can be created once at a time, so the previous one goes first; on the first pass
        // there is none to destroy.
        Singletons::destroy<Local>();
        scope.platform.languages = languages;
        int calls = 0;
        const Subscription loaded = Local::init([&] { ++calls; });
        scope.step();
        // The callback runs once even when a fallback means a second file has to be read.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Local::get("start"), text) << PrintToString(languages);
    }
}

TEST_F(LocalTest, ALookupNeverFails) {
    bool done = false;
    const Subscription loaded = Local::init([&] { done = true; });
    scope.step();
    EXPECT_TRUE(done);
    // With no files at all, loading still reports its end and a lookup shows the key in brackets.
    EXPECT_EQ(Local::get("start"), "[start]");

    Singletons::destroy<Local>();
    // Of two equal keys the later one wins, and a number is given back as text.
    app.write("localization/local_en.json", R"({"twice": "first", "number": 7, "twice": "second"})");
    Local::init();
    scope.step();
    EXPECT_EQ(Local::get("twice"), "second");
    EXPECT_EQ(Local::get("number"), "7");
    EXPECT_EQ(Local::get(""), "[]");
    // No key at all gives an empty text, unlike an empty key, which gives "[]".
    EXPECT_EQ(Local::get(std::nullopt), "");
}

}  // namespace
