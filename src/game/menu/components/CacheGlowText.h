#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Texture.h"
#include "engine/runtime/Singletons.h"

namespace game {

/// The glow texts rendered since the menus were last left.
class CacheGlowText {
public:
    /// How a text is broken into lines: no wider than `width` unless that takes more than `lines`. The same
    /// words broken otherwise are another picture.
    struct Wrap {
        double width = 1e9;
        int lines = 1;

        bool operator==(const Wrap&) const = default;
    };

    static CacheGlowText& getInstance() { return engine::Singletons::get<CacheGlowText>(); }

    /// Null when there is none.
    engine::TexturePtr getTexture(std::string_view text, engine::Color glowColor, Wrap wrap) const;
    void addTexture(std::string text, engine::Color glowColor, engine::TexturePtr texture, Wrap wrap);
    void clearCache() { _cache.clear(); }

private:
    friend class engine::Singletons;

    struct CachedText {
        std::string text;
        engine::TexturePtr texture;
        engine::Color color;
        Wrap wrap;
    };

    CacheGlowText() = default;

    std::vector<CachedText> _cache;
};

}  // namespace game
