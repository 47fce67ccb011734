#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/services/Reachability.h"

namespace engine {

/// A network that is up or down by decree.
class VirtualReachability : public Reachability {
public:
    Subscription probe(const std::string&, std::function<void(bool)> done) override {
        return Runtime::get().timers().after(0, [this, done = std::move(done)] { done(up); });
    }

    bool up = true;
};

}  // namespace engine
