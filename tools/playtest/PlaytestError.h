#pragma once

#include <stdexcept>

namespace playtest {

/// A command that is malformed, or that the game did not live up to.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
