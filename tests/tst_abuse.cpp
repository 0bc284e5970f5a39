// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long runs and hostile input: a million clock ticks, minutes at their
// limit, pasted books, a pack of ninety thousand keys.

#include "app/refusedpack.h"
#include "run/runclock.h"
#include "screens/finaltest.h"
#include "teacher/makerwindow.h"
#include "packfixture.h"
#include "quiztest.h"
#include "screens/taskscreen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <limits>

using namespace quiz;
using namespace quiz::test;

class AbuseTest : public QObject {
    Q_OBJECT

private slots:
    void millionTicks();
    void minutesCrossTheirLimit();
    void pastedBooksAreCut();
    void problemsAreListedUpToTheirCap_data();
    void problemsAreListedUpToTheirCap();
    void errorsAreListedBeforeWarnings();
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

void AbuseTest::problemsAreListedUpToTheirCap_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("last");
    QTest::newRow("as many as listed") << pack::kListedProblems << QString();
    QTest::newRow("one more") << pack::kListedProblems + 1 << QStringLiteral("…and 1 more problem");
    QTest::newRow("90,000 keys") << 90000 << QStringLiteral("…and 89990 more problems");
}

// A quiz.json of unknown keys, one problem each, opened in the maker and
// shown in the window of a refused pack: the first problems are listed and
// the rest counted, and both windows come at once.
void AbuseTest::problemsAreListedUpToTheirCap()
{
    QFETCH(int, keys);
    QFETCH(QString, last);
    QTemporaryDir dir;
    // Short keys: 90,000 of them stay within the size a quiz.json may have.
    QByteArray json = "{\"format\": 2";
    for (int i = 0; i < keys; ++i)
        json += ",\"k" + QByteArray::number(i) + "\":0";
    test::writeFile(dir.path(), QStringLiteral("quiz.json"), json + "}\n");

    maker::MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // As the teacher is told: a line a problem.
    QString told;
    QTimer::singleShot(0, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    QVERIFY(!window.openOrSay(dir.path()));
    const QStringList lines = told.split(u'\n');
    QCOMPARE(lines.size(), std::min(keys, pack::kListedProblems) + int(!last.isEmpty()));
    // The maker says where in words, never by the JSON path.
    QVERIFY2(lines.front().startsWith(QLatin1String("key \"k0\": error:")), qPrintable(lines.front()));
    QCOMPARE(lines.back().contains(QLatin1String("more")), !last.isEmpty());
    if (!last.isEmpty())
        QCOMPARE(lines.back(), last);

    // The quiz's own window of a refused pack lists alike.
    const std::vector<pack::Problem> problems(std::size_t(keys),
                                              {QStringLiteral("quiz.json"), {}, QStringLiteral("x")});
    app::RefusedPackWindow shown(dir.path(), problems);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QStringList listed =
        shown.findChild<QPlainTextEdit *>(QStringLiteral("Problems"))->toPlainText().split(u'\n');
    QCOMPARE(listed.size(), lines.size());
    QCOMPARE(listed.back(), last.isEmpty() ? QStringLiteral("quiz.json: error: x") : last);
}

// A pack of many warnings and one error lists the error among the first:
// it is what the teacher must mend, and would be lost among the counted.
void AbuseTest::errorsAreListedBeforeWarnings()
{
    std::vector<pack::Problem> problems(std::size_t(pack::kListedProblems) * 3,
                                        {QStringLiteral("quiz.json"), {}, QStringLiteral("unknown"), true});
    problems.push_back({QStringLiteral("quiz.json"), pack::Place().at("format"), QStringLiteral("wrong")});
    const QStringList lines = pack::listedProblems(problems);
    QCOMPARE(lines.size(), pack::kListedProblems + 1);
    QCOMPARE(lines.front(), QStringLiteral("quiz.json: format: error: wrong"));
    QCOMPARE(lines.at(1), QStringLiteral("quiz.json: warning: unknown"));
    QCOMPARE(lines.back(), QStringLiteral("…and %1 more problems").arg(pack::kListedProblems * 2 + 1));
}

QTEST_MAIN(AbuseTest)
#include "tst_abuse.moc"
