#pragma once

#include "engine/runtime/Signal.h"

#include <optional>
#include <string>

namespace engine {

/// Polls one web address through the host's `Reachability`, for as long as it runs.
class ReachabilityMonitor {
public:
    /// `pollInterval` is the milliseconds from one answer to the next question.
    ReachabilityMonitor(std::string url, double pollInterval)
        : _url(std::move(url)), _pollInterval(pollInterval) {}

    void start();
    void stop() { _next.cancel(); }

    /// Whether the address is available: soon after each start, and then whenever that changes.
    Signal<bool> status;

private:
    void poll();
    void onAnswer(bool available);

    std::string _url;
    double _pollInterval;
    std::optional<bool> _available;
    Subscription _next;  // the answer, or the time to ask again
};

}  // namespace engine
