#pragma once

#include "engine/runtime/Subscription.h"

#include <functional>

namespace engine {

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { clear(); }

    bool hasListeners() const;
    /// Drops all listeners, also those that a running `emit` has not reached.
    void clear();

protected:
    using Link = Subscription::Link;

    Subscription attach(std::shared_ptr<Link> link);
    void dispatch(void (*call)(Link&, void* context), void* context) const;
    bool everConnected() const { return _listeners != nullptr; }

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;
};

/// An event. Listeners are called in the order of connection, each `guarded`. One that connects during
/// `emit` waits for the next; one that is cancelled is not called. A listener may destroy the signal; an
/// owner that goes on after `emit` holds a `shared_ptr` to itself meanwhile. Emitting allocates nothing.
template <class... Args>
class Signal : public SignalBase {
public:
    Subscription connect(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        return attach(std::move(slot));
    }

    void emit(Args... args) const {
        if (!everConnected())
            return;
        auto call = [&](Link& link) { static_cast<Slot&>(link).handler(args...); };
        dispatch([](Link& link, void* context) { (*static_cast<decltype(call)*>(context))(link); }, &call);
    }

private:
    struct Slot : Link {
        std::function<void(Args...)> handler;
    };
};

}  // namespace engine
