/*
 * Checks that a running scene of armature, movie and particles stops allocating memory once it is
 * warmed up. The allocation functions at the end count calls, and the test compares the count
 * before and after a second of 30 frames.
 */
#include "Packages.h"
#include "engine/movie/MovieLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/ArmatureClock.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "support/EngineScope.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One count per thread, so allocations made by other threads do not disturb the test.
thread_local int allocations = 0;

TEST(Players, ASteadyFrameAllocatesNothing) {
    test::EngineScope scope;
    // Loop, movie and particle life all last 0.2 s, so each measured second holds several part
    // changes, entries, exits and births.
    const RigPackage package = RigPackage::unpack(test::packageOf(R"("bones": [{"name": "x"}], "animations": {
        "idle": {"duration": 0.2, "loop": true, "labels": {"beat": 0.5}, "tracks": {"x": {"part": "0:a 0.5:b"}}}})"));
    ArmatureFactory factory;
    factory.addRig("toy", package.rig);
    factory.addAtlas("toy", package.atlas, decodePicture(package.picture));
    const ArmaturePtr armature = factory.buildArmature("toy");
    armature->play("idle");
    // The clock moves the armature during runtime.step, as long as this subscription lives.
    const Subscription ticking = ArmatureClock::add(armature);

    const MovieClipPtr movie = MovieLoader::fromBytes(test::packageOf(
        R"("root": {"frames": 6, "children": [{"part": "a", "from": 3, "tracks": {"x": "1:0 6:9"}}]})"));
    const auto particles = std::make_shared<ParticleSystem>(
        ParticleConfig::parseXml(
            R"(<emitter texture="a" max="9" rate="99"><life value="0.2"/><size start="4"/></emitter>)"),
        factory.getAtlas("toy")->getTexture("a"));
    particles->start();
    scope.stage.addChild(armature->display());
    scope.stage.addChild(particles);
    scope.stage.movieLayer().addChild(movie);

    auto allocationsOfASecond = [&] {
        const int before = allocations;
        for (int frame = 0; frame < 30; ++frame) {
            particles->advanceTime(1.0 / 30);
            scope.runtime.step(1.0 / 30);
            scope.stage.draw();
        }
        return allocations - before;
    };
    EXPECT_GT(allocationsOfASecond(), 0) << "the batcher grows at first, which shows that the count works";
    EXPECT_EQ(allocationsOfASecond(), 0);
}

}  // namespace

// The sanitizers bring allocation functions of their own, and tell of every call through a hook.
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
// Replaces the global function for the whole program, not only for this test. The library's
// default array form calls it too, so arrays are counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may choose this sized form; like the other it must use free, as the memory comes
// from malloc.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
