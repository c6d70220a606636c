// The clipboard monitor in the real window under an X server: another X client (a thread of this
// program with its own connection) owns CLIPBOARD and answers the window's requests, as a mail
// program or a spreadsheet does.
//
// BM_ClipboardChangeToRepaint: 30 copies of mixed inputs (part numbers with a position number,
// blanks, leading zeros or brackets, customer numbers, type codes), each timed from the window's
// change signal to the end of the repaint that shows the product in the detail view.
// BM_ClipboardFlood: 1,000 texts a second for 5 s; a 5 ms timer in the window measures how late
// the event loop answers, and the last text must be the product shown afterwards.
//
// Run under an X server: xvfb-run -a env QT_QPA_PLATFORM=xcb build/release/bench/bench_clipboardwindow
// Without one (or without xcb) the benchmarks report themselves skipped.
#include "app/MainFormFeatures.h"
#include "app/ui/ClipboardBar.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#ifdef PARDEX_BENCH_XCB
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace pardex;

#ifdef PARDEX_BENCH_XCB

double LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

qint64 ThreadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs the event loop, waiting for events rather than polling, until done() or the time is up.
void RunUntil(int milliseconds, const std::function<bool()>& done)
{
    QElapsedTimer wait;
    wait.start();
    QTimer wake; // the loop looks at done() at least every 10 ms
    wake.start(10);
    while (!done() && wait.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double Median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Another X client that owns CLIPBOARD: Set() takes the selection with a new text, Flood() writes
// texts at a fixed rate; selection requests are answered with the current text (TARGETS,
// UTF8_STRING, text/plain;charset=utf-8, STRING).
class ClipboardOwner {
public:
    ClipboardOwner()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = Atom("CLIPBOARD");
        m_targets = Atom("TARGETS");
        m_utf8 = Atom("UTF8_STRING");
        m_plainUtf8 = Atom("text/plain;charset=utf-8");
        m_plain = Atom("text/plain");
        if (pipe(m_wake) != 0)
            return;
        m_ok = true;
        m_thread = std::thread([this] { Run(); });
    }
    ~ClipboardOwner()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            Wake();
            m_thread.join();
        }
        if (m_wake[0] >= 0) {
            close(m_wake[0]);
            close(m_wake[1]);
        }
        if (m_window)
            xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }
    bool Ok() const { return m_ok; }

    void Set(const QByteArray& text)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending = text;
        }
        Wake();
    }
    // Writes texts[0], texts[1], … perSecond times a second for milliseconds; returns at once.
    void Flood(QList<QByteArray> texts, int perSecond, int milliseconds)
    {
        {
            std::lock_guard lock(m_mutex);
            m_flood = std::move(texts);
            m_floodInterval = std::chrono::nanoseconds(1'000'000'000 / perSecond);
            m_floodEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            m_floodNext = std::chrono::steady_clock::now();
            m_floodWritten = 0;
        }
        Wake();
    }
    bool Flooding() const { return m_flooding; }
    int FloodWritten() const { return m_floodWrittenShown; }
    QByteArray Current() const
    {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    void Wake()
    {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(m_wake[1], &byte, 1);
    }
    void Take(const QByteArray& text)
    {
        {
            std::lock_guard lock(m_mutex);
            m_text = text;
        }
        xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    void Answer(const xcb_selection_request_event_t& request)
    {
        const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        bool answered = true;
        if (request.target == m_targets) {
            const xcb_atom_t offered[] = {m_targets, m_utf8, m_plainUtf8, m_plain, XCB_ATOM_STRING};
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                uint32_t(std::size(offered)), offered);
        } else if (request.target == m_utf8 || request.target == m_plainUtf8 || request.target == m_plain
            || request.target == XCB_ATOM_STRING) {
            const QByteArray text
                = request.target == XCB_ATOM_STRING ? QString::fromUtf8(Current()).toLatin1() : Current();
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, request.target, 8,
                uint32_t(text.size()), text.constData());
        } else {
            answered = false;
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = answered ? property : xcb_atom_t(XCB_ATOM_NONE);
        char event[32] {};
        std::memcpy(event, &notify, sizeof notify);
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
        xcb_flush(m_connection);
    }
    void Run()
    {
        pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        while (!m_stop) {
            int timeout = -1;
            {
                std::unique_lock lock(m_mutex);
                if (m_pending) {
                    const QByteArray text = *m_pending;
                    m_pending.reset();
                    lock.unlock();
                    Take(text);
                    lock.lock();
                }
                if (!m_flood.isEmpty()) {
                    const auto now = std::chrono::steady_clock::now();
                    if (now >= m_floodEnd) {
                        m_flood.clear();
                        m_flooding = false;
                    } else {
                        m_flooding = true;
                        if (now >= m_floodNext) {
                            const QByteArray text = m_flood[m_floodWritten % m_flood.size()];
                            ++m_floodWritten;
                            m_floodWrittenShown = m_floodWritten;
                            m_floodNext += m_floodInterval;
                            lock.unlock();
                            Take(text);
                            lock.lock();
                        }
                        timeout = int(std::max<qint64>(
                            0, std::chrono::duration_cast<std::chrono::milliseconds>(m_floodNext - now).count()));
                    }
                }
            }
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7F) == XCB_SELECTION_REQUEST)
                    Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
                std::free(event);
            }
            if (xcb_connection_has_error(m_connection))
                return;
            if (poll(fds, 2, timeout) > 0 && (fds[1].revents & POLLIN)) {
                char buffer[64];
                [[maybe_unused]] const ssize_t read = ::read(m_wake[0], buffer, sizeof buffer);
            }
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_targets = 0, m_utf8 = 0, m_plainUtf8 = 0, m_plain = 0;
    int m_wake[2] = {-1, -1};
    bool m_ok = false;
    std::thread m_thread;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_flooding {false};
    std::atomic<int> m_floodWrittenShown {0};
    mutable std::mutex m_mutex;
    QByteArray m_text;
    std::optional<QByteArray> m_pending;
    QList<QByteArray> m_flood;
    std::chrono::nanoseconds m_floodInterval {1'000'000};
    std::chrono::steady_clock::time_point m_floodEnd, m_floodNext;
    int m_floodWritten = 0;
};

// The window with the built-in catalogue and the demo customer folder, as a user starts it,
// created once for all benchmarks. It times the repaints that show a product in the detail view.
class Window : public QObject {
public:
    Window()
    {
        StartupOptions options;
        options.CustomerDir = QStringLiteral(PARDEX_SOURCE_DIR "/data/demo-customer");
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->resize(1200, 800);
        m_form->show();
        RunUntil(60000, [this] { return m_form->State().StartupCompleted(); });
        // The demo folder's expired file is named in a window-modal box; the user reads it and
        // clicks OK (while it is open, the monitor leaves the clipboard alone).
        for (int i = 0; i < 20 && !m_form->findChildren<QMessageBox*>().isEmpty(); ++i) {
            for (QMessageBox* box : m_form->findChildren<QMessageBox*>())
                box->accept();
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        m_bar = m_form->findChild<ClipboardBar*>();
        m_detail = m_form->findChild<QWidget*>(QStringLiteral("DetailArea"));
        if (m_bar)
            m_bar->Features().SetClipboardReader([this] {
                if (!m_readAt)
                    m_readAt = m_clock.nsecsElapsed();
                QElapsedTimer read;
                read.start();
                std::optional<QString> text = ReadSystemClipboardText();
                m_readTimes.append(double(read.nsecsElapsed()) / 1e6);
                return text;
            });
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            ++m_changes;
            if (!m_changedAt) {
                m_changedAt = m_clock.nsecsElapsed();
                m_changedCpu = ThreadCpuNanoseconds();
            }
        });
        qApp->installEventFilter(this);
        m_clock.start();
    }
    bool Ready() const { return m_form && m_form->State().StartupCompleted() && m_bar && m_detail; }
    QString Shown() const { return m_form->State().Detail().LabelPartNo; }
    MainForm& Form() { return *m_form; }

    // Waits for the change signal, then for the repaint showing partNo; milliseconds between the
    // two, or nullopt after two seconds.
    std::optional<double> TimeToShown(const QString& partNo)
    {
        m_expected = partNo;
        m_shownAt.reset();
        RunUntil(2000, [this] { return m_shownAt.has_value(); });
        m_expected.clear();
        if (!m_shownAt || !m_changedAt)
            return std::nullopt;
        if (m_readAt)
            m_toRead.append(double(*m_readAt - *m_changedAt) / 1e6);
        m_cpu.append(double(m_shownCpu - m_changedCpu) / 1e6);
        return double(*m_shownAt - *m_changedAt) / 1e6;
    }
    // Milliseconds from each change signal to its read, and the window thread's processor time
    // from the change to the repaint, of every copy timed so far.
    QList<double> ToRead() const { return m_toRead; }
    QList<double> Cpu() const { return m_cpu; }
    void ClearFigures()
    {
        m_toRead.clear();
        m_cpu.clear();
    }
    void ResetChange()
    {
        m_changedAt.reset();
        m_readAt.reset();
        m_readTimes.clear();
    }
    QList<double> ReadTimes() const { return m_readTimes; }
    int Changes() const { return m_changes; }
    void Settle(int milliseconds)
    {
        RunUntil(milliseconds, [] { return false; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_expected.isEmpty() || !m_changedAt)
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_detail
            && (watched == m_detail || m_detail->isAncestorOf(static_cast<QWidget*>(watched)))) {
            m_detailPainted = true;
            return false;
        }
        if (event->type() == QEvent::UpdateRequest && watched == m_form.get()) {
            // The window's repaint: every dirty widget painted and the window flushed to the server.
            m_detailPainted = false;
            watched->event(event);
            if (m_detailPainted && Shown() == m_expected && !m_shownAt) {
                m_shownAt = m_clock.nsecsElapsed();
                m_shownCpu = ThreadCpuNanoseconds();
            }
            return true;
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    ClipboardBar* m_bar = nullptr;
    QWidget* m_detail = nullptr;
    QElapsedTimer m_clock;
    std::optional<qint64> m_changedAt;
    std::optional<qint64> m_shownAt;
    std::optional<qint64> m_readAt;
    qint64 m_changedCpu = 0;
    qint64 m_shownCpu = 0;
    QList<double> m_toRead;
    QList<double> m_cpu;
    QString m_expected;
    bool m_detailPainted = false;
    QList<double> m_readTimes;
    int m_changes = 0;
};

struct Copy {
    QByteArray Text;
    QString PartNo; // the product the copy shows
};

// Mixed inputs, each showing another product than the one before.
const QList<Copy>& Copies()
{
    static const QList<Copy> copies = {
        {"12\t163489", "163489"}, {"9100002", "8100554"}, // a customer number of the demo folder
        {" 0163489 ", "163489"}, {"152479", "152479"}, {"(163489)", "163489"}, {"9100011", "2126275"},
        {"LMWP-GF-10-10-K-A", "8100554"}, // a type code
        {"0152479", "152479"}, {"9100010", "533099"}, {"2126275\r\n", "2126275"}, // a spreadsheet cell
    };
    return copies;
}

// The window, or null after SkipWithError when there is no X server.
Window* OpenWindow(benchmark::State& state)
{
    if (QGuiApplication::platformName() != u"xcb") {
        state.SkipWithError("skipped: needs an X server (xvfb-run -a env QT_QPA_PLATFORM=xcb)");
        return nullptr;
    }
    static Window* window = new Window; // lives until the program ends, reused by every run
    if (!window->Ready()) {
        state.SkipWithError("the window did not start");
        return nullptr;
    }
    return window;
}

void BM_ClipboardChangeToRepaint(benchmark::State& state)
{
    Window* window = OpenWindow(state);
    if (!window)
        return;
    ClipboardOwner owner;
    if (!owner.Ok()) {
        state.SkipWithError("skipped: cannot connect a second X client");
        return;
    }
    const double load = LoadAverage();
    window->ClearFigures();
    QList<double> times;
    QList<double> reads;
    QStringList missed;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            const Copy& copy = Copies()[i % Copies().size()];
            window->Settle(100); // the last read's spacing has passed
            window->ResetChange();
            owner.Set(copy.Text);
            const std::optional<double> ms = window->TimeToShown(copy.PartNo);
            if (ms)
                times.append(*ms);
            else
                missed.append(
                    QString::fromUtf8(copy.Text).simplified() + QStringLiteral(" (shown ") + window->Shown() + u')');
            reads.append(window->ReadTimes());
        }
    }
    if (!missed.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("not shown: ") + missed.join(QStringLiteral(", "))));
    state.counters["median_ms"] = Median(times);
    state.counters["worst_ms"] = times.isEmpty() ? 0 : *std::max_element(times.begin(), times.end());
    state.counters["read_median_ms"] = Median(reads);
    state.counters["to_read_median_ms"] = Median(window->ToRead());
    state.counters["cpu_median_ms"] = Median(window->Cpu());
    state.counters["copies"] = double(times.size());
    state.counters["load1"] = load;
}
BENCHMARK(BM_ClipboardChangeToRepaint)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0) texts a second for 5 s; 0 writes nothing and measures the machine's own lateness
// of the event loop for comparison.
void BM_ClipboardFlood(benchmark::State& state)
{
    Window* window = OpenWindow(state);
    if (!window)
        return;
    ClipboardOwner owner;
    if (!owner.Ok()) {
        state.SkipWithError("skipped: cannot connect a second X client");
        return;
    }
    const double load = LoadAverage();
    QList<QByteArray> texts;
    for (const Copy& copy : Copies())
        texts.append(copy.Text);
    const int perSecond = int(state.range(0));
    constexpr int Milliseconds = 5000;
    QList<double> lateness;
    int changes = 0;
    int reads = 0;
    int written = 0;
    bool lastShown = true;
    QList<double> readTimes;
    double busy = 0;
    for (auto _ : state) {
        window->Settle(200);
        window->ResetChange();
        const int changesBefore = window->Changes();
        QElapsedTimer between;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            lateness.append(std::max(0.0, double(between.nsecsElapsed()) / 1e6 - 5.0));
            between.restart();
        });
        if (perSecond > 0)
            owner.Flood(texts, perSecond, Milliseconds);
        between.start();
        tick.start();
        QElapsedTimer run;
        run.start();
        const qint64 cpuStart = ThreadCpuNanoseconds();
        RunUntil(Milliseconds + 5000, [&] { return run.elapsed() >= Milliseconds && !owner.Flooding(); });
        busy = double(ThreadCpuNanoseconds() - cpuStart) / double(run.nsecsElapsed());
        readTimes = window->ReadTimes();
        tick.stop();
        written = owner.FloodWritten();
        if (perSecond > 0) {
            // The last text written is the product shown once the window has caught up.
            const QString last = QString::fromUtf8(owner.Current());
            QString expected;
            for (const Copy& copy : Copies())
                if (QString::fromUtf8(copy.Text) == last)
                    expected = copy.PartNo;
            RunUntil(2000, [&] { return window->Shown() == expected; });
            lastShown = window->Shown() == expected;
        }
        changes = window->Changes() - changesBefore;
        reads = int(window->ReadTimes().size());
    }
    if (!lastShown)
        state.SkipWithError("the last text's product is not shown");
    state.counters["written"] = written;
    state.counters["change_signals"] = changes;
    state.counters["reads"] = reads;
    state.counters["loop_late_median_ms"] = Median(lateness);
    state.counters["loop_late_worst_ms"] = lateness.isEmpty() ? 0 : *std::max_element(lateness.begin(), lateness.end());
    std::sort(lateness.begin(), lateness.end());
    state.counters["loop_late_p99_ms"] = lateness.isEmpty() ? 0 : lateness[lateness.size() * 99 / 100];
    // How long the window waited on the clipboard's owner per read, and the share of the 5 s the
    // window's thread spent computing.
    std::sort(readTimes.begin(), readTimes.end());
    state.counters["read_median_ms"] = Median(readTimes);
    state.counters["read_worst_ms"] = readTimes.isEmpty() ? 0 : readTimes.back();
    state.counters["window_busy"] = busy;
    state.counters["load1"] = load;
}
BENCHMARK(BM_ClipboardFlood)->Arg(0)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

#else

void BM_ClipboardChangeToRepaint(benchmark::State& state)
{
    for (auto _ : state)
        state.SkipWithError("skipped: built without the X client library (libxcb)");
}
BENCHMARK(BM_ClipboardChangeToRepaint);

#endif

} // namespace
