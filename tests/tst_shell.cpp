// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell: the chain of screens, the windows, ending the run, stacking,
// hit-testing and keyboard focus.

#include "quiztest.h"
#include "ui/picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace quiz;
using namespace quiz::test;

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void screensAreCreatedWhenReached();
    void windows_data();
    void windows();
    void loadRunsBetweenHideAndShow();
    void exitEndsTheRun();
    void closingAnyWindowEndsTheRun_data();
    void closingAnyWindowEndsTheRun();
    void clockFrameAndMark_data();
    void clockFrameAndMark();
    void hiddenElementsTakeNoClicks();
    void frontKindsCoverPictures();
    void focusStartsOnFirstVisibleInOrder_data();
    void focusStartsOnFirstVisibleInOrder();
    void keyboardPressesFocusedButton();
};

// A screen exists from the first time the chain reaches it, and stays.
void ShellTest::screensAreCreatedWhenReached()
{
    Run run;
    QVERIFY(run.screen(1) && run.screen(1)->isVisible());
    for (int n = 2; n <= 10; ++n)
        QVERIFY(!run.screen(n));
    for (int n = 2; n <= 10; ++n) {
        run.chain().step(n - 1);
        QVERIFY(run.screen(n) && run.screen(n)->isVisible());
        QVERIFY(!run.screen(n - 1)->isVisible());
        if (n < 10)
            QVERIFY(!run.screen(n + 1));
    }
    int visible = 0;
    for (int n = 1; n <= 10; ++n)
        visible += run.screen(n)->isVisible();
    QCOMPARE(visible, 1);
    QVERIFY(!run.finished());
}

void ShellTest::windows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("Form%d", n) << n << qstr("Задание № %1").arg(n) << QSize(754, 568);
    QTest::newRow("Form9") << 9 << qstr("Итоговое задание") << QSize(959, 660);
    QTest::newRow("Form10") << 10 << qstr("\u00a0") << QSize(754, 568);
}

// Each window: its name, caption, fixed client size, the shared icon in
// every size of the icon set, centred.
void ShellTest::windows()
{
    QFETCH(int, n);
    QFETCH(QSize, client);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    QCOMPARE(s->objectName(), QStringLiteral("Form%1").arg(n));
    QFETCH(QString, caption);
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->size(), client);
    QCOMPARE(s->minimumSize(), client);
    QCOMPARE(s->maximumSize(), client);
    QVERIFY(!(s->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(s->pos(), QPoint((1280 - client.width()) / 2, (1024 - client.height()) / 2));
    QVERIFY(!s->windowIcon().isNull());
    for (int px : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY(s->windowIcon().availableSizes().contains(QSize(px, px)));
    QCOMPARE(s->windowIcon().pixmap(32).toImage(), run.screen(1)->windowIcon().pixmap(32).toImage());
}

// Screen k+1 is loaded after screen k is hidden and before it is shown itself.
void ShellTest::loadRunsBetweenHideAndShow()
{
    Run run;
    QList<std::tuple<int, bool, bool>> seen;
    connect(&run.chain(), &app::ScreenChain::loaded, this, [&](int n) {
        seen.append({n, run.screen(n - 1)->isVisible(), run.screen(n)->isVisible()});
    });
    run.jumpTo(10);
    QCOMPARE(seen.size(), 9);
    for (const auto &[n, previousVisible, visible] : seen) {
        QVERIFY2(!previousVisible && !visible, qPrintable(QStringLiteral("Form%1").arg(n)));
        QVERIFY(run.screen(n)->isVisible() || n < 10);
    }
}

// "Выход" ends the run at once with status 0, all screens still loaded.
void ShellTest::exitEndsTheRun()
{
    Run run;
    run.jumpTo(10);
    QCOMPARE(clickOn(run.screen(10), "Command2"), QStringLiteral("Command2"));
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
    for (int n = 1; n <= 10; ++n) {
        QVERIFY(run.screen(n));
        QVERIFY(!run.screen(n)->isVisible());
        QVERIFY(!run.ticker(n)->isRunning());
    }
    run.tick(1); // nothing runs after the end
    QCOMPARE(labelText(run.screen(1), "LabelSec"), QStringLiteral("00"));
}

void ShellTest::closingAnyWindowEndsTheRun_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("Form%d", n) << n;
}

// The window frame's close button on any screen ends the whole program, as
// "Выход" does: status 0, every window hidden, every clock stopped.
void ShellTest::closingAnyWindowEndsTheRun()
{
    QFETCH(int, n);
    Run run;
    run.jumpTo(n);
    QVERIFY(run.screen(n)->windowHandle());
    run.screen(n)->windowHandle()->close();
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
    for (int m = 1; m <= n; ++m) {
        QVERIFY(!run.screen(m)->isVisible());
        QVERIFY(!run.ticker(m)->isRunning());
    }
}

void ShellTest::clockFrameAndMark_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("frameRect");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QPoint>("markAt");
    QTest::newRow("Form1") << 1 << QRect(544, 48, 185, 57) << "Label6" << QPoint(8, 544);
    QTest::newRow("Form3") << 3 << QRect(552, 48, 185, 57) << "Label6" << QPoint(8, 544);
    QTest::newRow("Form9") << 9 << QRect(736, 16, 185, 57) << "Label6" << QPoint(8, 640);
    QTest::newRow("Form10") << 10 << QRect(240, 160, 297, 73) << "Label3" << QPoint(16, 544);
}

// The clock frame reads box, "мин", box, "сек", in green; the mark sits bottom left.
void ShellTest::clockFrameAndMark()
{
    QFETCH(int, n);
    QFETCH(QString, mark);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    auto *frame = s->findChild<QGroupBox *>("Frame1");
    QFETCH(QRect, frameRect);
    QCOMPARE(frame->geometry(), frameRect);
    QCOMPARE(frame->title(), n == 10 ? qstr("Время теста") : qstr("Время"));
    QList<QLabel *> labels;
    for (const char *name : {"LabelMin", "LabeVremja2", "LabelSec", "LabelVremja1"}) {
        auto *l = frame->findChild<QLabel *>(name);
        QVERIFY2(l && l->parentWidget() == frame, name);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0x008000));
        labels << l;
    }
    for (int i = 1; i < labels.size(); ++i) {
        QVERIFY(labels[i]->x() > labels[i - 1]->geometry().right());
        QCOMPARE(labels[i]->y(), labels[0]->y());
    }
    QCOMPARE(labels[1]->text(), qstr("мин"));
    QCOMPARE(labels[3]->text(), qstr("сек"));
    QCOMPARE(labels[0]->frameShape(), QFrame::Panel);
    QCOMPARE(labels[1]->frameShape(), QFrame::NoFrame);
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(0x008000));

    auto *m = s->findChild<QLabel *>(mark);
    QCOMPARE(m->text(), qstr("Е.Л.Р."));
    QFETCH(QPoint, markAt);
    QCOMPARE(m->geometry(), QRect(markAt, QSize(33, 17)));
    QVERIFY(m->fontMetrics().horizontalAdvance(m->text()) <= m->width());
    grab(s, QStringLiteral("shell-Form%1.png").arg(n));
}

// A hidden element is neither drawn nor clicked, even where it lies over another.
void ShellTest::hiddenElementsTakeNoClicks()
{
    Run run;
    ui::Screen *s = run.screen(1);
    // The hidden check light and names list lie over the loose picture Image2.
    QVERIFY(!isShown(s, "ImageRed2"));
    QCOMPARE(nameOf(elementAt(s, 7400, 4200)), QStringLiteral("Image2"));
    QCOMPARE(nameOf(elementAt(s, 6700, 4200)), QStringLiteral("Image2"));
    // The hidden arrow is not there at all.
    QCOMPARE(elementAt(s, 10800, 8000), nullptr);
    QCOMPARE(clickAt(s, 10800, 8000), QString());
    QCOMPARE(run.chain().current(), 1);
}

// Buttons and the clock frame lie in front of pictures whatever the order.
void ShellTest::frontKindsCoverPictures()
{
    Run run;
    ui::Screen *s = run.screen(1);
    QCOMPARE(nameOf(elementAt(s, 800, 5700)), QStringLiteral("Command2")); // over Image1
    run.jumpTo(4);
    s = run.screen(4);
    // Frame1 covers the top strip of Image2 on Form4.
    QCOMPARE(nameOf(elementAt(s, 9000, 1500)), QStringLiteral("Frame1"));
    QCOMPARE(nameOf(elementAt(s, 10860, 1300)), QStringLiteral("Frame1"));
    QCOMPARE(nameOf(elementAt(s, 9000, 1700)), QStringLiteral("Image2"));
}

void ShellTest::focusStartsOnFirstVisibleInOrder_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("first");
    QTest::newRow("Form1") << 1 << "Command2";
    QTest::newRow("Form3") << 3 << "Command4";
    QTest::newRow("Form9") << 9 << "TextMen";
    QTest::newRow("Form10") << 10 << "Command2";
}

// On show the focus goes to the first visible element of the tab order.
void ShellTest::focusStartsOnFirstVisibleInOrder()
{
    QFETCH(int, n);
    Run run;
    run.jumpTo(n);
    QFETCH(QString, first);
    QCOMPARE(nameOf(run.screen(n)->focusWidget()), first);
}

// Space and Enter press a focused push button as a click does.
void ShellTest::keyboardPressesFocusedButton()
{
    Run run;
    run.jumpTo(10);
    auto *exit = run.screen(10)->findChild<QPushButton *>("Command2");
    int clicks = 0;
    connect(exit, &QPushButton::clicked, this, [&] { ++clicks; });
    // Disconnect the end of the run to count both keys on one button.
    disconnect(run.screen(10), &ui::Screen::exitRequested, nullptr, nullptr);
    QTest::keyClick(exit, Qt::Key_Space);
    QTest::keyClick(exit, Qt::Key_Return);
    QTest::keyClick(exit, Qt::Key_Enter);
    QCOMPARE(clicks, 3);
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
