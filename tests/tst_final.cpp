// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The final naming test and the results screen, and one whole run of the
// quiz from the first task to "Выход".

#include "screens/finaltest.h"
#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/picture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace quiz;
using namespace quiz::test;

namespace {


const pack::NamingItem &item(int n) { return testQuiz().finalTest.items[n - 1]; }

closing::FinalTestScreen *finalTest(Run &run)
{
    run.jumpTo(9);
    return qobject_cast<closing::FinalTestScreen *>(run.screen(9));
}

void enter(ui::Screen *s, int n, const QString &text)
{
    replaceText(s->findChild<QLineEdit *>(qstr(item(n).field)), text);
}

QString check(ui::Screen *s, int n) { return clickOn(s, qPrintable(QStringLiteral("ImageR%1").arg(n))); }

bool named(const ui::Screen *s, int n)
{
    return !isShown(s, qPrintable(QStringLiteral("ImageR%1").arg(n)))
        && isShown(s, qPrintable(QStringLiteral("ImageG%1").arg(n)));
}

} // namespace

class FinalTest : public QObject {
    Q_OBJECT

private slots:
    void checkStep_data();
    void checkStep();
    void wrongThenRightKeepsTheHint();
    void arrowComesWithTheSixthName_data();
    void arrowComesWithTheSixthName();
    void otherElementsDoNothing();
    void typingStartsInTextMen();
    void resultsScreen();
    void wholeQuiz();
};

void FinalTest::checkStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("%s right", qPrintable(item(n).field)) << n << qstr(item(n).answer) << true;
    QTest::newRow("capital letter") << 1 << qstr("Манометр") << false;
    QTest::newRow("blank before") << 1 << qstr(" манометр") << false;
    QTest::newRow("blank after") << 6 << qstr("барометр ") << false;
    QTest::newRow("empty") << 3 << QString() << false;
    QTest::newRow("another item's answer") << 1 << qstr("барометр") << false;
    QTest::newRow("ё for е") << 5 << qstr("термомётр") << false;
    QTest::newRow("task answer") << 2 << qstr("Динамометр") << false;
}

// A right name turns the item's light green and counts; a wrong one shows the
// answer in its hint and changes nothing else, however often it is clicked.
void FinalTest::checkStep()
{
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Run run;
    closing::FinalTestScreen *s = finalTest(run);
    const QString hint = qstr(item(n).hint);
    QVERIFY(!isShown(s, qPrintable(hint)));
    enter(s, n, typed);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (right && attempt > 0)
            break; // the red light has gone
        QCOMPARE(check(s, n), QStringLiteral("ImageR%1").arg(n));
        QCOMPARE(named(s, n), right);
        QCOMPARE(s->namesDone(), right ? 1 : 0);
        QCOMPARE(isShown(s, qPrintable(hint)), !right);
        if (!right)
            QCOMPARE(labelText(s, qPrintable(hint)), qstr(item(n).answer));
        QCOMPARE(s->findChild<QLineEdit *>(qstr(item(n).field))->text(), typed);
    }
    for (int other = 1; other <= 6; ++other)
        if (other != n)
            QVERIFY(!named(s, other));
    QVERIFY(!isShown(s, "ImageNext"));
    if (n == 3 && !right)
        grab(s, "final-Form9-hint.png");
}

// After a wrong try the right name turns the light green, the hint stays, and
// later edits of the field change nothing.
void FinalTest::wrongThenRightKeepsTheHint()
{
    Run run;
    closing::FinalTestScreen *s = finalTest(run);
    enter(s, 1, qstr("Манометр"));
    check(s, 1);
    enter(s, 1, qstr("манометр"));
    check(s, 1);
    QVERIFY(named(s, 1));
    QVERIFY(isShown(s, "LabelMan"));
    QCOMPARE(labelText(s, "LabelMan"), qstr("манометр"));
    enter(s, 1, qstr("что-то ещё"));
    QCOMPARE(check(s, 1), QStringLiteral("ImageG1")); // the green light lies there now
    QVERIFY(named(s, 1));
    QCOMPARE(s->namesDone(), 1);
}

void FinalTest::arrowComesWithTheSixthName_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("by number") << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("by tab order") << QList<int>{3, 4, 2, 1, 5, 6};
    QTest::newRow("backwards") << QList<int>{6, 5, 4, 3, 2, 1};
}

// Items are named in any order; the arrow shows with the sixth and leads on.
void FinalTest::arrowComesWithTheSixthName()
{
    QFETCH(QList<int>, order);
    Run run;
    closing::FinalTestScreen *s = finalTest(run);
    QSignalSpy named(s, &closing::FinalTestScreen::named);
    grab(s, "final-Form9-start.png");
    for (int i = 0; i < order.size(); ++i) {
        QVERIFY(!isShown(s, "ImageNext"));
        enter(s, order[i], qstr(item(order[i]).answer));
        check(s, order[i]);
        QCOMPARE(s->namesDone(), i + 1);
        QCOMPARE(named.count(), i + 1);
        QCOMPARE(named.last().front().toInt(), order[i]);
    }
    QVERIFY(isShown(s, "ImageNext"));
    grab(s, "final-Form9-solved.png");
    QCOMPARE(clickOn(s, "ImageNext"), QStringLiteral("ImageNext"));
    QCOMPARE(run.chain().current(), 10);
    QVERIFY(!s->isVisible());
}

// Photographs, hints, green lights, labels and the hidden arrow take clicks
// and do nothing with them.
void FinalTest::otherElementsDoNothing()
{
    Run run;
    closing::FinalTestScreen *s = finalTest(run);
    enter(s, 2, qstr("ошибка"));
    check(s, 2); // shows LabelDin
    enter(s, 4, qstr("секундомер"));
    check(s, 4); // shows ImageG4
    for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "LabelDin",
                             "ImageG4", "Label1", "Label2"})
        QCOMPARE(clickOn(s, name), qstr(name));
    QCOMPARE(clickAt(s, 13500, 8400), QString()); // where the arrow will be
    QCOMPARE(s->namesDone(), 1);
    QVERIFY(!isShown(s, "ImageNext"));
    QCOMPARE(run.chain().current(), 9);
}

// Typing right after the screen opens goes into TextMen; Tab follows the order.
void FinalTest::typingStartsInTextMen()
{
    Run run;
    closing::FinalTestScreen *s = finalTest(run);
    QWidget *first = s->focusWidget();
    QCOMPARE(nameOf(first), QStringLiteral("TextMen"));
    typeText(first, qstr("мензурка Ёё"));
    QCOMPARE(s->findChild<QLineEdit *>("TextMen")->text(), qstr("мензурка Ёё"));
    for (std::string_view next : {"TextSec", "TextDin", "TextMan", "TextTer", "TextBar", "TextMen"}) {
        pressKey(s, Qt::Key_Tab);
        QCOMPARE(nameOf(s->focusWidget()), qstr(next));
    }
    pressKey(s, Qt::Key_Backtab);
    QCOMPARE(nameOf(s->focusWidget()), QStringLiteral("TextBar"));
}

// The results screen: its title over two lines, the larger clock, the farewell
// in the active title colour, the still picture, and "Выход" with the focus.
void FinalTest::resultsScreen()
{
    Run run;
    run.tick(1, 100 * 60 + 5);
    run.jumpTo(10);
    ui::Screen *s = run.screen(10);
    QCOMPARE(labelText(s, "LabelMin"), QStringLiteral("100"));
    QCOMPARE(labelText(s, "LabelSec"), QStringLiteral("05"));
    auto *title = s->findChild<QLabel *>("Label1");
    QCOMPARE(title->text(), qstr("Тест-викторина успешно завершён!"));
    QVERIFY(title->heightForWidth(title->width()) > 2 * title->fontMetrics().height() - 4);
    QVERIFY(title->heightForWidth(title->width()) <= title->height());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xFF0000));
    auto *farewell = s->findChild<QLabel *>("Label2");
    QCOMPARE(farewell->text(), qstr("Удачи в дальнейшем изучении физики!!!"));
    QCOMPARE(farewell->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    QVERIFY(farewell->heightForWidth(farewell->width()) <= farewell->height());
    auto *picture = s->findChild<ui::Picture *>("Image1");
    QCOMPARE(picture->geometry(), QRect(296, 392, 177, 49));
    auto *exit = s->findChild<QPushButton *>("Command2");
    QCOMPARE(exit->text(), qstr("Выход"));
    QCOMPARE(exit->palette().color(QPalette::Button), QColor(0xFF80FF));
    QCOMPARE(s->focusWidget(), exit);
    QCOMPARE(clickOn(s, "Image1"), QStringLiteral("Image1"));
    QVERIFY(!run.finished());
    grab(s, "final-Form10.png");
}

// A whole run as a pupil makes it: eight tasks, six names, the time, "Выход".
void FinalTest::wholeQuiz()
{
    Run run;
    for (int n = 1; n <= 8; ++n) {
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        QVERIFY(s && solveTask(s));
        run.tick(1, 75);
        for (int m = 2; m <= n; ++m)
            run.tick(m, 1);
        QCOMPARE(clickOn(s, "ImageNext"), QStringLiteral("ImageNext"));
    }
    ui::Screen *test = run.current();
    QCOMPARE(test->objectName(), QStringLiteral("Form9"));
    for (int n = 1; n <= 6; ++n) {
        enter(test, n, qstr(item(n).answer));
        check(test, n);
    }
    run.tick(1, 127); // 12:07 in all
    clickOn(test, "ImageNext");
    ui::Screen *results = run.current();
    QCOMPARE(results->objectName(), QStringLiteral("Form10"));
    QCOMPARE(labelText(results, "LabelMin"), QStringLiteral("12"));
    QCOMPARE(labelText(results, "LabelSec"), QStringLiteral("07"));
    run.tick(1, 30);
    QCOMPARE(labelText(results, "LabelSec"), QStringLiteral("07"));
    QCOMPARE(clickOn(results, "Command2"), QStringLiteral("Command2"));
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
}

QTEST_MAIN(FinalTest)
#include "tst_final.moc"
