#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>

namespace engine {

/// Timers in milliseconds of real time. They fire between frames, at most once a frame each, and go on while
/// a game is paused.
class Timers {
    struct Timer;

public:
    /// A repeating timer that is made ahead, so that starting it allocates nothing.
    class Prepared {
    public:
        void start();
        void cancel() { _subscription.cancel(); }

    private:
        friend class Timers;

        std::weak_ptr<Timer> _timer;
        Subscription _subscription;
    };

    Subscription after(double delay, std::function<void()> handler);
    Subscription every(double period, std::function<void()> handler);
    Prepared prepare(double period, std::function<void()> handler);

    void advance(double milliseconds);

private:
    struct Timer : Subscription::Link {
        double remaining = 0;
        double period = 0;
        bool repeats = false;
        bool running = true;
        std::function<void()> handler;
    };

    Subscription start(double period, bool repeats, std::function<void()> handler);

    std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace engine
