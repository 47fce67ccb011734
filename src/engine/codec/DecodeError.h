#pragma once

#include <stdexcept>

namespace engine {

/// Input that is not what its format demands. The text gives the cause; the catcher adds the file's name.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
