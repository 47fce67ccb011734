#pragma once

#include "engine/display/Color.h"

#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The share of the spare room that lies before what is aligned.
constexpr double leadingShare(HAlign align) {
    return static_cast<int>(align) / 2.0;
}
constexpr double leadingShare(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

struct TextFormat {
    /// A registered bitmap font, else an embedded face: "AgencyBold", "AgencyRegular" or "Title".
    std::string font = "AgencyRegular";
    double size = 24;
    Color color = WHITE;
    bool bold = false;
    double letterSpacing = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace engine
