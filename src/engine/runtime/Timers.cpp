/*
 * Counts each running timer down by the time that advance() is given, and calls the handlers that
 * fall due. A timer lives in the list until it is no longer live, and the next advance() removes
 * it.
 */
#include "engine/runtime/Timers.h"

#include "engine/runtime/Uncaught.h"

namespace engine {

Subscription Timers::after(double delay, std::function<void()> handler) {
    return start(delay, false, std::move(handler));
}

Subscription Timers::every(double period, std::function<void()> handler) {
    return start(period, true, std::move(handler));
}

Timers::Prepared Timers::prepare(double period, std::function<void()> handler) {
    Prepared prepared;
    prepared._subscription = every(period, std::move(handler));
    // every() has just appended its timer, so the last one is the one to hold back.
    prepared._timer = _timers.back();
    _timers.back()->running = false;
    return prepared;
}

void Timers::Prepared::start() {
    if (const auto timer = _timer.lock())
        timer->running = true;
}

Subscription Timers::start(double period, bool repeats, std::function<void()> handler) {
    const auto timer = std::make_shared<Timer>();
    timer->remaining = timer->period = period;
    timer->repeats = repeats;
    timer->handler = std::move(handler);
    _timers.push_back(timer);
    return Subscription(timer);
}

void Timers::advance(double milliseconds) {
    constexpr double ROUNDING = 1e-6;  // or sixty frames of 1/60 s would fall short of a second
    // Timers that a handler starts lie beyond this count and first run down in the next call.
    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        Timer& timer = *_timers[i];
        if (!timer.running)
            continue;
        // The overshoot carries over, which keeps the rhythm. With a period of 100 and 30
        // remaining, a step of 50 leaves -20, so the next tick is in 80. A step of 250 leaves
        // -220, more than a period late, and the count restarts at 100.
        timer.remaining -= milliseconds;
        if (!timer.live || timer.remaining > ROUNDING)
            continue;
        // Ticks that a stall has swallowed are not made up for.
        timer.remaining = timer.remaining + timer.period > 0 ? timer.remaining + timer.period : timer.period;
        // Set before the call, so that a single-shot timer already reads as ended inside its own
        // handler.
        timer.live = timer.repeats;
        guarded(timer.handler);
    }
    pruneDeadLinks(_timers);
}

}  // namespace engine
