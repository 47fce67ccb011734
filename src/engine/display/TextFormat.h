#pragma once

#include "engine/display/Color.h"

#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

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
