#include "game/menu/components/CacheGlowText.h"

#include "game/shared/Assert.h"

using namespace engine;

namespace game {

TexturePtr CacheGlowText::getTexture(std::string_view text, Color glowColor, Wrap wrap) const {
    for (const CachedText& entry : _cache)
        if (entry.color == glowColor && entry.wrap == wrap && entry.text == text)
            return entry.texture;
    return nullptr;
}

void CacheGlowText::addTexture(std::string text, Color glowColor, TexturePtr texture, Wrap wrap) {
    assertThat(texture != nullptr);
    _cache.push_back({std::move(text), std::move(texture), glowColor, wrap});
}

}  // namespace game
