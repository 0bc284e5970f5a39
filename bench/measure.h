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
#include <functional>

namespace bench {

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

} // namespace bench
