/*
 * Checks how objects, physics, camera and input work together by stepping a simulated runtime.
 * World puts a state with gravity and a floor on stage; a test spawns objects into it, runs frames
 * of 1/60 s and reads back positions and contacts. Probe wraps an object class to record its
 * contacts and lets a test change the state from inside one.
 */
#include "engine/display/Quad.h"
#include "engine/framework/CoinObject.h"
#include "engine/framework/GameEngine.h"
#include "engine/framework/MissileObject.h"
#include "engine/framework/PlatformObject.h"
#include "engine/framework/State.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

template <class Base>
struct Probe : Base {
    using Base::Base;

    // The base class handles the contact first and onContact runs last, so a callback already
    // finds its own contact at the end of contacts.
    void handleBeginContact(const Contact& contact) override {
        Base::handleBeginContact(contact);
        contacts.push_back(contact);
        if (onContact)
            onContact(contact);
    }
    void destroy() override { ++destroyed; }

    std::vector<ContactInfo> contacts;
    std::function<void(const Contact&)> onContact;
    int destroyed = 0;
};

struct World : Test {
    World() {
        state->createPhysics({.gravity = {0, 1800}});
        game.setState(state);
        // A new state takes over at the flush; without it a test would begin before the state is
        // on stage.
        scope.runtime.flush();
        // Placements give the centre: the floor's top is 540 - 60 = 480, exactly where a hero 60
        // high stands at y 450.
        spawn<PlatformObject>("floor", Placement{0, 540, 10000, 120});
    }

    template <class T, class... Args>
    std::shared_ptr<T> spawn(Args... args) {
        auto object = std::make_shared<T>(args...);
        state->add(object);
        return object;
    }
    std::shared_ptr<Probe<HeroObject>> spawnHero() {
        return spawn<Probe<HeroObject>>("hero", Placement{0, 450, 60, 60}, 30.0);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            scope.runtime.step(1.0 / 60);
    }

    // Declared first, so it is built before the game is created and destroyed after the state.
    test::EngineScope scope;
    GameEngine& game = Singletons::create<GameEngine>();
    std::shared_ptr<State> state = std::make_shared<State>();
};

TEST_F(World, EveryFrameMovesABodyTheSameWayAndAWallGivesAUnitNormal) {
    const auto hero = spawnHero();
    const auto wall = spawn<Probe<PlatformObject>>("wall", Placement{400, 400, 100, 160});
    hero->setVelocity({360, 0});
    for (int frame = 1; frame <= 50; ++frame) {
        frames(1);
        // 360 a second is 6 a frame. The wall's left side is at 350 and the hero's half width is
        // 30, so they meet at x 320, after frame 50 (x 300).
        ASSERT_NEAR(hero->x(), frame * 6, 0.01);
    }
    EXPECT_TRUE(hero->onGround());
    frames(10);
    EXPECT_EQ(hero->contacts.back().normal, (Point{1, 0}));
    EXPECT_EQ(wall->contacts.back().normal, (Point{-1, 0}));
}

TEST_F(World, AOneWayPlatformLetsTheHeroUpAndHoldsIt) {
    const auto hero = spawnHero();
    spawn<PlatformObject>("catwalk", Placement{0, 372, 300, 24}, true);
    frames(5);
    hero->setVelocity({0, -750});
    // In 0.2 s the hero rises about 750 * 0.2 - 900 * 0.04 = 114, to y 336, and so overlaps the
    // catwalk, which spans 360 to 384.
    frames(12);
    EXPECT_TRUE(hero->contacts.back().ignored);
    EXPECT_FALSE(hero->onGround());
    frames(60);
    EXPECT_TRUE(hero->onGround());
    EXPECT_NEAR(hero->y(), 330, 1);
}

TEST_F(World, AnIgnoredContactStillBeginsAndAMissilePushesNothing) {
    const auto hero = spawnHero();
    const auto missile = spawn<Probe<MissileObject>>("missile", Placement{200, 450, 20, 10}, -600.0, 0.0);
    frames(40);
    EXPECT_THAT(missile->contacts, ElementsAre(Field(&ContactInfo::ignored, true)));
    EXPECT_NEAR(missile->x(), -200, 0.1);
    EXPECT_EQ(missile->y(), 450);
    EXPECT_EQ(hero->x(), 0);
}

TEST_F(World, AContactMayRemoveMoveAndAddObjects) {
    std::weak_ptr<GameObject> hero = spawnHero();
    const auto trap = spawn<Probe<SensorObject>>("trap", Placement{0, 450, 40, 40});
    trap->onContact = [&](const Contact& contact) {
        EXPECT_TRUE(contact.sensor);
        contact.other.setX(900);
        state->remove(contact.other);
        state->remove(*trap);
        spawn<SensorObject>("drop", Placement{0, 0, 10, 10});
    };
    frames(2);
    // The trap has removed itself during the contact, so this second removal must not destroy it
    // again.
    state->remove(*trap);
    frames(1);
    EXPECT_TRUE(hero.expired());
    EXPECT_EQ(trap->destroyed, 1);
    EXPECT_EQ(trap->state(), nullptr);
    EXPECT_NE(state->getObjectByName("drop"), nullptr);
}

TEST_F(World, AStateReplacedFromAContactLivesUntilTheFlush) {
    const auto hero = spawnHero();
    const auto next = std::make_shared<State>();
    // The fixture gives up its pointer, so old expires once the game lets go of the state.
    const std::weak_ptr<State> old = std::exchange(state, nullptr);
    hero->onContact = [&](const Contact&) {
        game.setState(next);
        EXPECT_EQ(game.state(), old.lock().get());
    };
    frames(5);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(hero->destroyed, 1);
    EXPECT_TRUE(next->onStage());
}

TEST_F(World, AViewIsCentredOffsetAndSeenThroughTheCamera) {
    const auto object = spawn<GameObject>("marker", Point{1000, 300});
    const auto view = std::make_shared<Quad>(40, 20);
    object->setView(view);
    object->setViewOffset({5, 0});
    const auto target = std::make_shared<Point>(Point{900, 540});
    state->camera().target = target;
    state->camera().offset = {200, 540};
    frames(1);
    // On screen the object is at 1000 - 900 + 200 = 300; the view offset makes that 305, and half
    // the width of 40 leaves 285. Mirroring turns the offset to -5, hence 275.
    EXPECT_EQ(view->getBounds(nullptr), (Rect{285, 290, 40, 20}));
    object->setMirrored(true);
    EXPECT_EQ(view->getBounds(nullptr), (Rect{275, 290, 40, 20}));
}

TEST_F(World, AnActionIsFreshForOneFrameAndLetGoWithTheFocus) {
    Input& input = game.input();
    const Subscription binding = input.bind("jump", Key::Space);
    scope.runtime.pressKey(Key::Space);
    EXPECT_TRUE(input.justPressed("jump"));
    frames(1);
    EXPECT_FALSE(input.justPressed("jump"));
    EXPECT_TRUE(input.isHeld("jump"));
    scope.runtime.deactivated.emit();
    EXPECT_FALSE(input.isHeld("jump"));
}

}  // namespace
