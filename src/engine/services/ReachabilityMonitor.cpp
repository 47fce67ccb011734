/*
 * Alternates between a probe and a wait, and holds both in the one subscription `_next`, so that a
 * single cancel ends the cycle at either point.
 */
#include "engine/services/ReachabilityMonitor.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Reachability.h"

namespace engine {

void ReachabilityMonitor::start() {
    _available.reset();
    poll();
}

void ReachabilityMonitor::poll() {
    _next = Singletons::require<Reachability>().probe(_url, [this](bool available) { onAnswer(available); });
}

void ReachabilityMonitor::onAnswer(bool available) {
    _next = Runtime::get().timers().after(_pollInterval, [this] { poll(); });
    // After a start `_available` is empty, which differs from both answers, so the first is
    // emitted.
    if (std::exchange(_available, available) != available)
        status.emit(available);
}

}  // namespace engine
