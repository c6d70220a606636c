#pragma once
// Times the phases of start-up for `pardex --startup-report`: one line per phase
// ("phase NAME MS ms") and a last line "total MS ms, peak MB MB".

#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace pardex {

class StartupReport {
public:
    // The clock starts with the process where the platform tells its start time, else now.
    StartupReport();

    // Ends the running phase under the given name and starts the next one.
    void EndPhase(const QString& name);

    struct Phase {
        QString Name;
        qint64 Milliseconds;
    };
    const QList<Phase>& Phases() const { return m_phases; }
    qint64 TotalMilliseconds() const;

    // The report text, one line per phase and the total line.
    QString Text() const;

    // Peak resident memory of this process in MiB (0 where unknown).
    static double PeakMegabytes();
    // Milliseconds since the process started (where known) - time spent before main() counts too.
    static qint64 MillisecondsSinceProcessStart();

private:
    qint64 m_lastMark = 0;
    QList<Phase> m_phases;
};

} // namespace pardex
