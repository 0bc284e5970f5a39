// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen smaller than a window, the window stays reachable.

#include "quiztest.h"

using namespace quiz::test;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Windows that fit are centred; one that does not starts at the screen's corner.
    void windowsStayOnTheScreen()
    {
        Run run;
        QCOMPARE(run.screen(1)->pos(), QPoint((800 - 754) / 2, (600 - 568) / 2));
        run.jumpTo(9);
        QCOMPARE(run.screen(9)->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
