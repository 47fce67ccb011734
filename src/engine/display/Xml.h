#pragma once

#include "engine/runtime/Geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string_view>

/// What the readers of atlases and fonts share. All of it throws `DataError`.
namespace engine::xml {

/// Parses `text` into `document`, and returns the root element, which must be called `rootName`.
pugi::xml_node parse(pugi::xml_document& document, std::string_view text, const char* rootName);
/// A finite number; without a fallback the attribute must be there.
double number(pugi::xml_node element, const char* attribute, std::optional<double> fallback = {});
double positiveNumber(pugi::xml_node element, const char* attribute, std::optional<double> fallback = {});
/// From "x", "y", "width" and "height", none of them negative.
Rect region(pugi::xml_node element);

}  // namespace engine::xml
