#pragma once
// Time as the core state sees it: timers it starts and stops, and the wall clock. The window gives
// Qt timers and the system clock; tests give fakes they fire and set themselves, so no test ever
// waits for time to pass.

#include <QElapsedTimer>
#include <QObject>
#include <QTime>
#include <QTimer>

#include <functional>

namespace pardex {

// A repeating timer. The owner of the state connects the timeout to the state's tick handler.
class CoreTimer {
public:
    virtual ~CoreTimer() = default;
    // Starts the timer, or starts it again: the full interval begins now.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// A single-shot timer whose delay is chosen at each start.
class DelayTimer {
public:
    virtual ~DelayTimer() = default;
    // Starts the timer, or starts it again, to fire once after delayMs.
    virtual void StartIn(int delayMs) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// Milliseconds from a fixed start, never going back (for durations and spacing, not dates).
class ElapsedClock {
public:
    virtual ~ElapsedClock() = default;
    virtual qint64 NowMs() const = 0;
};

class SystemElapsedClock final : public ElapsedClock {
public:
    SystemElapsedClock() { m_timer.start(); }
    qint64 NowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// The current local time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime CurrentTime() const = 0;
};

class SystemClock final : public Clock {
public:
    QTime CurrentTime() const override { return QTime::currentTime(); }
};

// A CoreTimer on a QTimer of the thread that creates it.
class QtCoreTimer final : public CoreTimer {
public:
    QtCoreTimer(int intervalMs, std::function<void()> tick, bool singleShot = false)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setSingleShot(singleShot);
        QObject::connect(&m_timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    }
    void Start() override { m_timer.start(); }
    void Stop() override { m_timer.stop(); }
    bool Active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// A DelayTimer on a precise single-shot QTimer of the thread that creates it.
class QtDelayTimer final : public DelayTimer {
public:
    explicit QtDelayTimer(std::function<void()> tick)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    }
    void StartIn(int delayMs) override { m_timer.start(delayMs); }
    void Stop() override { m_timer.stop(); }
    bool Active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace pardex
