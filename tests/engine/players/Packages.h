#pragma once

#include "engine/codec/Bytes.h"

namespace test {

/// A package of that description (a JSON object without its braces) with two parts: "a", 10 x 10 at the
/// origin, and "b", 20 x 10 at (100, 0).
engine::Bytes packageOf(std::string_view members);

}  // namespace test
