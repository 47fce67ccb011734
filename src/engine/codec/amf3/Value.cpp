/*
 * Typed access to the content of a value. The getters ask the variant for the type they stand for
 * and answer a mismatch with an empty optional, not an error.
 */
#include "engine/codec/amf3/Value.h"

namespace engine::amf3 {
namespace {

template <class T>
std::optional<T> optionalOf(const Value::Variant& content) {
    const T* found = std::get_if<T>(&content);
    return found ? std::optional(*found) : std::nullopt;
}

}  // namespace

bool Value::isNothing() const {
    return std::holds_alternative<Undefined>(_content) || std::holds_alternative<std::nullptr_t>(_content);
}

std::optional<double> Value::number() const {
    // Both number types come out as a double, which holds any 32-bit integer exactly.
    if (const auto integer = optionalOf<std::int32_t>(_content))
        return *integer;
    return optionalOf<double>(_content);
}

std::optional<std::string_view> Value::text() const {
    return optionalOf<std::string_view>(_content);
}

std::optional<bool> Value::boolean() const {
    return optionalOf<bool>(_content);
}

}  // namespace engine::amf3
