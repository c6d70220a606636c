#include "services/VersionQueryTask.h"

#include <QThread>

#include <memory>

namespace pardex {

VersionQueryTask::VersionQueryTask(QObject* parent)
    : QObject(parent)
{
}

VersionQueryTask::~VersionQueryTask()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool VersionQueryTask::Start(Query query)
{
    if (m_thread)
        return false;
    auto answer = std::make_shared<QString>();
    m_thread = QThread::create([query = std::move(query), answer] { *answer = query(); });
    m_thread->setObjectName(QStringLiteral("VersionQuery"));
    // QThread::finished is emitted on the worker; the receiver lives here, so the slot runs here.
    connect(m_thread, &QThread::finished, this, [this, answer] {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        Q_EMIT Finished(*answer);
    });
    m_thread->start();
    return true;
}

} // namespace pardex
