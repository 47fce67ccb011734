/*
 * Runs work on threads of its own and hands the completions back on the thread that asks for them.
 * Each job enters `_undelivered`, which owns it and fixes the order of delivery; with workers it
 * is also lent to them through `_unstarted`. Only the oldest job is waited for, so one that
 * finishes early stays until those before it are delivered. The mutex guards `_unstarted` and
 * `finished`, while `live` and `_undelivered` stay with the requesting thread.
 */
#include "engine/runtime/Loader.h"

#include "engine/runtime/Package.h"
#include "engine/runtime/Uncaught.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

using Clock = std::chrono::steady_clock;

class Loader::Queue {
public:
    explicit Queue(int workers) {
        for (int i = 0; i < workers; ++i)
            _workers.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    Subscription push(std::function<void()> work, std::function<void()> done) {
        const auto job = std::make_shared<Job>();
        job->work = std::move(work);
        job->done = std::move(done);
        _undelivered.push_back(job);
        if (!_workers.empty()) {
            const std::lock_guard lock(_mutex);
            // The plain pointer stays valid because a job leaves `_undelivered` only after it has
            // finished.
            _unstarted.push_back(job.get());
            _workAdded.notify_one();
        }
        return Subscription(job);
    }

    /// False when there is nothing to deliver by then.
    bool deliverNext(Clock::time_point deadline) {
        if (_undelivered.empty() || !finish(*_undelivered.front(), deadline))
            return false;
        // Taken off before the callback runs, since that may push further jobs. An abandoned job
        // still counts as delivered, but its `done` is not called.
        const std::shared_ptr<Job> job = std::move(_undelivered.front());
        _undelivered.pop_front();
        if (std::exchange(job->live, false))
            guarded(job->done);
        return true;
    }

    bool empty() const { return _undelivered.empty(); }

private:
    /// Owned by the game's thread, so that what its callbacks captured never dies on a worker.
    struct Job : Subscription::Link {
        std::function<void()> work;
        std::function<void()> done;
        bool finished = false;  // under the mutex
    };

    bool finish(Job& job, Clock::time_point deadline) {
        if (_workers.empty()) {
            // Only here does abandoning a load save its work; workers do not look at `live`.
            if (job.live)
                job.work();
            return true;
        }
        std::unique_lock lock(_mutex);
        // With the deadline already past this still reports whether the job is finished, so a
        // ready one is delivered.
        return _workFinished.wait_until(lock, deadline, [&] { return job.finished; });
    }

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // On a stop request the wait still returns true if jobs are queued, hence the second test:
        // the worker leaves and those jobs stay undone.
        while (_workAdded.wait(lock, stop, [this] { return !_unstarted.empty(); }) &&
               !stop.stop_requested()) {
            Job& job = *_unstarted.front();
            _unstarted.pop_front();
            // Unlocked during the work, so that other workers can take jobs and `push` does not
            // block.
            lock.unlock();
            job.work();
            lock.lock();
            job.finished = true;
            _workFinished.notify_one();
        }
    }

    std::deque<std::shared_ptr<Job>> _undelivered;
    std::deque<Job*> _unstarted;
    std::mutex _mutex;
    std::condition_variable_any _workAdded;
    std::condition_variable _workFinished;
    std::vector<std::jthread> _workers;  // last, so that they are joined first
};

Loader::Loader(const Package& package, int workers)
    : _package(package), _queue(std::make_unique<Queue>(workers)) {}

Loader::~Loader() = default;

Subscription Loader::read(std::string path, std::function<void(Loaded<Bytes>)> done) {
    return run<Bytes>([&package = _package, path = std::move(path)] { return package.read(path); },
                      std::move(done));
}

void Loader::deliverUntil(Clock::time_point deadline) {
    while (_queue->deliverNext(deadline) && Clock::now() < deadline) {
    }
}

bool Loader::idle() const {
    return _queue->empty();
}

Subscription Loader::submit(std::function<void()> work, std::function<void()> done) {
    return _queue->push(std::move(work), std::move(done));
}

}  // namespace engine
