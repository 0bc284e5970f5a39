// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run clock: the master tick on Form1, the mirror ticks, the Load of each
// screen and the frozen results screen, through the real labels.

#include "run/runclock.h"
#include "quiztest.h"

#include <limits>

using namespace quiz;
using namespace quiz::test;

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void leadingZero_data();
    void leadingZero();
    void masterCountsMinutesAndSeconds_data();
    void masterCountsMinutesAndSeconds();
    void mirrorShowsTimeAtLoad_data();
    void mirrorShowsTimeAtLoad();
    void mirrorRewritesMinutesOnlyOnSecondZero();
    void hiddenScreensKeepTicking();
    void resultsTimeIsFrozen();
    void minutesStopAtTheirLimit();
};

void ClockTest::leadingZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("one digit") << "7" << "07";
    QTest::newRow("two digits") << "59" << "59";
    QTest::newRow("three digits") << "100" << "100";
}

// A text shorter than two characters gets exactly one "0" in front.
void ClockTest::leadingZero()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(app::withLeadingZero(text), shown);
}

void ClockTest::masterCountsMinutesAndSeconds_data()
{
    QTest::addColumn<int>("startSec"); // -1: no tick yet
    QTest::addColumn<int>("startMin");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("sec");
    QTest::newRow("first second") << -1 << 0 << 0 << "00" << "00";
    QTest::newRow("one tick") << -1 << 0 << 1 << "00" << "01";
    QTest::newRow("59 ticks") << -1 << 0 << 59 << "00" << "59";
    QTest::newRow("60 ticks") << -1 << 0 << 60 << "01" << "00";
    QTest::newRow("61 ticks") << -1 << 0 << 61 << "01" << "01";
    QTest::newRow("ten minutes") << -1 << 0 << 600 << "10" << "00";
    QTest::newRow("100 minutes") << 59 << 99 << 1 << "100" << "00";
}

// Form1's tick adds a second, wraps at 60 into the minutes, and shows both.
void ClockTest::masterCountsMinutesAndSeconds()
{
    QFETCH(int, startSec);
    QFETCH(int, startMin);
    QFETCH(int, ticks);
    app::RunState start;
    if (startSec >= 0)
        start.timeSec = std::int16_t(startSec);
    start.timeMin = startMin;
    Run run(start);
    QVERIFY(run.clockRunning(1));
    run.tick(1, ticks);
    QFETCH(QString, min);
    QCOMPARE(labelText(run.screen(1), "LabelMin"), min);
    QFETCH(QString, sec);
    QCOMPARE(labelText(run.screen(1), "LabelSec"), sec);
}

void ClockTest::mirrorShowsTimeAtLoad_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("sec");
    QTest::newRow("Form2 before the first tick") << 0 << 2 << "00" << "0";
    QTest::newRow("Form2 at 3:07") << 187 << 2 << "03" << "07";
    QTest::newRow("Form9 at 12:00") << 720 << 9 << "12" << "00";
    QTest::newRow("Form10 at 12:07") << 727 << 10 << "12" << "07";
    QTest::newRow("Form10 under a minute") << 42 << 10 << "00" << "42";
}

// A screen shows the run's time as soon as it is loaded, before its own tick.
void ClockTest::mirrorShowsTimeAtLoad()
{
    QFETCH(int, ticksBefore);
    QFETCH(int, screen);
    Run run;
    run.tick(1, ticksBefore);
    run.jumpTo(screen);
    QFETCH(QString, min);
    QCOMPARE(labelText(run.screen(screen), "LabelMin"), min);
    QFETCH(QString, sec);
    QCOMPARE(labelText(run.screen(screen), "LabelSec"), sec);
    QCOMPARE(run.clockRunning(screen), screen != 10);
}

// A mirror rewrites its minutes only on a tick that reads the seconds as 0.
void ClockTest::mirrorRewritesMinutesOnlyOnSecondZero()
{
    Run run;
    run.tick(1, 58);
    run.jumpTo(2);
    run.tick(1, 3); // 1:01; the mirror never saw 1:00
    run.tick(2);
    QCOMPARE(labelText(run.screen(2), "LabelSec"), QStringLiteral("01"));
    QCOMPARE(labelText(run.screen(2), "LabelMin"), QStringLiteral("00"));

    run.tick(1, 59); // 2:00
    run.tick(2);
    QCOMPARE(labelText(run.screen(2), "LabelSec"), QStringLiteral("00"));
    QCOMPARE(labelText(run.screen(2), "LabelMin"), QStringLiteral("02"));
}

// Left screens stay loaded and their clocks go on, Form1's counting the time,
// until the run ends. A hidden clock holds its time without drawing it.
void ClockTest::hiddenScreensKeepTicking()
{
    Run run;
    run.jumpTo(4);
    const auto held = [&](int n) { return run.screen(n)->clock()->text(); };
    QVERIFY(!run.screen(1)->isVisible() && !run.screen(2)->isVisible());
    run.tick(1, 5);
    QCOMPARE(held(1).sec, QStringLiteral("05"));
    run.tick(2);
    QCOMPARE(held(2).sec, QStringLiteral("05"));
    QCOMPARE(held(3).sec, QStringLiteral("0")); // not ticked yet

    run.jumpTo(10);
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(run.clockRunning(n), qPrintable(QStringLiteral("Form%1").arg(n)));
    run.tick(1, 55);
    run.tick(3);
    QCOMPARE(held(3).min, QStringLiteral("01"));
    QCOMPARE(held(3).sec, QStringLiteral("00"));
}

// The results screen keeps the time it was loaded with.
void ClockTest::resultsTimeIsFrozen()
{
    Run run;
    run.tick(1, 727);
    run.jumpTo(10);
    QVERIFY(!run.ticker(10)->isRunning());
    run.tick(1, 200);
    run.tick(10, 3); // a stray tick of its timer does nothing either
    QCOMPARE(labelText(run.screen(10), "LabelMin"), QStringLiteral("12"));
    QCOMPARE(labelText(run.screen(10), "LabelSec"), QStringLiteral("07"));
}

// Past the largest minute count the tick stops after the seconds; the run goes on.
void ClockTest::minutesStopAtTheirLimit()
{
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    Run run({std::int16_t(59), kMax});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("largest value"));
    run.tick(1);
    QCOMPARE(labelText(run.screen(1), "LabelSec"), QStringLiteral("00"));
    QCOMPARE(labelText(run.screen(1), "LabelMin"), QStringLiteral("00")); // not rewritten
    QCOMPARE(run.chain().state().timeMin, kMax);
    QVERIFY(!run.chain().ended());

    run.tick(1);
    QCOMPARE(labelText(run.screen(1), "LabelSec"), QStringLiteral("01"));
    QCOMPARE(labelText(run.screen(1), "LabelMin"), QString::number(kMax));
}

QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
