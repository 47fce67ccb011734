/*
 * Loads particle descriptions from the application folder and follows the effects made from them
 * through a holder. Descriptions are read first and textures are looked up when an effect is
 * created, so a missing texture or a broken file shows up as an error line and a null effect, not
 * as a failed load. The holder tests rely on the short life that the fixture writes into each
 * description.
 */
#include "AssetsFixture.h"

#include "game/core/ParticleLoader.h"
#include "game/shared/Assert.h"
#include "game/vfx/Particle.h"
#include "game/vfx/ParticleHolder.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

class Particles : public test::AssetsFixture {
protected:
    // Particles live half a second and come at 40 a second; the waiting times in the holder test
    // depend on this.
    void describe(const std::string& file, const std::string& texture) {
        app.write("particle/" + file, R"(<emitter max="50" rate="40" texture=")" + texture +
                                          R"("><life value="0.5"/><size start="4" end="4"/></emitter>)");
    }
};

TEST_F(Particles, AnEmptyFolderIsDoneAtOnce) {
    const Subscription loaded = ParticleLoader::init([&] { log.emplace_back("done"); });
    // With no files to wait for, the callback runs inside init, without a delivery.
    EXPECT_THAT(log, ElementsAre("Particle loading is started", "Particles loading is finished", "done"));
    // Initialising twice asserts.
    EXPECT_THROW(ParticleLoader::init(), AssertionError);
}

TEST_F(Particles, AreKeyedByFileNameAndSurviveABadFile) {
    app.write("particle/bad.xml", "<emitter");
    // Only the last extension is dropped, so this file and the next share the key "jet.big". The
    // error below names the texture "later", so the second description is the one in use.
    describe("jet.big.a", "first.png");
    describe("jet.big.b", "later.png");
    bool done = false;
    const Subscription loaded = ParticleLoader::init([&] { done = true; });
    startRun();
    // The broken file does not hold back the end of the loading.
    EXPECT_TRUE(done);
    EXPECT_EQ(Particle::createParticleSystem("jet.big"), nullptr);
    EXPECT_EQ(Particle::createParticleSystem("bad"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("particle/bad.xml cause "),
                                          "Failed to find texture later for particle effect jet.big",
                                          "Failed to find config bad for particle system"));
}

TEST_F(Particles, AHolderLetsThemDieOutOrClearsThem) {
    describe("jet.xml", "puff.small.png");
    ParticleLoader::init();
    startRun();
    ParticleHolder holder;
    holder.addEffect("jet", scope.stage, {3, 4});
    holder.addEffect("absent", scope.stage);
    EXPECT_THAT(takeErrors(), Contains("Failed to create particle effect absent"));
    // A holder takes each effect once until it is cleared.
    EXPECT_THROW(holder.addEffect("jet", scope.stage), AssertionError);
    const auto jet = holder.getEffect("jet")->sharedAs<ParticleSystem>();
    EXPECT_EQ(jet->emitterPosition, (Point{3, 4}));

    // Starting an effect that could not be made must do no harm.
    holder.start("absent");
    holder.start("jet");
    holder.update(0.2);
    holder.stop("jet");
    holder.update(0.1);
    // Stopping ends the supply but not the living particles, the oldest of which are about 0.3
    // seconds old.
    EXPECT_GT(jet->numParticles(), 0);
    holder.update(0.5);
    // Even the last one born has now lived 0.6 seconds, more than its 0.5.
    EXPECT_EQ(jet->numParticles(), 0);

    holder.start("jet");
    holder.update(0.2);
    // Removal clears the particles at once, with no time to die out, and frees the name for
    // another addEffect.
    holder.onRemove();
    EXPECT_EQ(jet->numParticles(), 0);
    EXPECT_EQ(scope.stage.numChildren(), 0);
    EXPECT_NO_THROW(holder.addEffect("jet", scope.stage));
}

}  // namespace
