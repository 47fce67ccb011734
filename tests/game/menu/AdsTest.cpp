/*
 * Drives the rewarded-video request and the interstitial card through the running game, with a
 * scripted video client and opener put in after launch. `VideoFlow` plays each row of a table as
 * steps: a step is either a word of `perform`, which emits a client signal or changes the setting,
 * or a line handed to `run`. Once the steps are done, `Reaches` compares the box left open, the
 * videos shown and the answers given. The later tests walk through the menus or call `Kelvra`
 * directly, then read the reported events and the screen.
 */
#include "MenuFixture.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Opener.h"
#include "engine/services/RewardedVideo.h"
#include "game/ads/AndroidTrinkets.h"
#include "game/ads/Applifier.h"
#include "game/ads/ApplifierManager.h"
#include "game/ads/Kelvra.h"
#include "game/run/LoadingState.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

/// Answers nothing by itself.
struct ScriptedVideo : RewardedVideo {
    void init(std::string_view) override {}
    std::vector<std::string> rewardItemKeys() const override { return {"default"}; }
    void setRewardItemKey(std::string_view) override {}
    // `hasVideo` alone makes the client look sold out, since `canShow` stays true.
    bool canShowCampaigns() const override { return hasVideo; }
    bool canShow() const override { return true; }
    void show(bool) override {
        // Throws before the count goes up, so `ShowThrows` expects 0 videos and yet one answer,
        // "failed".
        if (broken)
            throw std::runtime_error("no view");
        ++shown;
    }
    void hide() override {}

    bool hasVideo = true;
    bool broken = false;
    int shown = 0;
};

/// Whatever it opens takes the focus.
struct CoveringOpener : Opener {
    Subscription open(const std::string&, std::function<void()>) override {
        // Emitted before `open` returns, so the game has lost the focus within the very click that
        // opened something. It gets it back when a script says `activate`.
        Runtime::get().deactivated.emit();
        return {};
    }
};

struct VideoCase {
    const char* name;
    std::vector<std::string> steps;  ///< words of `perform`, else lines of a script
    // An empty title means that no box may be left open.
    const char* box;                 ///< the title of the one left open
    int videos;
    // The answers run together in the order they came; empty if none came.
    const char* outcome;
};

class VideoFlow : public MenuFixture, public WithParamInterface<VideoCase> {
protected:
    void SetUp() override {
        launch();
        // `Applifier` goes first and is built again last, so that the new one starts with the
        // scripted client in place.
        Singletons::destroy<Applifier>();
        client = &Singletons::adopt<RewardedVideo, ScriptedVideo>();
        Applifier::init();
        Singletons::adopt<Opener, CoveringOpener>();
        Stage::get().movieLayer().visible = false;
    }

    void request() {
        // The right side runs first, so a second request starts while the handle of the first is
        // still held. Answers are appended, not assigned: one that came twice would read
        // "failedfailed" and miss the text in the row.
        held = ApplifierManager::getInstance().showRegeneration(
            {[this] { outcome += "complete"; }, [this] { outcome += "failed"; },
             [this] { infoShown = false; }, [this] { infoShown = true; }});
    }

    void perform(const std::string& step) {
        const std::map<std::string, std::function<void()>> words{
            {"request", [this] { request(); }},
            {"ready", [this] { client->initCompleted.emit(); }},
            {"init fails", [this] { client->initFailed.emit(); }},
            {"sold out", [this] { client->hasVideo = false; }},
            {"broken", [this] { client->broken = true; }},
            {"opens", [this] { client->didOpen.emit(); }},
            {"reward", [this] { client->videoCompleted.emit("default"); }},
            {"closes", [this] { client->didClose.emit(); }},
            {"let go", [this] { held.cancel(); }},
            {"no opener", [] { Singletons::destroy<Opener>(); }},
            {"no extension", [] { NativeExtensions::get().install(AndroidTrinkets::EXTENSION_ID, {}); }},
            {"offline request",
             [this] {
                 // The network must be down before the request is made; the wait then gives the
                 // box time to come up before the next step clicks in it.
                 run("network down");
                 request();
                 run("wait 2");
             }},
        };
        // The whole step has to match, so "wait 2" or "click OK" is not found among the words and
        // goes to `run`.
        if (words.contains(step))
            words.at(step)();
        else
            run(step);
    }

    // Not owned: it points into the singleton that `SetUp` adopts.
    ScriptedVideo* client = nullptr;
    std::string outcome;
    bool infoShown = true;
    Subscription held;
};

constexpr const char* CONNECTING = "Connecting...";
constexpr const char* ASKING = "Attention!";
constexpr const char* WAITING = "Checking Internet...";
constexpr const char* NO_VIDEO = "No available video";

// Neighbouring rows bracket a limit or differ by a step. `Waiting` still has its box after 440 and
// `WaitingRunsOut` has failed after 460, so the limit lies between. `NeverOpens` has failed after
// 400, yet `Watched` sits through 900 after "opens" and still completes. `InSettings` does nothing
// about the network until "activate", while `SettingsCannotOpen` reaches the waiting box without
// one. The `LetGo` rows expect an empty outcome, for a cancelled handle gets no answer.
const VideoCase VIDEO_CASES[] = {
    {"Checking", {"ready", "request"}, CONNECTING, 0, ""},
    {"Watched",
     {"ready", "request", "wait 2", "opens", "wait 900", "reward", "closes", "activate"},
     "",
     1,
     "complete"},
    {"ClosedEarly", {"ready", "request", "wait 2", "opens", "closes", "reward"}, "", 1, "failed"},
    {"NeverOpens", {"ready", "request", "wait 400"}, "", 1, "failed"},
    {"ShowThrows", {"ready", "broken", "request", "wait 2"}, "", 0, "failed"},
    {"NoVideo", {"ready", "sold out", "request", "wait 2"}, NO_VIDEO, 0, ""},
    {"NoVideoOk", {"ready", "sold out", "request", "wait 2", "click OK"}, "", 0, "failed"},
    {"Initialising", {"request", "wait 90"}, CONNECTING, 0, ""},
    {"Initialised", {"request", "wait 2", "ready", "ready"}, "", 1, ""},
    {"InitFails", {"request", "wait 2", "init fails"}, NO_VIDEO, 0, ""},
    {"CancelledThenReady", {"request", "wait 2", "click CANCEL", "ready", "init fails"}, "", 0, "failed"},
    {"Asking", {"ready", "offline request", "wait 900"}, ASKING, 0, ""},
    {"AskingCancelled",
     {"ready", "offline request", "click CANCEL", "network up", "wait 90"},
     "",
     0,
     "failed"},
    {"AskingBackKey", {"ready", "offline request", "key back", "network up", "wait 90"}, "", 0, "failed"},
    {"AskingNetworkComes", {"ready", "offline request", "network up", "wait 40"}, "", 1, ""},
    {"InSettings", {"ready", "offline request", "click OK", "network up", "wait 900"}, "", 0, ""},
    {"Waiting", {"ready", "offline request", "click OK", "activate", "wait 440"}, WAITING, 0, ""},
    {"WaitingRunsOut", {"ready", "offline request", "click OK", "activate", "wait 460"}, "", 0, "failed"},
    {"WaitingCancelled",
     {"ready", "offline request", "click OK", "activate", "wait 2", "click CANCEL", "wait 460"},
     "",
     0,
     "failed"},
    {"WaitingNetworkComes",
     {"ready", "offline request", "click OK", "activate", "wait 2", "network up", "wait 40", "opens",
      "wait 460"},
     "",
     1,
     ""},
    {"SettingsCannotOpen", {"ready", "no opener", "offline request", "click OK", "wait 3"}, WAITING, 0, ""},
    {"NoDeviceExtension", {"ready", "no extension", "offline request", "click OK"}, "", 0, "failed"},
    {"StrayActivation", {"ready", "offline request", "deactivate", "activate"}, ASKING, 0, ""},
    {"SecondRequest", {"ready", "offline request", "click OK", "request"}, CONNECTING, 0, "failed"},
    {"LetGoWhileAsking", {"ready", "offline request", "let go", "network up", "wait 90"}, "", 0, ""},
    {"LetGoInSettings",
     {"ready", "offline request", "click OK", "let go", "activate", "wait 460"},
     "",
     0,
     ""},
    {"LetGoDuringTheVideo", {"ready", "request", "wait 2", "opens", "let go", "reward", "closes"}, "", 1, ""},
};

TEST_P(VideoFlow, Reaches) {
    const VideoCase& expected = GetParam();
    for (const std::string& step : expected.steps)
        perform(step);
    const bool boxOpen = *expected.box != '\0';
    EXPECT_THAT(popups(), SizeIs(boxOpen ? 1 : 0));
    EXPECT_TRUE(!boxOpen || shows(expected.box));
    EXPECT_EQ(client->shown, expected.videos);
    EXPECT_EQ(outcome, expected.outcome);
    // The info is hidden exactly while a box is open. With no box and no answer, as during a video
    // or after letting go, its state is left unchecked. `SecondRequest` has both a box and a
    // "failed", and there the info must be hidden.
    if (boxOpen || !outcome.empty()) {
        EXPECT_EQ(infoShown, !boxOpen);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(States, VideoFlow, ValuesIn(VIDEO_CASES),
                         [](const auto& row) { return row.param.name; });

using LeftScreen = MenuFixture;

TEST_F(LeftScreen, EndsItsRequestSoThatNoVideoComesLaterAndNothingIsGranted) {
    launch();
    Singletons::adopt<Opener, CoveringOpener>();
    // Back works on the gate while the player is in the network settings.
    run("network down\nclick FREE RUN\nuntil screen=unlock 1\nwait 3\nclick FREE\nwait 60\nclick OK");
    // Leaves the unlock screen while its request still waits for the player's return from the
    // settings.
    run("key back\nuntil screen=main 1\nwait 3");
    run("click START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nuntil state=game 200");
    // Network and focus come back together, which would start the video if the request were still
    // alive.
    run("network up\nactivate\nwait 400");
    EXPECT_THAT(events("Applifier shown"), IsEmpty());
    EXPECT_FALSE(PlayerData::get().unlockFreerun());
    EXPECT_THAT(events("Start free run"), IsEmpty());
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(game->errors(), IsEmpty());
}

class Interstitials : public MenuFixture {
protected:
    /// A letter for each of so many calls: whether it showed an ad.
    std::string showings(bool levelStart, int calls) {
        std::string shown;
        for (int i = 0; i < calls; ++i) {
            shown += Kelvra::getInst().show(levelStart) ? 'x' : '.';
            // Closed at once, so that a card left open cannot influence the next call.
            Kelvra::getInst().hide();
            game->step();
        }
        return shown;
    }
};

TEST_F(Interstitials, StartsAndEndsCountApartAndAPeriodBelowOneShowsNone) {
    tune(R"({"kelvraShowPeriod": 3, "kelvraShowPeriodEndLevel": 0})");
    launch();
    // Level starts are calls 1 and 2 here and 3 to 6 below, so a period of 3 shows at 3 and 6:
    // "x..x". Had the four level ends been counted too, the last calls would be 7 to 10 and give
    // "..x.".
    EXPECT_EQ(showings(true, 2), "..");
    EXPECT_EQ(showings(false, 4), "....");
    EXPECT_EQ(showings(true, 4), "x..x");
}

TEST_F(Interstitials, NoneShowsWithoutItsCardOrItsExtension) {
    // With a period of 1 every call is due, so a dot cannot come from the counting.
    tune(R"({"kelvraShowPeriod": 1})");
    app.write("swf/ads/house_card.swf", "spoilt");
    launch();
    EXPECT_EQ(showings(true, 2), "..");

    Singletons::destroy<Kelvra>();
    NativeExtensions::get().install(KelvraWrapper::EXTENSION_ID, {});
    Kelvra::init();
    EXPECT_EQ(showings(true, 2), "..");
}

TEST_F(Interstitials, TheGameWaitsUntilTheCardIsClosedOrThePlayerIsBackFromIt) {
    tune(R"({"kelvraShowPeriod": 1, "kelvraShowPeriodEndLevel": 1})");
    launch();
    Singletons::adopt<Opener, CoveringOpener>();
    // The tap lands on the card and opens its download, which takes the focus; the run must still
    // be loading 200 later.
    run("click START\nuntil screen=prelevel_menu 10\nwait 2\nclick START\nwait 90\ntap 620 430\nwait 200");
    EXPECT_EQ(playtest::currentState(), "loading");
    // The first card ends with the player's return, the second with the back key. The tap beside
    // them must neither leave the win menu nor count as a download, hence two cards shown but one
    // click.
    run("activate\nuntil screen=win_menu 1000\nwait 5\nclick TO MAP\nwait 30\ntap 100 500");
    EXPECT_EQ(playtest::currentScreen(), "win_menu");
    run("key back\nuntil screen=main 1");
    EXPECT_THAT(events("Reclame shown"), SizeIs(2));
    EXPECT_THAT(events("Reclame download click"), SizeIs(1));
}

/// While a run loads, the fourth-energy offer opens below a card whose close button is held.
TEST_F(Interstitials, AnOfferThatOpensBelowTheCardLeavesItsButtonsTheirTouch) {
    tune(R"({"kelvraShowPeriod": 1})");
    launch();
    Main::getInst().setState(std::make_shared<LoadingState>("levels/levels_10.json", false));
    ASSERT_TRUE(Kelvra::getInst().isShown());
    // Reference casts throw if the card is built differently, which fails the test instead of
    // pressing somewhere else.
    const auto& card = dynamic_cast<DisplayObjectContainer&>(*Stage::get().systemLayer().children().at(0));
    const DisplayObjectPtr close = dynamic_cast<MovieClip&>(*card.children().at(1)).getChildByName("close");
    game->press(1, close->getBounds(nullptr).centre());
    // Stops on the first frame with a pop-up, while touch 1 is still down on the close button.
    for (int frame = 0; frame < 30 && popups().empty(); ++frame)
        game->step();
    // Without the offer open, the release below would prove nothing.
    ASSERT_THAT(popups(), ElementsAre("BuyFouthEnergyMenu"));
    game->release(1);
    EXPECT_FALSE(Kelvra::getInst().isShown()) << "the card's close did nothing";
}

}  // namespace
