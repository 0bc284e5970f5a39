// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times what a pupil waits for: the first screen after start, and each step
// from one screen to the next (hide, create, load, show, first paint).
// Run it on a real display or with QT_QPA_PLATFORM=offscreen; it prints a
// table and the peak memory, and asserts nothing.

#include "app/quiz.h"
#include "measure.h"
#include "ui/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Lets the window system map and paint what was just shown.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    // The built-in quiz is read once, from its embedded pack, before the first screen.
    QElapsedTimer reading;
    reading.start();
    const int screens = int(quiz::pack::builtIn().quiz().tasks.size()) + 2;
    const double readMs = reading.nsecsElapsed() / 1e6;
    std::printf("reading the built-in quiz: %.2f ms\n", readMs);
    std::printf("%-14s %10s %10s %10s\n", "step", "min ms", "median ms", "max ms");
    std::vector<std::vector<double>> times(static_cast<std::size_t>(screens));
    double firstScreen = 0;
    for (int r = 0; r < runs; ++r) {
        auto chain = quiz::app::makeQuiz();
        QElapsedTimer t;
        t.start();
        chain->start();
        settle();
        times[0].push_back(t.nsecsElapsed() / 1e6);
        if (r == 0)
            firstScreen = sinceStart.nsecsElapsed() / 1e6;
        for (int n = 1; n < screens; ++n) {
            t.restart();
            chain->step(n);
            settle();
            times[n].push_back(t.nsecsElapsed() / 1e6);
        }
        chain->exit();
        settle();
    }
    for (int n = 0; n < screens; ++n) {
        auto &v = times[n];
        std::ranges::sort(v);
        const QByteArray label = n == 0 ? QByteArray("start, Form1") : "to Form" + QByteArray::number(n + 1);
        std::printf("%-14s %10.2f %10.2f %10.2f\n", label.constData(), v.front(), v[v.size() / 2], v.back());
    }
    std::printf("process start to Form1 shown: %.1f ms\npeak RSS: %ld kB (%d runs)\n", firstScreen,
                bench::peakRssKb(), runs);
    return 0;
}
