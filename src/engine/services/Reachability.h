#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>
#include <string>

namespace engine {

/// Finds out whether a web address answers. The host makes its back end a singleton.
class Reachability {
public:
    virtual ~Reachability() = default;

    /// Never blocks. `done` is called once, in a later frame, unless the subscription ends first.
    virtual Subscription probe(const std::string& url, std::function<void(bool reachable)> done) = 0;
};

}  // namespace engine
