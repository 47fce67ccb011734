#pragma once

#include <cstddef>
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
        Link() = default;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        virtual ~Link() = default;

        /// Runs when the handle ends a live subscription, its destructor included. Most sources look at
        /// `live` when they next would call; one that holds more meanwhile, such as boxes on the screen,
        /// lets go of it here.
        virtual void cancelled() noexcept {}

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
        const auto link = std::exchange(_link, {}).lock();
        if (link && std::exchange(link->live, false))
            link->cancelled();
    }

    bool active() const {
        const auto link = _link.lock();
        return link && link->live;
    }

private:
    std::weak_ptr<Link> _link;
};

/// Drops a source's links that are no longer live. Each goes only once the list is whole again, for what
/// its handler has captured may add links to the list or end others as it dies.
template <class LinkType>
void pruneDeadLinks(std::vector<std::shared_ptr<LinkType>>& links) {
    for (std::size_t i = links.size(); i-- > 0;) {
        if (i < links.size() && !links[i]->live) {
            const std::shared_ptr<LinkType> dead = std::move(links[i]);
            links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void clear() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

}  // namespace engine
