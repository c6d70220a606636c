#pragma once
// The background version query: one run of a query function on a thread of its own, whose result
// arrives through the signal Finished on the thread that started it (the GUI thread in the
// program). The query gets only its own copies of what it needs and touches nothing else.
//
// Destroying the task while the query runs waits for it to end: a request is bounded by its time
// limit (the site setting OnlineTimeLimitMs), and a thread that is cut off in the middle of a
// network library call could leave that library's state broken. Its result is then dropped.

#include <QObject>
#include <QString>

#include <functional>

class QThread;

namespace pardex {

class VersionQueryTask : public QObject {
    Q_OBJECT
public:
    using Query = std::function<QString()>;

    explicit VersionQueryTask(QObject* parent = nullptr);
    ~VersionQueryTask() override;

    // Runs query on a new thread; false (and nothing runs) while an earlier run is not finished.
    bool Start(Query query);
    bool Running() const { return m_thread != nullptr; }

Q_SIGNALS:
    // The query's answer, on the thread that called Start.
    void Finished(const QString& latestVersion);

private:
    QThread* m_thread = nullptr;
};

} // namespace pardex
