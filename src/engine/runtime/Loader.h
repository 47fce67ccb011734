#pragma once

#include "engine/codec/Bytes.h"
#include "engine/runtime/Subscription.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Package;

/// What a load ends with: a value, or the text of the exception that it ended in.
template <class T>
struct Loaded {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    T* operator->() { return &*value; }
};

/// Reads and decodes on workers. Completions come on the game's thread between frames, never inside the
/// request, and in the order of the requests. Dropping the subscription abandons the load.
class Loader {
public:
    /// With no workers the work is done at delivery.
    Loader(const Package& package, int workers);
    ~Loader();

    Subscription read(std::string path, std::function<void(Loaded<Bytes>)> done);

    /// `work` must touch nothing but what it owns and the package; in particular it must not log.
    template <class T>
    Subscription run(std::function<T()> work, std::function<void(Loaded<T>)> done) {
        auto result = std::make_shared<Loaded<T>>();
        return submit(
            [result, work = std::move(work)] {
                try {
                    result->value = work();
                } catch (const std::exception& failure) {
                    result->error = failure.what();
                }
            },
            [result, done = std::move(done)] { done(std::move(*result)); });
    }

    /// Calls `done` once all that has been requested so far is delivered.
    Subscription afterPending(std::function<void()> done) {
        return submit([] {}, std::move(done));
    }

    /// Delivers completions, those of loads that they start included, until none is pending or time is up.
    void deliverUntil(std::chrono::steady_clock::time_point deadline);
    void deliverAll() { deliverUntil(std::chrono::steady_clock::time_point::max()); }
    bool idle() const;

private:
    class Queue;

    Subscription submit(std::function<void()> work, std::function<void()> done);

    const Package& _package;
    std::unique_ptr<Queue> _queue;
};

}  // namespace engine
