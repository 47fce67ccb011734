#pragma once

#include "engine/display/Color.h"
#include "engine/runtime/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An emitter description, shared by all emitters made from it. docs/content.md has the XML form.
struct ParticleConfig {
    /// Throws `DataError`. Workers may call it.
    static std::shared_ptr<const ParticleConfig> parseXml(std::string_view xml);

    /// Each particle draws its own value from `mean - variance` to `mean + variance`.
    struct Spread {
        double mean = 0;
        double variance = 0;
    };

    std::string textureFile;
    BlendMode blendMode = BlendMode::Normal;
    int maxParticles = 0;
    double rate = 0;  ///< particles a second
    Spread life;      ///< seconds
    Point positionVariance;
    Spread angle;  ///< degrees clockwise from the x axis
    Spread speed;
    Point gravity;
    Spread startSize;  ///< the width; a particle keeps its lead over the mean to the end
    double endSize = 0;
    Spread spin;  ///< degrees a second
    Color startColor = WHITE;
    Color endColor = WHITE;
    double startAlpha = 1;
    double endAlpha = 1;
};

}  // namespace engine
