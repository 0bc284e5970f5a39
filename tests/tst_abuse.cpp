// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long runs and hostile input: a million clock ticks, minutes at their
// limit, pasted books.

#include "app/runclock.h"
#include "final/finaltest.h"
#include "quiztest.h"
#include "tasks/taskscreen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include <limits>

using namespace quiz;
using namespace quiz::test;

class AbuseTest : public QObject {
    Q_OBJECT

private slots:
    void millionTicks();
    void minutesCrossTheirLimit();
    void pastedBooksAreCut();
};

// A million master ticks with all ten screens loaded: the held time always
// follows the run state, and the last screen's time never moves.
void AbuseTest::millionTicks()
{
    Run run;
    run.jumpTo(10);
    const app::RunState &state = run.chain().state();
    const ui::ClockText frozen = run.screen(10)->clock()->text();
    for (int i = 1; i <= 1000000; ++i) {
        run.tick(1);
        const ui::ClockText held = run.screen(1)->clock()->text();
        if (held.sec != app::withLeadingZero(app::secondsText(state))
            || held.min != app::withLeadingZero(QString::number(state.timeMin)))
            QFAIL(qPrintable(QStringLiteral("tick %1: %2:%3").arg(i).arg(held.min, held.sec)));
        if (i % 997 == 0)
            run.tick(9);
    }
    QCOMPARE(state.timeMin, 16666);
    QCOMPARE(*state.timeSec, std::int16_t(40));
    QCOMPARE(run.screen(10)->clock()->text().min, frozen.min);
    QCOMPARE(run.screen(10)->clock()->text().sec, frozen.sec);
}

// From the minute before the largest, the minutes reach it and stop there;
// the seconds go on, and nothing overflows.
void AbuseTest::minutesCrossTheirLimit()
{
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    Run run({std::int16_t(58), kMax - 1});
    run.tick(1, 2);
    QCOMPARE(run.chain().state().timeMin, kMax);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("largest value"));
    run.tick(1, 121);
    QCOMPARE(run.chain().state().timeMin, kMax);
    QCOMPARE(labelText(run.screen(1), "LabelSec"), QStringLiteral("01"));
    QCOMPARE(labelText(run.screen(1), "LabelMin"), QString::number(kMax));
}

// A million pasted characters, ten times over, leave at most a hundred in
// a field or the names list.
void AbuseTest::pastedBooksAreCut()
{
    Run run;
    QGuiApplication::clipboard()->setText(QString(1000000, QChar(u'ж')));
    auto pasteInto = [](QLineEdit *field) {
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return field->text().size();
    };
    auto *task = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    QVERIFY(solveTask(task));
    QCOMPARE(pasteInto(task->findChild<QComboBox *>("Combo1")->lineEdit()), 100);
    run.jumpTo(9);
    for (const pack::NamingItem &item : testQuiz().finalTest.items)
        QCOMPARE(pasteInto(run.screen(9)->findChild<QLineEdit *>(qstr(item.field))), 100);
}

QTEST_MAIN(AbuseTest)
#include "tst_abuse.moc"
