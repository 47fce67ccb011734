/*
 * Turns XML text into checked values: `parse` fills the caller's document and returns its root,
 * and the other functions read numbers from an element's attributes. Bad input ends in a
 * `DataError`; complaints about an element go through `refuse`, which adds its name and byte
 * offset. Nodes are only handles into the document, so the document must outlive them.
 */
#include "engine/display/Xml.h"

#include "engine/runtime/Json.h"

#include <fmt/core.h>

#include <charconv>

namespace engine::xml {
namespace {

[[noreturn]] void refuse(pugi::xml_node element, std::string_view cause) {
    throw DataError(fmt::format("<{}> at byte {}: {}", element.name(), element.offset_debug(), cause));
}

}  // namespace

pugi::xml_node parse(pugi::xml_document& document, std::string_view text, const char* rootName) {
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw DataError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        throw DataError(fmt::format("the root element is not <{}>", rootName));
    return root;
}

double number(pugi::xml_node element, const char* attribute, std::optional<double> fallback) {
    // pugixml gives an empty string for a missing attribute, so missing and empty are treated
    // alike: the fallback if there is one, else `from_chars` fails on the empty text.
    const std::string_view text = element.attribute(attribute).value();
    if (text.empty() && fallback)
        return *fallback;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use: "12px" yields 12 with `end` at the
    // "p", which the second test refuses. It also reads "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        refuse(element, fmt::format("\"{}\" is missing or not a number", attribute));
    return value;
}

double positiveNumber(pugi::xml_node element, const char* attribute, std::optional<double> fallback) {
    const double value = number(element, attribute, fallback);
    if (value <= 0)
        refuse(element, fmt::format("\"{}\" must be greater than 0", attribute));
    return value;
}

Rect region(pugi::xml_node element) {
    const Rect rect{number(element, "x"), number(element, "y"), number(element, "width"),
                    number(element, "height")};
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0)
        refuse(element, "a place or size is negative");
    return rect;
}

}  // namespace engine::xml
