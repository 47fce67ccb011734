/*
 * Turns command line arguments into `PreviewOptions`, reading them once from left to right. An
 * option that needs a value takes the next argument, and the helpers check and convert it,
 * throwing `std::invalid_argument` for what they refuse. When an option is repeated, the last one
 * wins.
 */
#include "bake/preview/PreviewOptions.h"

#include <sstream>
#include <stdexcept>

#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

// `A,,B` gives an empty middle item, but a comma at the end adds none, and an empty text gives an
// empty list, which for `--only` stands for all.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> items;
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    return items;
}

// Both limits are themselves allowed.
double numberWithin(const std::string& text, double least, double most) {
    std::optional<double> number = parseNumber(text);
    if (!number || *number < least || *number > most)
        throw std::invalid_argument("\"" + text + "\" is not a number of the right size");
    return *number;
}

// The `#` may be left out: it is put in front before parsing, so `7C8CA3` and `#7C8CA3` mean the
// same.
unsigned colorOf(const std::string& text) {
    std::optional<unsigned> color = parseColor(text.starts_with('#') ? text : "#" + text);
    if (!color)
        throw std::invalid_argument("\"" + text + "\" is not a colour written RRGGBB");
    return *color;
}

}  // namespace

const char* const PreviewOptions::HELP = R"(  --only A,B     only these animations or pictures
  --frames N     frames of each animation (10) or of a movie (4)
  --at 1,30,end  these frames of a movie, by number or label
  --symbol NAME  that symbol of a movie in place of its root
  --zoom Z       pixels per stage pixel
  --bg RRGGBB    the colour of the ground
  --markers      outline markers, text boxes and frames, and mark the origin
)";

PreviewOptions PreviewOptions::parse(std::span<const std::string> arguments) {
    PreviewOptions options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // Moves `next` on by reference, so the loop does not see the value as an option. Whatever
        // follows is taken, even if it starts with `--`.
        auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument(option + " needs a value");
            return *next++;
        };
        if (option == "--only")
            options.only = splitAtCommas(value());
        else if (option == "--at")
            options.at = splitAtCommas(value());
        else if (option == "--symbol")
            options.symbol = value();
        else if (option == "--frames")
            options.frames = static_cast<int>(numberWithin(value(), 1, 200));
        else if (option == "--zoom")
            options.zoom = numberWithin(value(), 0.01, 16);
        else if (option == "--bg")
            options.background = colorOf(value());
        else if (option == "--markers")
            options.markers = true;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return options;
}

}  // namespace bake
