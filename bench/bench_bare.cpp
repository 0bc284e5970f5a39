// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare toolkit's side of the bench: what bench_quiz does, with plain Qt
// widgets of the same sizes and nothing of the quiz.
//   start    one 754 x 568 window with one label, painted
//   step     hide a window, create and show an empty one of the same size, painted
//   idle1    one window whose label is rewritten every second
//   idle10   ten windows shown in turn, each starting a precise 1-s timer as
//            it is shown (as each quiz screen starts its clock), no painting
//   memory   ten windows shown in turn

#include "measure.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace bench;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Arguments args = readArguments(argc, argv);
    const QString &mode = args.mode;

    std::vector<std::unique_ptr<QWidget>> windows;
    auto open = [&] {
        auto w = std::make_unique<QWidget>();
        w->setFixedSize(754, 568);
        w->show();
        FirstPaint(w.get()).wait();
        windows.push_back(std::move(w));
        return windows.back().get();
    };
    QWidget *first = new QWidget;
    windows.emplace_back(first);
    first->setFixedSize(754, 568);
    auto *label = new QLabel(QStringLiteral("00"), first);
    first->show();
    FirstPaint(first).wait();
    if (mode == QLatin1String("start")) {
        std::printf("value %lld\n", monotonicNs());
        return 0;
    }
    if (mode == QLatin1String("idle1")) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        int n = 0;
        QObject::connect(&timer, &QTimer::timeout, label, [&] { label->setText(QString::number(++n)); });
        timer.start(1000);
        printIdleCpu(args.seconds);
        return 0;
    }
    auto startTimer = [&](QWidget *w) {
        if (mode != QLatin1String("idle10"))
            return;
        auto *timer = new QTimer(w);
        timer->setTimerType(Qt::PreciseTimer);
        timer->start(1000);
    };
    startTimer(first);
    stepThrough(args, 9, [&](int) {
        windows.back()->hide();
        startTimer(open());
    });
    return 0;
}
