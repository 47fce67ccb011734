/*
 * Splits a line into bare words, settings and notes as soon as it is constructed, and then hands
 * them out. Each getter removes what it returns, so `finish` must come last: whatever is still
 * there was not understood by the reader.
 */
#include "bake/sound/RecipeLine.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace bake {

// Quotation marks are dropped, but spaces and colons between them belong to the token. For `hum
// text="a: b" : x y` this gives the word `hum`, the setting `text` with `a: b`, and the notes ` x
// y`. The first colon outside quotes ends the loop, and everything after it is kept as written.
RecipeLine::RecipeLine(std::string_view line) {
    std::string token;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size() && !_notes; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line[i] == ':')
            _notes = line.substr(i + 1);
        else if (!quoted && line[i] == ' ')
            add(std::exchange(token, {}));
        else
            token += line[i];
    }
    if (quoted)
        throw std::invalid_argument("a quotation is not closed");
    // The last token has no space after it that would have added it.
    add(token);
}

// Runs of spaces produce empty tokens, which are skipped. The first `=` splits the token, so a
// value may itself contain more of them.
void RecipeLine::add(const std::string& token) {
    if (token.empty())
        return;
    const auto equals = token.find('=');
    if (equals == token.npos)
        _words.push_back(token);
    else if (!_settings.emplace(token.substr(0, equals), token.substr(equals + 1)).second)
        throw std::invalid_argument(fmt::format("'{}' is set twice", token.substr(0, equals)));
}

std::string RecipeLine::word(std::string_view what) {
    if (_words.empty())
        throw std::invalid_argument(fmt::format("{} is missing", what));
    std::string first = std::move(_words.front());
    _words.erase(_words.begin());
    return first;
}

std::vector<std::string> RecipeLine::words() {
    return std::exchange(_words, {});
}

std::optional<std::string> RecipeLine::text(const std::string& key) {
    auto setting = _settings.extract(key);
    return setting ? std::optional(std::move(setting.mapped())) : std::nullopt;
}

// Both limits are allowed values. An absent setting gives an empty result, which leaves the
// default to the caller.
std::optional<double> RecipeLine::number(const std::string& key, double least, double most) {
    const auto written = text(key);
    if (!written)
        return std::nullopt;
    const double value = parseQuantity(*written);
    if (value < least || value > most)
        throw std::invalid_argument(fmt::format("'{}' must lie between {} and {}", key, least, most));
    return value;
}

std::optional<Contour> RecipeLine::contour(const std::string& key, Contour::Scale scale) {
    const auto written = text(key);
    return written ? std::optional(Contour(*written, scale)) : std::nullopt;
}

std::optional<std::string> RecipeLine::notes() {
    return std::exchange(_notes, std::nullopt);
}

void RecipeLine::finish() const {
    if (!_words.empty())
        throw std::invalid_argument(fmt::format("unexpected word '{}'", _words.front()));
    if (!_settings.empty())
        throw std::invalid_argument(fmt::format("unknown setting '{}'", _settings.begin()->first));
    if (_notes)
        throw std::invalid_argument("only 'play' takes notes");
}

}  // namespace bake
