/*
 * Checks the particle system by counting particles, by looking at the quad it draws, and by the
 * errors of its XML. The fixture builds started systems that differ only in their maximum; tests
 * then move them with advanceTime, without a stage.
 */
#include "engine/codec/Bitmap.h"
#include "engine/display/Batcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Json.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class Particles : public Test {
protected:
    std::shared_ptr<ParticleSystem> started(int max) const {
        auto config = ParticleConfig::parseXml(R"(<emitter texture="puff.png" rate="10" max=")" +
                                               std::to_string(max) + R"(">
            <life value="1"/><speed value="100"/><gravity y="80"/><size start="10" end="30"/>
            <color start="#FF0000" end="#0000FF"/></emitter>)");
        auto system = std::make_shared<ParticleSystem>(config, Texture::fromBitmap({2, 2, Bytes(16, 255)}));
        system->start();
        return system;
    }

    test::EngineScope scope;
};

TEST_F(Particles, TheStreamIsTheSameAtAnyFrameRateAndLivesOutAStop) {
    for (int steps : {1, 7, 600}) {
        const auto system = started(50);
        for (int step = 0; step < steps; ++step)
            system->advanceTime(0.75 / steps);
        // At 10 a second, particles are born at 0, 0.1 and so on to 0.7, which makes 8 however the
        // 0.75 s are divided.
        EXPECT_EQ(system->numParticles(), 8) << steps;
        system->stop();
        system->advanceTime(0.5);
        // At 1.25 s those born up to 0.2 have outlived their second; 0.3 to 0.7 remain.
        EXPECT_EQ(system->numParticles(), 5) << steps;
        system->stop(true);
        EXPECT_EQ(system->numParticles(), 0);
    }
    const auto capped = started(3);
    // A huge step must still return with no more than the maximum alive.
    capped->advanceTime(1e30);
    EXPECT_EQ(capped->numParticles(), 3);
}

TEST_F(Particles, AParticleFliesFallsGrowsAndChangesColour) {
    const auto system = started(1);
    system->emitterPosition = {200, 100};
    system->emitAngle = 180;
    system->advanceTime(0.5);

    Batcher batcher;
    batcher.begin({960, 540}, {0, 0, 960, 540});
    system->render(batcher, {});
    const Vertex corner = batcher.finish().quads.at(0)[0];
    // After 0.5 s at 100 a second to the left, x is 200 - 50 = 150, and gravity gives y 100 + 0.5
    // * 80 * 0.25 = 110. The size is halfway from 10 to 30, so the corner lies 10 from the centre.
    EXPECT_NEAR(corner.x, 150 - 10, 1e-3);
    EXPECT_NEAR(corner.y, 110 - 10, 1e-3);
    EXPECT_THAT(corner.color, ElementsAre(128, 0, 128, 255));
}

TEST(ParticleConfig, MistakesNameTheAttribute) {
    // Each text begins inside the opening tag, with the remaining attributes, and goes on with the
    // child elements.
    const std::pair<std::string, const char*> cases[] = {
        {R"(max="1e9" rate="1"><life value="1"/><size start="1"/>)", "<emitter max>"},
        {R"(max="9" rate="1"><size start="1"/>)", "<life value>"},
        {R"(max="9" rate="1"><life value="1"/><size start="1"/><sped value="2"/>)", "<sped value>"},
    };
    for (const auto& [middle, place] : cases) {
        const std::string xml = R"(<emitter texture="a.png" )" + middle + "</emitter>";
        EXPECT_THAT([&] { ParticleConfig::parseXml(xml); }, ThrowsMessage<DataError>(HasSubstr(place)));
    }
}

}  // namespace
