// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the teacher's report on a folder of 1,000 runs (a school's year of
// one quiz): the folder read, and the window opened until it is painted.
// Run it with QT_QPA_PLATFORM=offscreen or on a display; it asserts nothing.

#include "teacher/reportwindow.h"
#include "results/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    for (int i = 0; i < runs; ++i) {
        quiz::results::RunRecord r;
        r.title = QStringLiteral("Измерительные приборы");
        r.checksum = QStringLiteral("sha256:0123456789abcdef");
        r.name = QStringLiteral("Ученик %1").arg(i);
        r.group = QStringLiteral("%1%2").arg(5 + i % 7).arg(QChar(u'А' + i % 4));
        r.start = QDateTime(QDate(2026, 9, 1), QTime(9, 0)).addSecs(i * 600);
        r.end = r.start.addSecs(600 + i % 300);
        r.seconds = 600 + i % 300;
        for (int t = 0; t < 8; ++t)
            r.tasks.push_back({60 + (i * t) % 40, i % 3, t % 2});
        r.hasFinal = true;
        for (int n = 0; n < 6; ++n)
            r.items.push_back({(i + n) % 4 ? QStringList() : QStringList{QStringLiteral("манометр")}});
        quiz::results::writeRun(dir.path(), r, QStringLiteral("pc%1").arg(i % 30));
    }
    std::vector<double> reading, opening;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        const quiz::results::Folder folder = quiz::results::readRuns(dir.path());
        reading.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        quiz::report::ReportWindow window(dir.path());
        window.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        opening.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(reading.begin(), reading.end());
    std::sort(opening.begin(), opening.end());
    std::printf("%d runs: folder read %.1f ms, report opened and painted %.1f ms (medians of 5)\n", runs, reading[2],
                opening[2]);
    return 0;
}
