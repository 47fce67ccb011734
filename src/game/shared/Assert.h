#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class AssertionError : public std::logic_error {
public:
    explicit AssertionError(std::string_view message)
        : std::logic_error("Assertion failed! " + std::string(message)) {}
};

/// A failed check ends the current handler, in every build.
inline void assertThat(bool condition, std::string_view message = {}) {
    if (!condition)
        throw AssertionError(message);
}

}  // namespace game
