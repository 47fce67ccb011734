#pragma once

#include <string_view>

#include "engine/display/Color.h"
#include "engine/display/Texture.h"

namespace game {

class GlowText {
public:
    static constexpr engine::Color DEFAULT_GLOW = 0x00C6FF;

    /// A text over a halo. Each text and glow colour is rendered once for a stay in the menus, at the size
    /// and in the colour first asked for.
    static engine::TexturePtr createGlowText(std::string_view text, double size,
                                             engine::Color glowColor = DEFAULT_GLOW,
                                             engine::Color textColor = engine::WHITE);
    /// The same in white over the default glow, wrapped into lines of even width: no wider than `width`,
    /// unless that takes more than `maxLines`. It is rendered once too, apart from the same words on one
    /// line or broken otherwise.
    static engine::TexturePtr createWrappedGlowText(std::string_view text, double size, double width,
                                                    int maxLines);

private:
    static engine::TexturePtr render(std::string_view text, double size, engine::Color glowColor,
                                     engine::Color textColor, double width, int maxLines);
};

}  // namespace game
