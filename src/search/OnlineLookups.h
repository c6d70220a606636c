#pragma once
// The online look-ups of the live search (product key, order number, two-part ID code) run away
// from the window: the request runs on a worker, its result is applied on the window's thread.
// One look-up runs at a time; a look-up that has not started yet when a newer one arrives is
// skipped, and the result of a look-up whose input has changed since is dropped: the newest
// input wins.

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace pardex {

class LookupRunner {
public:
    virtual ~LookupRunner() = default;
    // The request: runs on a worker and returns what is applied afterwards on the caller's thread.
    using Request = std::function<std::function<void()>()>;
    // Runs request unless a newer one is started before it begins.
    virtual void Start(Request request) = 0;
};

// Runs the requests on a worker thread of its own, one after the other. Destroying the runner
// waits for the request that runs (the services' own time limits bound that) and drops every
// result not applied yet.
class ThreadLookupRunner : public LookupRunner {
public:
    ThreadLookupRunner();
    ~ThreadLookupRunner() override;
    void Start(Request request) override;

private:
    QThreadPool m_pool;
    std::unique_ptr<QObject> m_receiver; // lives on the caller's thread; results are queued to it
    std::shared_ptr<std::atomic<quint64>> m_newest;
};

} // namespace pardex
