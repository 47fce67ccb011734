#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An emitter description, shared by all emitters made from it. docs/content.md has the XML form.
struct ParticleConfig {
    /// Throws `DataError`. Workers may call it.
    static std::shared_ptr<const ParticleConfig> parseXml(std::string_view xml);

    std::string textureFile;
};

}  // namespace engine
