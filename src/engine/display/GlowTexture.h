#pragma once

#include "engine/display/TextFormat.h"
#include "engine/display/Texture.h"

#include <string_view>

namespace engine {

/// A halo around a shape.
struct Glow {
    Color color = WHITE;
    double blur = 5;      ///< the width of the averaging window, in stage pixels
    double strength = 2;  ///< multiplies the blurred coverage
    int passes = 2;
};

/// A text in an embedded face over its halo, wrapped into lines of even width as `TextLayout::flowEvenly`
/// does: no wider than `maxWidth` unless that takes more than `maxLines`. The texture has the size of the
/// text's box and the words as its caption; the halo is drawn beyond that box where it needs to.
TexturePtr createGlowTexture(std::string_view text, const TextFormat& format, const Glow& glow,
                             double maxWidth = 1e9, int maxLines = 1000);

}  // namespace engine
