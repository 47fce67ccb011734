#pragma once

#include "engine/display/Color.h"

#include <memory>

namespace engine {

class Batcher;
struct DrawState;
struct TextFormat;
struct TextLayout;

/// Measures are those of size 1, and the same at every resolution.
class Font {
public:
    /// The registered bitmap font of the format's name, else an embedded face.
    static std::shared_ptr<const Font> of(const TextFormat& format);

    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    virtual double advance(char32_t code) const = 0;
    virtual double kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    virtual void draw(Batcher& batcher, const TextLayout& layout, const DrawState& state,
                      Color color) const = 0;
};

}  // namespace engine
