/*
 * Keeps a signal's listeners as shared links and calls the live ones in order. Ending a link only
 * marks it dead; it leaves the list at the next attach or after a dispatch, once no dispatch is
 * walking the list.
 */
#include "engine/runtime/Signal.h"

#include "engine/runtime/Uncaught.h"

#include <algorithm>

namespace engine {

/// Dead links stay in the list while a dispatch walks it, so that no handler is destroyed as it runs.
struct SignalBase::Listeners {
    std::vector<std::shared_ptr<Link>> links;
    // A count, not a flag: an inner emit must not prune the list that an outer one still walks.
    int dispatching = 0;

    void prune() {
        if (dispatching == 0)
            pruneDeadLinks(links);
    }
};

bool SignalBase::hasListeners() const {
    return _listeners && std::any_of(_listeners->links.begin(), _listeners->links.end(),
                                     [](const auto& link) { return link->live; });
}

void SignalBase::clear() {
    if (const auto listeners = std::move(_listeners))
        for (const auto& link : listeners->links)
            link->live = false;
}

Subscription SignalBase::attach(std::shared_ptr<Link> link) {
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    const auto listeners = _listeners;
    listeners->prune();
    listeners->links.push_back(std::move(link));
    return Subscription(listeners->links.back());
}

void SignalBase::dispatch(void (*call)(Link&, void*), void* context) const {
    // This reference keeps the list alive when a listener clears or destroys the signal, so
    // nothing below may touch a member.
    const auto listeners = _listeners;
    ++listeners->dispatching;
    // The count is fixed up front: with two links, one attached by a handler gets index 2 and
    // waits for the next emit.
    for (std::size_t i = 0, count = listeners->links.size(); i < count; ++i)
        if (Link& link = *listeners->links[i]; link.live)
            guarded([&] { call(link, context); });
    --listeners->dispatching;
    listeners->prune();
}

}  // namespace engine
