#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>
#include <string>

namespace engine {

/// Hands an address to whichever program the system has for it. A host that can makes one a singleton.
class Opener {
public:
    virtual ~Opener() = default;

    /// Never blocks. `failed` is called in a later frame if nothing could be opened.
    virtual Subscription open(const std::string& address, std::function<void()> failed) = 0;
};

}  // namespace engine
