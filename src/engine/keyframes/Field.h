#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Json.h"

namespace engine {

/// Parses JSON that may hold comments. A key given twice and very deep nesting are errors.
Json parseDescription(std::string_view text);

/// A value of a description that knows its place, as in `animations.walk.duration`. Reading is strict:
/// a wrong type or range throws a DataError. The document must outlive its fields.
class Field {
public:
    explicit Field(const Json& value, std::string place = {}, std::string key = {});

    const Json& json() const { return *_value; }
    /// The name under which its object holds it.
    const std::string& key() const { return _key; }

    [[noreturn]] void fail(const std::string& cause) const;
    /// Catches misspelt keys: fails on a member that is in neither list.
    void allowOnly(std::initializer_list<std::string_view> keys,
                   std::initializer_list<std::string_view> more = {}) const;

    Field operator[](std::string_view key) const;
    std::optional<Field> find(std::string_view key) const;
    std::vector<Field> members() const;
    std::vector<Field> items() const;
    /// The members or items of a member; none when it is absent.
    std::vector<Field> membersOf(std::string_view key) const;
    std::vector<Field> itemsOf(std::string_view key) const;
    /// The items of a list, or a lone value as a list of one.
    std::vector<Field> oneOrMany() const;

    double number(double least = -LIMIT, double most = LIMIT) const;
    int integer(int least, int most) const;
    bool boolean() const;
    const std::string& text() const;
    /// `[x, y]`
    Point point() const;
    /// `[x, y, width, height]`
    Rect rect() const;
    /// `"#RRGGBB"` as 0xRRGGBB.
    unsigned color() const;

    double numberOr(std::string_view key, double fallback) const;
    std::string textOr(std::string_view key, std::string_view fallback) const;

    /// No number of a description is larger, which keeps all arithmetic on them finite.
    static constexpr double LIMIT = 1e6;

private:
    Field member(const Json& value, std::string_view key) const;
    void expect(bool holds, const std::string& what) const;

    const Json* _value;
    std::string _place;
    std::string _key;
};

/// `#RRGGBB` as 0xRRGGBB.
std::optional<unsigned> parseColor(std::string_view text);
/// The whole text as a number within Field::LIMIT.
std::optional<double> parseNumber(std::string_view text);

}  // namespace engine
