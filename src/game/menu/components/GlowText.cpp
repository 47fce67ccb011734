#include "game/menu/components/GlowText.h"

#include "engine/display/GlowTexture.h"
#include "game/menu/components/CacheGlowText.h"

using namespace engine;

namespace game {

TexturePtr GlowText::createGlowText(std::string_view text, double size, Color glowColor, Color textColor) {
    const CacheGlowText::Wrap oneLine;
    return render(text, size, glowColor, textColor, oneLine.width, oneLine.lines);
}

TexturePtr GlowText::createWrappedGlowText(std::string_view text, double size, double width, int maxLines) {
    return render(text, size, DEFAULT_GLOW, WHITE, width, maxLines);
}

TexturePtr GlowText::render(std::string_view text, double size, Color glowColor, Color textColor,
                            double width, int maxLines) {
    const CacheGlowText::Wrap wrap{width, maxLines};
    CacheGlowText& cache = CacheGlowText::getInstance();
    if (TexturePtr cached = cache.getTexture(text, glowColor, wrap))
        return cached;

    const TextFormat format{
        .font = "AgencyRegular", .size = size, .color = textColor, .hAlign = HAlign::Left};
    TexturePtr texture = createGlowTexture(
        text, format, {.color = glowColor, .blur = 5, .strength = 2, .passes = 2}, wrap.width, wrap.lines);
    cache.addTexture(std::string(text), glowColor, texture, wrap);
    return texture;
}

}  // namespace game
