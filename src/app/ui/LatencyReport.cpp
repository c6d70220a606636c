/*
 * Measures how the shown window responds to synthetic keyboard input and to language switches, and
 * prints the results to standard output. Each measured step goes through SendKey or the same
 * sequence: send the events, flush posted work, repaint synchronously, then read a wall-clock
 * timer and the thread's processor clock. Summarise reduces each series to a median and a maximum.
 * RunLatencyReport finds the search box, list and language box by object name, then runs three
 * phases in order: the searches, the type filter, and the language switches.
 */
#include "app/ui/LatencyReport.h"

#include "app/ui/DetailArea.h"
#include "app/ui/DetailPictures.h"
#include "app/ui/MainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <tuple>

namespace pardex {

namespace {

// Nanoseconds are divided rather than read with elapsed(), so fractions of a millisecond survive.
double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of the window's thread: on a busy machine the wall-clock figures also hold the
// time other programs ran.
double ThreadCpuMilliseconds()
{
    // POSIX clock_gettime with CLOCK_THREAD_CPUTIME_ID counts only this thread, so the figure is
    // comparable across loaded and idle machines.
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall-clock and processor milliseconds of one key.
struct KeyTime {
    double Wall = 0;
    double Cpu = 0;
};

// One key as the window system delivers it: press and release to the focus widget, then the
// window's pending work and a synchronous repaint.
KeyTime SendKey(MainForm& window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The timer starts before the focus lookup, so any cost of finding the target is included in
    // the measured time.
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = ThreadCpuMilliseconds();
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = &window;
    // Qt's key codes for Latin letters and digits equal the upper-case character codes, which is
    // why callers pass c.toUpper().unicode() as the key and the original character as the text.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The release goes where the focus is now, as it would from the keyboard.
    QWidget* releaseTarget = QApplication::focusWidget() ? QApplication::focusWidget() : target;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(releaseTarget, &release);
    // Flushing posted events and then repainting synchronously puts the deferred work and the
    // paint a key causes inside the measurement; without these the timer would stop before the
    // visible result.
    QApplication::sendPostedEvents();
    window.repaint();
    return {Milliseconds(timer), ThreadCpuMilliseconds() - cpuStart};
}

struct Figures {
    double Median = 0;
    double Max = 0;
};

Figures Summarise(QList<double> times)
{
    if (times.isEmpty())
        return {};
    std::sort(times.begin(), times.end());
    // The median is the element at size/2, which is the upper middle for even counts. For example,
    // [4, 1, 3, 2] sorts to [1, 2, 3, 4] and gives median 3 and max 4. An empty list gives zeros.
    return {times[times.size() / 2], times.back()};
}

} // namespace

bool RunLatencyReport(MainForm& window)
{
    // processEvents lets the events the activation queues run before anything is timed, so that
    // work is not charged to the first key.
    window.activateWindow();
    QApplication::processEvents();
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("EditID1"));
    auto* list = window.findChild<QTreeView*>(QStringLiteral("ProductList"));
    auto* language = window.findChild<QComboBox*>(QStringLiteral("LanguageCB"));
    // Without these three widgets nothing can be measured: the reason goes to stderr and the
    // report counts as failed.
    if (!edit || !list || !language) {
        std::fprintf(stderr, "pardex: the window has no search box, list or language box\n");
        return false;
    }
    if (QApplication::focusWidget() != edit)
        edit->setFocus();

    // 30 keys: part numbers and type codes, typed after clearing the box with Ctrl+A, Backspace.
    const QStringList searches = {
        QStringLiteral("1634"), QStringLiteral("KVRA"), QStringLiteral("PLM-32-120-KXV-A"), QStringLiteral("163489")};
    QList<double> times;
    QList<double> cpuTimes;
    bool whole = true;
    for (const QString& search : searches) {
        // The clearing keys are sent through SendKey but their times are discarded, so only the
        // typed characters count in the search figures.
        SendKey(window, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        SendKey(window, Qt::Key_Backspace, Qt::NoModifier, QString());
        for (const QChar c : search) {
            const KeyTime time = SendKey(window, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            times.append(time.Wall);
            cpuTimes.append(time.Cpu);
        }
        // A search counts as kept only if the box holds exactly what was typed and still has the
        // focus; any miss makes the whole report return false.
        const bool kept = edit->text() == search && QApplication::focusWidget() == edit;
        whole = whole && kept;
        std::printf("search %s: box \"%s\"%s, shown %s %s\n", qPrintable(search), qPrintable(edit->text()),
            kept ? "" : " (TYPING LOST)", qPrintable(window.State().Detail().LabelPartNo),
            qPrintable(window.State().Detail().LabelTypeCode));
    }
    // The pictures line is printed only when a DetailArea named "DetailArea" exists. It reports
    // what has arrived for the last searched product at this moment.
    if (auto* area = window.findChild<DetailArea*>(QStringLiteral("DetailArea"))) {
        const DetailPictures& p = area->Pictures();
        std::printf("pictures of the last product: small %s, symbol %s; %d asked from the site still on the way\n",
            p.SmallPicture().isNull() ? "none yet" : "shown", p.Symbol().isNull() ? "none yet" : "shown",
            p.PendingSiteRequests());
    }
    const Figures keys = Summarise(times);
    const Figures cpu = Summarise(cpuTimes);
    std::printf("keys %lld, median %.2f ms, max %.2f ms (processor time median %.2f ms, max %.2f ms)\n",
        static_cast<long long>(times.size()), keys.Median, keys.Max, cpu.Median, cpu.Max);

    // The type filter over every row: switched on with its button, typed key by key into its box,
    // cleared and switched off again, so that the whole list is shown for the language switch.
    auto* filterOff = window.findChild<QToolButton*>(QStringLiteral("ImageFilterTypeOFF"));
    auto* filterOn = window.findChild<QToolButton*>(QStringLiteral("ImageFilterTypeON"));
    auto* filterBox = window.findChild<QLineEdit*>(QStringLiteral("FilterByType"));
    // The phase runs only when the off button is visible, which is read here as the filter being
    // available.
    if (filterOff && filterOn && filterBox && filterOff->isVisible()) {
        filterOff->click();
        QApplication::sendPostedEvents();
        window.repaint();
        if (QApplication::focusWidget() != filterBox)
            filterBox->setFocus();
        const QString pattern = QStringLiteral("*KXV?A");
        QList<double> filterTimes;
        QList<double> filterCpu;
        for (const QChar c : pattern) {
            const KeyTime time = SendKey(window, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            filterTimes.append(time.Wall);
            filterCpu.append(time.Cpu);
        }
        // The row count is taken after typing and before the clearing keys, so it is the number of
        // rows matching the pattern.
        const qsizetype filtered = list->model()->rowCount();
        const bool typed = filterBox->text() == pattern;
        whole = whole && typed;
        // Unlike the search phase, the clearing keys here are recorded and counted in the filter's
        // figures.
        for (const auto& [key, modifiers, text] :
            {std::tuple {int(Qt::Key_A), Qt::KeyboardModifiers(Qt::ControlModifier), QStringLiteral("\x01")},
                std::tuple {int(Qt::Key_Backspace), Qt::KeyboardModifiers(Qt::NoModifier), QString()}}) {
            const KeyTime time = SendKey(window, key, modifiers, text);
            filterTimes.append(time.Wall);
            filterCpu.append(time.Cpu);
        }
        filterOn->click();
        QApplication::sendPostedEvents();
        window.repaint();
        const Figures filterKeys = Summarise(filterTimes);
        const Figures filterKeysCpu = Summarise(filterCpu);
        std::printf("type filter %s: box \"%s\"%s, %lld rows shown; keys %lld (typing and clearing), median %.2f ms, "
                    "max %.2f ms (processor time median %.2f ms, max %.2f ms)\n",
            qPrintable(pattern), qPrintable(filterBox->text().isEmpty() ? pattern : filterBox->text()),
            typed ? "" : " (TYPING LOST)", static_cast<long long>(filtered), static_cast<long long>(filterTimes.size()),
            filterKeys.Median, filterKeys.Max, filterKeysCpu.Median, filterKeysCpu.Max);
        // Focus returns to the search box so that the later phases start from the same place as
        // the searches.
        edit->setFocus();
    } else {
        std::printf("type filter: its button is not shown\n");
    }

    // The language switch with every row shown (the last search showed the whole list).
    const qsizetype shown = list->model()->rowCount();
    const int start = language->currentIndex();
    QList<double> switches;
    QList<double> switchCpu;
    for (int i = 0; i < 6; ++i) {
        // Even passes go to another index and odd passes return to the start. A start of 0 gives
        // 1, 0, 1, 0, 1, 0, and a start of 1 gives 2, 1, 2, 1, 2, 1, so the box ends on its
        // original language.
        const int target = i % 2 == 0 ? (start == 1 ? 2 : 1) : start;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMilliseconds();
        language->setCurrentIndex(target);
        QApplication::sendPostedEvents();
        window.repaint();
        switches.append(Milliseconds(timer));
        switchCpu.append(ThreadCpuMilliseconds() - cpuStart);
    }
    const Figures language6 = Summarise(switches);
    const Figures languageCpu = Summarise(switchCpu);
    std::printf("language switch with %lld rows shown: median %.2f ms, max %.2f ms (6 switches; processor time "
                "median %.2f ms, max %.2f ms)\n",
        static_cast<long long>(shown), language6.Median, language6.Max, languageCpu.Median, languageCpu.Max);
    // Flushing keeps the report complete and in order when stdout is a pipe or a file.
    std::fflush(stdout);
    return whole;
}

} // namespace pardex
