#pragma once
// Lists that survive a crash. The stored lists are written only at a clean exit, so a crash or a
// power cut would lose everything collected since the start. The ten lists are therefore also kept
// as ten ".PX+" files ("PartsList1.PX+" … "PartsList10.PX+") in the user data folder: a change of
// list n marks it, and at most 2 s after the first unsaved change every marked list is rewritten
// atomically. At start-up, files newer than the stored lists (the last run did not end cleanly)
// replace the lists read from the store.
//
// The waiting is done by a Scheduler, so that tests decide when the write happens.

#include "partslist/PartsLists.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace pardex {

class CustomerDataSource;

// Runs a function once after a delay. The program uses a single-shot timer of the event loop.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void RunOnce(int delayMs, std::function<void()> task) = 0;
};
// A Scheduler on the Qt event loop of the calling thread.
std::unique_ptr<Scheduler> MakeEventLoopScheduler();

inline constexpr int CrashSafeWriteDelayMs = 2000;

// The file of list n in a folder.
QString CrashSafeListPath(const QString& folder, int n);

class CrashSafeLists {
public:
    CrashSafeLists(QString folder, PartsLists& lists, Scheduler& scheduler);

    // Marks list n as changed; schedules the write unless one is already pending. Connect it
    // with PartsLists::SetChangeHandler.
    void ListChanged(int n);
    // Writes every marked list now (the scheduled write, and the last step before a clean exit
    // writes the stored lists). False when a file could not be written; that list stays marked
    // and is written again with the next change.
    bool WritePending();
    // Marks all ten lists and writes them (after the lists were restored or loaded).
    bool WriteAll();
    bool HasPending() const;
    QString LastError() const { return m_lastError; }

    // At start-up, after the stored lists were loaded: when any of the ten files is newer than
    // storedAt (the time the stored lists were last written), every list that has a file is read
    // from it. Returns the message to show once in the message line, or an empty text when
    // nothing was restored.
    QString RestoreIfNewer(const QDateTime& storedAt, const CustomerDataSource* customerData);

    static QString RestoredMessage();

private:
    QString m_folder;
    PartsLists& m_lists;
    Scheduler& m_scheduler;
    std::array<bool, PartsListCount> m_pending {};
    bool m_scheduled = false;
    QString m_lastError;
};

} // namespace pardex
