// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz's side of the bench (bench/run drives it against bench_bare):
//   start    from process start to Form1 painted (prints the monotonic time then)
//   step     each step from screen to screen, painted (prints the median, ms)
//   idle1    CPU on Form1 over BENCH_SECONDS (percent of a core)
//   idle10   CPU on Form10 with all ten screens loaded
//   memory   peak memory after showing all ten screens in turn (KiB)
//   drift    after BENCH_SECONDS on Form1, the clock's error against the
//            monotonic clock read here (seconds; the quiz never reads it)
// With BENCH_PACK naming a teacher's pack, the quiz is that pack, read and
// checked after the application starts, as --pack does (what an earlier run
// drew taken from the cache under XDG_CACHE_HOME). With BENCH_FULLSCREEN=1
// every screen fills the display, as --fullscreen has it.

#include "app/packs.h"
#include "app/quiz.h"
#include "app/startup.h"
#include "builtin/pictures.h"
#include "measure.h"
#include "pack/drawncache.h"
#include "pack/pack.h"
#include "ui/screen.h"

#include <QApplication>

#include <algorithm>
#include <vector>

using namespace bench;

int main(int argc, char *argv[])
{
    // As the program starts.
    const std::future<void> builtIn = quiz::app::readBuiltInAhead();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Arguments args = readArguments(argc, argv);
    const QString &mode = args.mode;

    std::unique_ptr<quiz::pack::Pack> pack;
    if (const QString dir = qEnvironmentVariable("BENCH_PACK"); !dir.isEmpty()) {
        quiz::assets::loadArtFonts();
        pack = quiz::pack::load(dir, quiz::pack::DrawnWhen::ScreenByScreen, quiz::pack::DrawnCache::user()).pack;
        if (!pack)
            return 1;
    }
    if (qEnvironmentVariable("BENCH_FULLSCREEN") == QLatin1String("1"))
        quiz::app::fillDisplay();
    auto quiz = quiz::app::makeQuiz({}, quiz::app::timerTickers(), quiz::ui::Input::Mouse,
                                    pack ? *pack : quiz::pack::builtIn());
    if (pack && pack->late()) {
        quiz::app::drawAlong(*quiz, *pack->late(), qEnvironmentVariable("BENCH_PACK"), stderr);
        quiz::app::startAfterFirstPaint(*pack->late());
    }
    const long long started = monotonicNs();
    quiz->start(); // Form1 is shown; it paints once the event loop runs
    FirstPaint(quiz->screen(1)).wait();
    if (mode == QLatin1String("start")) {
        std::printf("value %lld\n", monotonicNs());
        return 0;
    }
    if (mode == QLatin1String("step") || mode == QLatin1String("memory") || mode == QLatin1String("idle10")) {
        stepThrough(args, quiz->count() - 1, [&](int n) {
            quiz->step(n);
            // A teacher's screen may wait for its pictures.
            while (!quiz->screen(n + 1))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            FirstPaint(quiz->screen(n + 1)).wait();
        });
    } else if (mode == QLatin1String("idle1")) {
        printIdleCpu(args.seconds);
    } else if (mode == QLatin1String("drift")) {
        idle(args.seconds * 1000);
        const double elapsed = (monotonicNs() - started) / 1e9;
        const quiz::ui::ClockText shown = quiz->screen(1)->clock()->text();
        std::printf("value %.3f\n", shown.min.toInt() * 60 + shown.sec.toInt() - elapsed);
    }
    return 0;
}
