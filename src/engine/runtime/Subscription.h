#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The listener's hold on a signal connection, a timer or a pending load, which ends when the handle does.
/// Either side may go first, also from inside the handler.
class [[nodiscard]] Subscription {
public:
    /// What the source keeps of a subscription. A source that is done with it clears `live`.
    struct Link {
        bool live = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            _link = std::move(other._link);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() noexcept {
        if (const auto link = _link.lock())
            link->live = false;
        _link.reset();
    }

    bool active() const {
        const auto link = _link.lock();
        return link && link->live;
    }

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void clear() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

}  // namespace engine
