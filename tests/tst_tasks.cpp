// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight task screens: assembling the photograph by button and loose
// picture, naming the instrument, and stepping on, clicked as a pupil clicks.

#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/picture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

using namespace quiz;
using namespace quiz::test;

namespace {

tasks::TaskScreen *taskAt(Run &run, int n)
{
    run.jumpTo(n);
    return qobject_cast<tasks::TaskScreen *>(run.screen(n));
}

QString fragmentName(const char *stem, int k) { return QStringLiteral("%1%2").arg(stem).arg(k); }

// Selects fragment k with its button, then clicks its loose picture.
void placeFragment(ui::Screen *s, int k)
{
    QCOMPARE(clickOn(s, qPrintable(fragmentName("Command", k))), fragmentName("Command", k));
    QCOMPARE(clickOn(s, qPrintable(fragmentName("Image", k))), fragmentName("Image", k));
}

void assemble(tasks::TaskScreen *s)
{
    for (const pack::Fragment &f : s->task().fragments)
        placeFragment(s, f.number);
}

// Replaces the list's text by typing, as a pupil would.
void typeName(ui::Screen *s, const QString &name)
{
    replaceText(s->findChild<QComboBox *>("Combo1")->lineEdit(), name);
}

void chooseName(ui::Screen *s, const QString &name)
{
    auto *combo = s->findChild<QComboBox *>("Combo1");
    const int index = combo->findText(name, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

bool solved(const ui::Screen *s) { return isShown(s, "ImageGreen2") && isShown(s, "ImageNext"); }


} // namespace

class TasksTest : public QObject {
    Q_OBJECT

private slots:
    void solveEachScreen_data();
    void solveEachScreen();
    void wrongPicturesOnlyClearTheSelection_data();
    void wrongPicturesOnlyClearTheSelection();
    void selectionRules();
    void nameMustMatchExactly_data();
    void nameMustMatchExactly();
    void sharedListsHaveTheirOwnAnswers_data();
    void sharedListsHaveTheirOwnAnswers();
    void typingNeverAddsToTheList();
    void nothingChangesAfterTheName();
    void keyboardFocus_data();
    void keyboardFocus();
    void focusLeavesAPlacedButton();
    void coveredStripsTakeNoClicks_data();
    void coveredStripsTakeNoClicks();
    void form8Overlaps();
    void form3PictureCutByTheEdge();
    void onlyALeftClickPlacesAPiece();
    void form1InstructionPicturesAreNotLights();
};

void TasksTest::solveEachScreen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("reverse");
    for (int n = 1; n <= 8; ++n) {
        QTest::addRow("Form%d ascending", n) << n << false;
        QTest::addRow("Form%d descending", n) << n << true;
    }
}

// Button k then picture k, for every fragment in any order; the last placement
// completes the assembly in the same click; the answer shows the arrow.
void TasksTest::solveEachScreen()
{
    QFETCH(int, n);
    QFETCH(bool, reverse);
    Run run;
    tasks::TaskScreen *s = taskAt(run, n);
    if (!reverse)
        grab(s, QStringLiteral("task-Form%1-start.png").arg(n));
    QSignalSpy assembled(s, &tasks::TaskScreen::assembled);
    QSignalSpy named(s, &tasks::TaskScreen::named);
    std::vector<int> order;
    for (const pack::Fragment &f : s->task().fragments)
        order.push_back(f.number);
    if (reverse)
        std::ranges::reverse(order);

    for (size_t i = 0; i < order.size(); ++i) {
        QVERIFY(!isShown(s, "Combo1") && !isShown(s, "ImageRed2") && isShown(s, "ImageRed1"));
        placeFragment(s, order[i]);
        QVERIFY(!isShown(s, qPrintable(fragmentName("Image", order[i]))));
        QVERIFY(!isShown(s, qPrintable(fragmentName("Command", order[i]))));
        QCOMPARE(s->assembly().placed(), int(i + 1));
        QCOMPARE(assembled.count(), i + 1 == order.size() ? 1 : 0);
    }
    QVERIFY(!isShown(s, "ImageRed1") && isShown(s, "ImageGreen1"));
    QVERIFY(isShown(s, "Combo1") && isShown(s, "ImageRed2"));
    QVERIFY(!isShown(s, "ImageGreen2") && !isShown(s, "ImageNext"));

    // The photograph is whole: nothing covers it any more.
    auto *photo = s->findChild<ui::Picture *>("Image1");
    const QImage shown = s->grab(photo->geometry().adjusted(2, 2, -2, -2)).toImage();
    const QImage picture = photo->grab().toImage().copy(photo->rect().adjusted(2, 2, -2, -2));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    chooseName(s, s->task().answer);
    QCOMPARE(s->findChild<QComboBox *>("Combo1")->currentText(), s->task().answer);
    QCOMPARE(clickOn(s, "ImageRed2"), QStringLiteral("ImageRed2"));
    QVERIFY(solved(s) && !isShown(s, "ImageRed2"));
    QCOMPARE(named.count(), 1);
    if (!reverse)
        grab(s, QStringLiteral("task-Form%1-solved.png").arg(n));

    QCOMPARE(clickOn(s, "ImageNext"), QStringLiteral("ImageNext"));
    QCOMPARE(run.chain().current(), n + 1);
    QVERIFY(!s->isVisible() && run.screen(n + 1)->isVisible());
}

void TasksTest::wrongPicturesOnlyClearTheSelection_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("Form%d", n) << n;
}

// A picture click that is not the selected fragment's clears every flag,
// changes nothing visible, and the next picture click is wrong too.
void TasksTest::wrongPicturesOnlyClearTheSelection()
{
    QFETCH(int, n);
    Run run;
    tasks::TaskScreen *s = taskAt(run, n);
    const auto fragments = s->task().fragments;
    const int first = fragments.front().number, last = fragments.back().number;

    QCOMPARE(clickOn(s, qPrintable(fragmentName("Image", first))), fragmentName("Image", first));
    QCOMPARE(s->assembly().placed(), 0); // nothing selected yet

    clickOn(s, qPrintable(fragmentName("Command", last)));
    QVERIFY(s->assembly().isSelected(last));
    clickOn(s, qPrintable(fragmentName("Image", first)));
    for (const pack::Fragment &f : fragments)
        QVERIFY(!s->assembly().isSelected(f.number));
    clickOn(s, qPrintable(fragmentName("Image", last))); // the pupil must select again
    QCOMPARE(s->assembly().placed(), 0);
    for (const pack::Fragment &f : fragments) {
        QVERIFY(isShown(s, qPrintable(fragmentName("Image", f.number))));
        QVERIFY(isShown(s, qPrintable(fragmentName("Command", f.number))));
    }
    QVERIFY(!isShown(s, "Combo1") && !isShown(s, "ImageRed2"));
}

// The selection moves with the last button; a placed fragment stays selected
// until the next picture click, which then is wrong.
void TasksTest::selectionRules()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 6); // five fragments
    clickOn(s, "Command2");
    clickOn(s, "Command3");
    QVERIFY(!s->assembly().isSelected(2) && s->assembly().isSelected(3));
    clickOn(s, "Image2");
    QCOMPARE(s->assembly().placed(), 0);
    for (int k = 2; k <= 6; ++k)
        QVERIFY(!s->assembly().isSelected(k));

    clickOn(s, "Command4");
    clickOn(s, "Command4");
    QVERIFY(s->assembly().isSelected(4));

    clickOn(s, "Image4");
    QCOMPARE(s->assembly().placed(), 1);
    QVERIFY(s->assembly().isSelected(4));
    clickOn(s, "Image5");
    QCOMPARE(s->assembly().placed(), 1);
    QVERIFY(!s->assembly().isSelected(4));
    QVERIFY(isShown(s, "Image5") && isShown(s, "Command5"));
}

void TasksTest::nameMustMatchExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("typed by hand") << qstr("Линейка") << true;
    QTest::newRow("initial text") << qstr("Название прибора?") << false;
    QTest::newRow("lower case") << qstr("линейка") << false;
    QTest::newRow("blank before") << qstr(" Линейка") << false;
    QTest::newRow("blank after") << qstr("Линейка ") << false;
    QTest::newRow("another item") << qstr("Мензурка") << false;
    QTest::newRow("empty") << QString() << false;
}

// The check passes on the exact answer only, and a refusal changes nothing.
void TasksTest::nameMustMatchExactly()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Run run;
    tasks::TaskScreen *s = taskAt(run, 1);
    assemble(s);
    if (typed != qstr("Название прибора?"))
        typeName(s, typed);
    QCOMPARE(s->findChild<QComboBox *>("Combo1")->currentText(), typed);
    clickOn(s, "ImageRed2");
    QCOMPARE(solved(s), accepted);
    QCOMPARE(isShown(s, "ImageRed2"), !accepted);
    QCOMPARE(s->findChild<QComboBox *>("Combo1")->currentText(), typed);
    if (!accepted) { // a wrong try can be corrected
        chooseName(s, qstr("Линейка"));
        clickOn(s, "ImageRed2");
        QVERIFY(solved(s));
    }
}

void TasksTest::sharedListsHaveTheirOwnAnswers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Мензурка on Form2") << 2 << qstr("Мензурка") << true;
    QTest::newRow("Барометр on Form2") << 2 << qstr("Барометр") << false;
    QTest::newRow("Барометр on Form3") << 3 << qstr("Барометр") << true;
    QTest::newRow("Мензурка on Form3") << 3 << qstr("Мензурка") << false;
    QTest::newRow("Манометр on Form6") << 6 << qstr("Манометр") << true;
    QTest::newRow("Термометр on Form6") << 6 << qstr("Термометр") << false;
    QTest::newRow("Термометр on Form7") << 7 << qstr("Термометр") << true;
    QTest::newRow("Манометр on Form7") << 7 << qstr("Манометр") << false;
}

// Screens that offer the same list each accept only their own instrument.
void TasksTest::sharedListsHaveTheirOwnAnswers()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    Run run;
    tasks::TaskScreen *s = taskAt(run, n);
    assemble(s);
    chooseName(s, name);
    clickOn(s, "ImageRed2");
    QFETCH(bool, accepted);
    QCOMPARE(solved(s), accepted);
}

// Typed names and Return never change the list; nothing completes a name or
// changes its case, even in the active window, where a completer would act.
void TasksTest::typingNeverAddsToTheList()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 1);
    assemble(s);
    QApplication::setActiveWindow(s);
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(clickOn(s, "Combo1"), QStringLiteral("Combo1"));
    auto *combo = s->findChild<QComboBox *>("Combo1");
    QVERIFY(combo->lineEdit()->hasFocus());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, qstr("Весы Манометр Барометр Линейка Динамометр Мензурка").split(' '));
    typeName(s, qstr("лин"));
    QCOMPARE(combo->currentText(), qstr("лин"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), qstr("лин"));
    typeName(s, qstr("Кронциркуль"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->count(), items.size());
    QCOMPARE(combo->currentText(), qstr("Кронциркуль"));
}

// Once named, the list no longer matters: the green light and arrow stay.
void TasksTest::nothingChangesAfterTheName()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 1);
    assemble(s);
    chooseName(s, qstr("Линейка"));
    clickOn(s, "ImageRed2");
    QVERIFY(solved(s));
    typeName(s, qstr("Весы"));
    QCOMPARE(clickAt(s, 7400, 4200), QStringLiteral("ImageGreen2")); // the light does nothing
    QVERIFY(solved(s) && isShown(s, "Combo1"));
}

void TasksTest::keyboardFocus_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("order"); // visible elements, from the first focus on
    QTest::newRow("Form1") << 1 << QStringList{"Command2", "Command3"};
    QTest::newRow("Form2") << 2 << QStringList{"Command2", "Command3", "Command4"};
    QTest::newRow("Form3") << 3 << QStringList{"Command4", "Command3", "Command2", "Command5"};
    QTest::newRow("Form4") << 4 << QStringList{"Command2", "Command3", "Command4", "Command5"};
    QTest::newRow("Form5") << 5 << QStringList{"Command4", "Command3", "Command2"};
    QTest::newRow("Form6") << 6 << QStringList{"Command4", "Command3", "Command2", "Command5", "Command6"};
    QTest::newRow("Form7") << 7 << QStringList{"Command4", "Command3", "Command2"};
    QTest::newRow("Form8") << 8 << QStringList{"Command4", "Command3", "Command2", "Command5"};
}

// The focus starts on the first visible element of the tab order, Tab and
// Shift+Tab follow the order, and Space selects the focused fragment.
void TasksTest::keyboardFocus()
{
    QFETCH(int, n);
    QFETCH(QStringList, order);
    Run run;
    tasks::TaskScreen *s = taskAt(run, n);
    QCOMPARE(nameOf(s->focusWidget()), order.front());
    for (int i = 1; i <= order.size(); ++i) {
        pressKey(s, Qt::Key_Tab);
        QCOMPARE(nameOf(s->focusWidget()), order[i % order.size()]);
    }
    pressKey(s, Qt::Key_Backtab);
    QCOMPARE(nameOf(s->focusWidget()), order.back());
    pressKey(s, Qt::Key_Space);
    QVERIFY(s->assembly().isSelected(order.back().mid(7).toInt()));
}

// A placed fragment's button takes the focus with it to the next button
// shown; after the last, the focus is on nothing hidden.
void TasksTest::focusLeavesAPlacedButton()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 6);
    QCOMPARE(nameOf(s->focusWidget()), QStringLiteral("Command4"));
    pressKey(s, Qt::Key_Space);
    clickOn(s, "Image4");
    QCOMPARE(nameOf(s->focusWidget()), QStringLiteral("Command3"));
    for (int k : {3, 2, 5, 6})
        placeFragment(s, k);
    QVERIFY(!s->focusWidget() || s->focusWidget()->isVisible());
}

void TasksTest::coveredStripsTakeNoClicks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k"); // the fragment selected, whose picture lies underneath
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("front");
    QTest::newRow("Form4 Image2 under Frame1") << 4 << 2 << QPoint(9000, 1500) << "Frame1";
    QTest::newRow("Form8 Image4 under Frame1") << 8 << 4 << QPoint(9000, 1500) << "Frame1";
    QTest::newRow("Form8 Image4 under ImageRed1") << 8 << 4 << QPoint(6900, 1400) << "ImageRed1";
    QTest::newRow("Form8 Image5 under Command2") << 8 << 5 << QPoint(6060, 6000) << "Command2";
}

// Where a frame, a light or a button lies over a loose picture, the click
// goes to the front element and the picture is not placed.
void TasksTest::coveredStripsTakeNoClicks()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QPoint, at);
    Run run;
    tasks::TaskScreen *s = taskAt(run, n);
    clickOn(s, qPrintable(fragmentName("Command", k)));
    QFETCH(QString, front);
    QCOMPARE(clickAt(s, at.x(), at.y()), front);
    QCOMPARE(s->assembly().placed(), 0);
    QVERIFY(isShown(s, qPrintable(fragmentName("Image", k))));
}

// On Form8, Image5 lies over a corner of Image2 until it is placed.
void TasksTest::form8Overlaps()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 8);
    clickOn(s, "Command2");
    QCOMPARE(clickAt(s, 8900, 6000), QStringLiteral("Image5"));
    QCOMPARE(s->assembly().placed(), 0);
    QVERIFY(!s->assembly().isSelected(2));

    placeFragment(s, 5);
    clickOn(s, "Command2");
    QCOMPARE(clickAt(s, 8900, 6000), QStringLiteral("Image2"));
    QCOMPARE(s->assembly().placed(), 2);
    // With the button gone, its strip of the place of Image5 shows the photograph.
    QCOMPARE(nameOf(elementAt(s, 6060, 6000)), QStringLiteral("Image1"));
}

// Form3's Image3 reaches past the window's edge; its visible part takes clicks.
void TasksTest::form3PictureCutByTheEdge()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 3);
    auto *loose = s->findChild<ui::Picture *>("Image3");
    QCOMPARE(loose->geometry().right() - s->rect().right(), 6);
    clickOn(s, "Command3");
    QCOMPARE(clickAt(s, 11280, 2000), QStringLiteral("Image3"));
    QCOMPARE(s->assembly().placed(), 1);
}

// A click is a left press and release on the picture: a press that slides
// off before it is released, or a right click, places nothing.
void TasksTest::onlyALeftClickPlacesAPiece()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 1);
    clickOn(s, "Command2");
    const QRect r = s->findChild<QWidget *>("Image2")->geometry();
    QWidget *loose = s->childAt(r.center());
    QCOMPARE(nameOf(loose), QStringLiteral("Image2"));
    const QPoint at = loose->mapFrom(s, r.center());
    QTest::mousePress(loose, Qt::LeftButton, {}, at);
    QTest::mouseRelease(loose, Qt::LeftButton, {}, loose->mapFrom(s, r.topLeft() - QPoint(1, 1)));
    QTest::mouseClick(loose, Qt::RightButton, {}, at);
    QCOMPARE(s->assembly().placed(), 0);
    QVERIFY(s->assembly().isSelected(2));
    QCOMPARE(clickOn(s, "Image2"), QStringLiteral("Image2"));
    QCOMPARE(s->assembly().placed(), 1);
}

// The small light and arrow in Form1's instructions are pictures only.
void TasksTest::form1InstructionPicturesAreNotLights()
{
    Run run;
    tasks::TaskScreen *s = taskAt(run, 1);
    assemble(s);
    chooseName(s, qstr("Линейка"));
    QCOMPARE(clickOn(s, "Image4"), QStringLiteral("Image4"));
    QCOMPARE(clickOn(s, "Image5"), QStringLiteral("Image5"));
    QVERIFY(!solved(s) && isShown(s, "ImageRed2"));
    QCOMPARE(run.chain().current(), 1);
}

QTEST_MAIN(TasksTest)
#include "tst_tasks.moc"
