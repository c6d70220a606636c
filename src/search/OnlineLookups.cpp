#include "search/OnlineLookups.h"

#include <QMetaObject>
#include <QPointer>

namespace pardex {

ThreadLookupRunner::ThreadLookupRunner()
    : m_receiver(std::make_unique<QObject>())
    , m_newest(std::make_shared<std::atomic<quint64>>(0))
{
    m_pool.setMaxThreadCount(1);
}

ThreadLookupRunner::~ThreadLookupRunner()
{
    // No queued request starts any more; the running one ends within its time limit.
    m_newest->fetch_add(1);
    m_pool.clear();
    m_pool.waitForDone();
    // Results already queued to the receiver are dropped with it.
    m_receiver.reset();
}

void ThreadLookupRunner::Start(Request request)
{
    const quint64 ticket = m_newest->fetch_add(1) + 1;
    QPointer<QObject> receiver = m_receiver.get();
    m_pool.start([request = std::move(request), ticket, newest = m_newest, receiver]() mutable {
        if (newest->load() != ticket)
            return; // a newer look-up was started while this one waited
        std::function<void()> apply = request();
        if (!apply || !receiver)
            return;
        QMetaObject::invokeMethod(receiver.data(), std::move(apply), Qt::QueuedConnection);
    });
}

} // namespace pardex
