/*
 * Measures start-up phases with a clock that, on Linux, counts from the process start, so time
 * spent before main() is included. The constructor sets the first mark. Each EndPhase records the
 * time since the previous mark and then moves the mark forward. Text lists the phases, then the
 * total and the peak memory.
 */
#include "app/StartupReport.h"

#include <QDateTime>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

namespace pardex {

StartupReport::StartupReport()
    : m_lastMark(MillisecondsSinceProcessStart())
{
}

void StartupReport::EndPhase(const QString& name)
{
    const qint64 now = MillisecondsSinceProcessStart();
    // Example: marks at 120 ms and 300 ms record a phase of 180 ms.
    m_phases.append({name, now - m_lastMark});
    m_lastMark = now;
}

qint64 StartupReport::TotalMilliseconds() const
{
    // The last mark counts from the process start, so the total includes the time before the
    // constructor ran and can exceed the sum of the phases.
    return m_lastMark;
}

QString StartupReport::Text() const
{
    QString text;
    for (const Phase& p : m_phases)
        text += QStringLiteral("phase %1 %2 ms\n").arg(p.Name).arg(p.Milliseconds);
    text += QStringLiteral("total %1 ms, peak %2 MB\n").arg(TotalMilliseconds()).arg(PeakMegabytes(), 0, 'f', 1);
    return text;
}

double StartupReport::PeakMegabytes()
{
#if defined(Q_OS_UNIX)
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#endif
    return 0.0;
}

qint64 StartupReport::MillisecondsSinceProcessStart()
{
#if defined(Q_OS_LINUX)
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot.
    static const qint64 startMs = [] {
        QFile stat(QStringLiteral("/proc/self/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return qint64(-1);
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')'); // the command name may hold blanks
        // close + 2 skips the ')' and the blank after it, so fields[0] is field 3 overall and
        // fields[19] is field 22.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 20)
            return qint64(-1);
        const qint64 ticks = fields[19].toLongLong(); // field 22 overall
        // Example: 250 ticks at 100 ticks per second give 2500 ms.
        return ticks * 1000 / sysconf(_SC_CLK_TCK);
    }();
    timespec boot {};
    // The boot-time clock minus the start time gives the process age. If /proc/self/stat could not
    // be read, the elapsed timer below is used instead.
    if (startMs >= 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0)
        return qint64(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000 - startMs;
#endif
    // The timer starts on the first call, which the first StartupReport makes, so without /proc
    // the times count from then.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace pardex
