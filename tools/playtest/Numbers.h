#pragma once

#include "playtest/PlaytestError.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace playtest {

/// The whole of `text` as a finite number of that type.
template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(number)))
        throw PlaytestError("'" + std::string(text) + "' is not a fitting number");
    return number;
}

}  // namespace playtest
