/*
 * Checks the runtime core by driving it by hand: signals, frames, timers, background loads, keys,
 * frame pacing, logging and JSON records. The fixture's tests each get one Runtime on a virtual
 * platform and a temporary folder, and move time by calling step or advance. Handlers append to
 * local strings, vectors or counters, from which the assertions read the order and number of
 * calls.
 */
#include "engine/runtime/Runtime.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Record.h"
#include "engine/runtime/VirtualPlatform.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <future>

using namespace engine;
using namespace testing;

namespace {

struct RuntimeTest : Test {
    // Members are initialised in this order, so the folder, platform and scope exist before the
    // runtime that is created from them.
    test::TempDir folder;
    VirtualPlatform platform;
    Singletons scope;
    Runtime& runtime =
        Singletons::create<Runtime>(platform, Runtime::Options{folder.path(), folder.path(), 1, 2});
};

TEST(Signal, ListenersMayChangeTheListWhileItIsWalked) {
    Signal<int> signal;
    std::string calls;
    Subscription first, second, third, late;
    // Emitting 0 runs this handler, which drops second before its turn and connects late during
    // the walk. A listener added in mid-walk waits for the next emission, so only 1 and 3 are
    // written.
    first = signal.connect([&](int) {
        first.cancel();
        second.cancel();
        late = signal.connect([&](int) { calls += 'L'; });
        calls += '1';
    });
    second = signal.connect([&](int) { calls += '2'; });
    third = signal.connect([&](int depth) {
        calls += '3';
        if (depth == 1)
            signal.emit(2);
    });
    signal.emit(0);
    EXPECT_EQ(calls, "13");
    // Third writes 3 and emits from inside its handler; the inner walk writes 3 and L, then the
    // outer walk reaches late and writes the last L.
    signal.emit(1);
    EXPECT_EQ(calls, "1333LL");
}

TEST(Signal, AHandlerMayDestroyItsDispatcher) {
    auto signal = std::make_unique<Signal<>>();
    std::string seen;
    // A hundred characters exceed the inline buffer of std::string, so reading them from the heap
    // after the reset depends on the running closure outliving its signal.
    const Subscription first = signal->connect([&, captured = std::string(100, 'x')] {
        signal.reset();
        seen = captured;
    });
    const Subscription second = signal->connect([&] { seen = "second"; });
    signal->emit();
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(second.active());
}

TEST_F(RuntimeTest, AnExceptionEndsOnlyItsHandler) {
    std::vector<UncaughtError> errors;
    int frames = 0;
    Subscriptions listeners;
    listeners += runtime.uncaughtError.connect([&](const UncaughtError& error) { errors.push_back(error); });
    listeners += runtime.enterFrame.connect([](double) { throw std::range_error("too far"); });
    listeners += runtime.enterFrame.connect([](double) { throw ErrorEvent(42); });
    listeners += runtime.enterFrame.connect([&](double) { ++frames; });
    // Deferred work runs ahead of the frame listeners, so this int becomes errors[0]; not being a
    // std::exception, it is reported as Unknown.
    runtime.defer([] { throw 7; });
    runtime.step(0.1);

    EXPECT_EQ(frames, 1);
    ASSERT_THAT(errors, SizeIs(3));
    EXPECT_EQ(errors[0].kind, UncaughtError::Kind::Unknown);
    EXPECT_EQ(errors[1].name, "std::range_error");
    EXPECT_EQ(errors[1].message, "too far");
    EXPECT_EQ(errors[2].errorId, 42);
}

TEST_F(RuntimeTest, TimersKeepTheirBeatAndSkipWhatAStallSwallowed) {
    int ticks = 0;
    int shots = 0;
    Subscription ticking = runtime.timers().every(250, [&] { ++ticks; });
    const Subscription once = runtime.timers().after(1000, [&] { ++shots; });
    // Steps are in seconds, timer periods in milliseconds: sixty steps make one second, which
    // holds four periods of 250 and the single shot at 1000.
    for (int frame = 0; frame < 60; ++frame)
        runtime.step(1.0 / 60);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(once.active());

    // Ten seconds span forty periods, yet the stall yields one tick, and the short step after it
    // does not catch up on the rest.
    runtime.step(10);
    runtime.step(0.01);
    EXPECT_EQ(ticks, 5);
    ticking.cancel();
    runtime.step(10);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(shots, 1);
}

TEST_F(RuntimeTest, WhatAFiredTimerHeldMayStartAndStopTimersAsItDies) {
    // Destroyed with the one-shot handler that holds it, it starts enough timers to make the list grow, and
    // stops one that lies behind it.
    struct Successor {
        Timers& timers;
        std::vector<Subscription>& started;
        Subscription& stopped;
        int& fired;
        ~Successor() {
            // The new timers outlive this object, so each closure binds the test's counter itself
            // and not this.
            for (int i = 0; i < 64; ++i)
                started.push_back(timers.after(0, [&count = fired] { ++count; }));
            stopped.cancel();
        }
    };
    Timers& timers = runtime.timers();
    std::vector<Subscription> started;
    int fired = 0;
    int ticksBefore = 0;
    int ticksBehind = 0;
    const Subscription before = timers.every(0, [&] { ++ticksBefore; });
    Subscription behind;
    const Subscription once =
        timers.after(0, [held = std::make_shared<Successor>(timers, started, behind, fired)] {});
    behind = timers.every(0, [&] { ++ticksBehind; });

    // The one-shot handler dies within this call, as started is full afterwards. Behind has had
    // its turn by then and is stopped, which leaves its count at 1.
    timers.advance(1);
    EXPECT_THAT(started, SizeIs(64));
    timers.advance(1);
    EXPECT_EQ(fired, 64);
    EXPECT_EQ(ticksBefore, 2);
    EXPECT_EQ(ticksBehind, 1);
}

TEST_F(RuntimeTest, LoadsCompleteInTheOrderOfTheirRequests) {
    folder.write("a.txt", "content");
    std::promise<void> secondIsDone;
    std::vector<std::string> results;
    const auto note = [&](Loaded<std::string> text) { results.push_back(*text); };
    const auto noteFile = [&](Loaded<Bytes> file) {
        results.push_back(file ? std::string(asText(*file)) : file.error);
    };

    Subscriptions loads;
    // The first job waits for a promise that the second fulfils, so both must run at the same
    // time. The first result is still delivered first.
    loads +=
        runtime.loader().run<std::string>([&] { return secondIsDone.get_future().wait(), "slow"; }, note);
    loads += runtime.loader().run<std::string>([&] { return secondIsDone.set_value(), "fast"; }, note);
    // A cancelled read delivers nothing, so the one "content" in the results comes from the nested
    // read below, which deliverAll also has to complete.
    runtime.loader().read("a.txt", noteFile).cancel();
    loads += runtime.loader().read("missing.txt", [&](Loaded<Bytes> file) {
        noteFile(std::move(file));
        loads += runtime.loader().read("a.txt", noteFile);
    });
    EXPECT_THAT(results, IsEmpty());
    runtime.loader().deliverAll();
    EXPECT_THAT(results, ElementsAre("slow", "fast",
                                     AllOf(HasSubstr("missing.txt"), HasSubstr("No such file")), "content"));
}

TEST_F(RuntimeTest, OnlyABackKeyThatNobodyTakesQuits) {
    Subscription taker = runtime.keyDown.connect([](KeyEvent& event) { event.preventDefault(); });
    runtime.pressKey(Key::Back);
    taker.cancel();
    runtime.pressKey(Key::Space);
    EXPECT_FALSE(runtime.exitStatus());
    runtime.pressKey(Key::Back);
    EXPECT_EQ(runtime.exitStatus(), 0);
}

TEST(FramePacer, SnapsToWholeFramesAndReportsAStallAsItIs) {
    using namespace std::chrono_literals;
    auto now = FramePacer::Clock::time_point{};
    FramePacer pacer(now);
    // At 60 Hz, 15.5 ms is 0.93 of a frame and 34 ms is 2.04, so they snap to 1 and 2 frames. 125
    // ms is 7.5 frames and comes back unrounded.
    EXPECT_EQ(pacer.beginFrame(now += 15500us, 60), 1.0 / 60);
    EXPECT_EQ(pacer.beginFrame(now += 34ms, 60), 2.0 / 60);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(now += 125ms, 60), 0.125);
    EXPECT_GT(pacer.due(), now + 16ms);
}

TEST(Logger, FillsNumberedPlaceholders) {
    std::string line;
    const Subscription listener =
        Log::get().written.connect([&](const LogLine& written) { line = written.text; });
    // The second argument holds braces itself; inserted text is not scanned for placeholders
    // again.
    Logger("Test").info("{1} before {0}", 2.5, "{x}");
    EXPECT_EQ(line, "{x} before 2.5");
}

TEST(Record, ErrorsNameTheKeyAndThePlace) {
    const Json json = parseJson(R"({"speed": "fast", "size": null, "big": 1e300})");
    const Record record(json);
    // A null counts as absent and yields the fallback, while a number beyond the integer range is
    // clamped to its end.
    EXPECT_EQ(record.number("size", 4), 4);
    EXPECT_EQ(record.integer("big"), INT32_MAX);
    EXPECT_FALSE(record["a"]["b"].at(3));
    // A fallback covers an absent value, not one of the wrong type.
    EXPECT_THAT([&] { record.number("speed", 1); },
                ThrowsMessage<DataError>(HasSubstr("\"speed\" is not a number")));
    EXPECT_THAT([] { parseJson("{\n\"a\": }"); }, ThrowsMessage<DataError>(HasSubstr("line 2")));
    // The brackets are balanced, so it is the depth of nesting that gets the text refused.
    EXPECT_THROW(parseJson(std::string(100000, '[') + std::string(100000, ']')), DataError);
}

}  // namespace
