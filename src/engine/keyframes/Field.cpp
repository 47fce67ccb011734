#include "engine/keyframes/Field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int MAX_DEPTH = 64;
constexpr std::size_t MAX_ENTRIES = 20000;

}  // namespace

Json parseDescription(std::string_view text) {
    std::vector<std::set<std::string>> openObjects;
    auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > MAX_DEPTH)
            throw DataError("nested too deeply");
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        if (event != Json::parse_event_t::key)
            return true;
        if (!openObjects.back().insert(parsed.get<std::string>()).second)
            throw DataError(fmt::format("the key {} is given twice in one object", parsed.dump()));
        if (openObjects.back().size() > MAX_ENTRIES)
            throw DataError("an object has too many keys");
        return true;
    };
    try {
        return Json::parse(text, check, true, true);
    } catch (const Json::exception& error) {
        std::string_view cause = error.what();
        throw DataError(std::string(cause.substr(cause.find("] ") + 2)));
    }
}

std::optional<unsigned> parseColor(std::string_view text) {
    unsigned color = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), color, 16).ptr != text.end())
        return std::nullopt;
    return color;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !(std::abs(value) <= Field::LIMIT))
        return std::nullopt;
    return value;
}

Field::Field(const Json& value, std::string place, std::string key)
    : _value(&value), _place(std::move(place)), _key(std::move(key)) {}

void Field::fail(const std::string& cause) const {
    throw DataError(_place.empty() ? cause : _place + ": " + cause);
}

void Field::expect(bool holds, const std::string& what) const {
    if (!holds)
        fail("must be " + what);
}

void Field::allowOnly(std::initializer_list<std::string_view> keys,
                      std::initializer_list<std::string_view> more) const {
    std::vector<std::string_view> known(keys);
    known.insert(known.end(), more);
    for (const Field& member : members()) {
        if (std::ranges::find(known, member.key()) == known.end())
            member.fail(fmt::format("unknown key; known here are {}", fmt::join(known, ", ")));
    }
}

Field Field::member(const Json& value, std::string_view key) const {
    return Field(value, fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", key), std::string(key));
}

Field Field::operator[](std::string_view key) const {
    std::optional<Field> found = find(key);
    if (!found)
        fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

std::optional<Field> Field::find(std::string_view key) const {
    expect(_value->is_object(), "an object");
    auto found = _value->find(std::string(key));
    if (found == _value->end())
        return std::nullopt;
    return member(*found, key);
}

std::vector<Field> Field::members() const {
    expect(_value->is_object(), "an object");
    std::vector<Field> members;
    for (auto entry = _value->begin(); entry != _value->end(); ++entry)
        members.push_back(member(entry.value(), entry.key()));
    return members;
}

std::vector<Field> Field::items() const {
    expect(_value->is_array(), "a list");
    if (_value->size() > MAX_ENTRIES)
        fail("has too many items");
    std::vector<Field> items;
    for (const Json& item : *_value) {
        bool isNamed = item.is_object() && item.contains("name") && item["name"].is_string();
        std::string index = isNamed ? item["name"].get<std::string>() : std::to_string(items.size());
        items.emplace_back(item, fmt::format("{}[{}]", _place, index));
    }
    return items;
}

std::vector<Field> Field::membersOf(std::string_view key) const {
    std::optional<Field> found = find(key);
    return found ? found->members() : std::vector<Field>();
}

std::vector<Field> Field::itemsOf(std::string_view key) const {
    std::optional<Field> found = find(key);
    return found ? found->items() : std::vector<Field>();
}

std::vector<Field> Field::oneOrMany() const {
    return _value->is_array() ? items() : std::vector<Field>{*this};
}

double Field::number(double least, double most) const {
    expect(_value->is_number(), "a number");
    double value = _value->get<double>();
    if (value < least || value > most)
        fail(fmt::format("must lie between {} and {}", least, most));
    return value;
}

int Field::integer(int least, int most) const {
    double value = number(least, most);
    expect(value == std::floor(value), "a whole number");
    return static_cast<int>(value);
}

bool Field::boolean() const {
    expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

const std::string& Field::text() const {
    expect(_value->is_string(), "a text");
    return _value->get_ref<const std::string&>();
}

Point Field::point() const {
    expect(_value->is_array() && _value->size() == 2, "[x, y]");
    std::vector<Field> values = items();
    return {values[0].number(), values[1].number()};
}

Rect Field::rect() const {
    expect(_value->is_array() && _value->size() == 4, "[x, y, width, height]");
    std::vector<Field> values = items();
    return {values[0].number(), values[1].number(), values[2].number(0), values[3].number(0)};
}

unsigned Field::color() const {
    std::optional<unsigned> color = parseColor(text());
    expect(color.has_value(), "a colour written #RRGGBB");
    return *color;
}

double Field::numberOr(std::string_view key, double fallback) const {
    std::optional<Field> found = find(key);
    return found ? found->number() : fallback;
}

std::string Field::textOr(std::string_view key, std::string_view fallback) const {
    std::optional<Field> found = find(key);
    return found ? found->text() : std::string(fallback);
}

}  // namespace engine
