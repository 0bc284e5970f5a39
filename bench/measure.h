// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two bench programs measure, the same way for both: the time on
// the monotonic clock, the process's own CPU time and peak memory, and a
// wait for the window system to map and paint.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// The figure asked for (argv[1], "start" by default) and how long the idle
// figures run (BENCH_SECONDS, 60 by default).
struct Arguments {
    QString mode;
    int seconds;
};
inline Arguments readArguments(int argc, char *argv[])
{
    const int seconds = qEnvironmentVariableIntValue("BENCH_SECONDS");
    return {argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("start"), seconds > 0 ? seconds : 60};
}

inline long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Runs the event loop until the widget has been painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *w) { w->installEventFilter(this); }
    bool painted = false;

    void wait()
    {
        QElapsedTimer t;
        t.start();
        while (!painted && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the event loop, sleeping between events, for a while.
inline void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Idles for the given seconds and prints the CPU used, in percent of a core.
inline void printIdleCpu(int seconds)
{
    idle(2000); // settle
    const double cpu = cpuSeconds();
    const long long start = monotonicNs();
    idle(seconds * 1000);
    const double wall = (monotonicNs() - start) / 1e9;
    std::printf("value %.4f\n", 100.0 * (cpuSeconds() - cpu) / wall);
}

// Takes the steps from one window to the next (step(n) leaves window n and
// returns once the next is painted), each followed by a short rest, then
// prints the figure asked for: the median step (ms), the peak memory (KiB)
// or the idle CPU after them.
inline void stepThrough(const Arguments &args, int steps, const std::function<void(int)> &step)
{
    std::vector<double> times;
    for (int n = 1; n <= steps; ++n) {
        const long long t = monotonicNs();
        step(n);
        times.push_back((monotonicNs() - t) / 1e6);
        idle(200);
    }
    if (args.mode == QLatin1String("step")) {
        std::ranges::sort(times);
        std::printf("value %.3f\n", times[times.size() / 2]);
    } else if (args.mode == QLatin1String("memory")) {
        std::printf("value %ld\n", peakRssKb());
    } else {
        printIdleCpu(args.seconds);
    }
}

} // namespace bench
