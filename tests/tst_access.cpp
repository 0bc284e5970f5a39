// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: a Russian name and a fitting role for every
// element, pictures that can be pressed, one phrase for the clock, and
// nothing announced by screens nobody sees.

#include "screens/finaltest.h"
#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/clockframe.h"
#include "ui/picture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace quiz;
using namespace quiz::test;

namespace {

QAccessibleInterface *accessible(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// Presses an element through its accessibility interface, as a screen reader does.
void press(ui::Screen *s, const char *name)
{
    QAccessibleInterface *a = accessible(s->findChild<QWidget *>(qstr(name)));
    QVERIFY2(a && a->actionInterface(), name);
    QVERIFY2(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), name);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The role an element of this kind must have.
QAccessible::Role expectedRole(const QWidget *w)
{
    if (auto *p = qobject_cast<const ui::Picture *>(w))
        return p->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    if (qobject_cast<const QPushButton *>(w))
        return QAccessible::Button;
    if (qobject_cast<const QComboBox *>(w))
        return QAccessible::ComboBox;
    if (qobject_cast<const QLineEdit *>(w))
        return QAccessible::EditableText;
    return QAccessible::StaticText;
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void everyElementIsNamed_data();
    void everyElementIsNamed();
    void namesThatHelp_data();
    void namesThatHelp();
    void wholeQuizByPressActions();
    void onlyPicturesThatReactAreButtons();
    void hiddenPicturesCannotBePressed();
    void clockIsOnePhrase();
    void onlyTheVisibleScreenAnnounces();
    void hintDescribesItsField();
};

void AccessTest::everyElementIsNamed_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("solved");
    for (int n = 1; n <= 10; ++n) {
        QTest::addRow("Form%d at start", n) << n << false;
        if (n < 10)
            QTest::addRow("Form%d solved", n) << n << true;
    }
}

// Every element a pupil can see has a Russian name and the role of its kind;
// the window has a name too, and the maker's mark is read last.
void AccessTest::everyElementIsNamed()
{
    QFETCH(int, n);
    QFETCH(bool, solved);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    if (solved && n <= 8)
        QVERIFY(solveTask(qobject_cast<tasks::TaskScreen *>(s)));
    if (solved && n == 9) {
        for (const pack::NamingItem &item : testQuiz().finalTest.items) {
            replaceText(s->findChild<QLineEdit *>(qstr(item.field)), qstr(item.answer));
            clickOn(s, qPrintable(QStringLiteral("ImageR%1").arg(&item - testQuiz().finalTest.items.data() + 1)));
        }
        QVERIFY(isShown(s, "ImageNext"));
    }
    static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    QAccessibleInterface *window = accessible(s);
    QVERIFY(window->text(QAccessible::Name).contains(russian));
    QString last;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->state().invisible)
            continue;
        auto *w = qobject_cast<QWidget *>(child->object());
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(name.contains(russian), qPrintable(w->objectName() + " is called \"" + name + '"'));
        QCOMPARE(child->role(), expectedRole(w));
        if (auto *combo = qobject_cast<QComboBox *>(w))
            QVERIFY(accessible(combo->lineEdit())->text(QAccessible::Name).contains(russian));
        last = w->objectName();
    }
    QCOMPARE(last, n == 10 ? QStringLiteral("Label3") : QStringLiteral("Label6"));
}

void AccessTest::namesThatHelp_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("element"); // empty: the window
    QTest::addColumn<QString>("name");
    QTest::newRow("photograph") << 1 << false << "Image1" << qstr("Фотография прибора");
    QTest::newRow("loose piece") << 1 << false << "Image2" << qstr("Кусочек фотографии 2");
    QTest::newRow("fragment button") << 1 << false << "Command3" << qstr("Фрагмент 3");
    QTest::newRow("assembly light, red") << 1 << false << "ImageRed1" << qstr("Сборка не закончена");
    QTest::newRow("instruction light") << 1 << false << "Image4" << qstr("Красный значок");
    QTest::newRow("assembly light, green") << 1 << true << "ImageGreen1" << qstr("Сборка закончена");
    QTest::newRow("names list") << 1 << true << "Combo1" << qstr("Название прибора");
    QTest::newRow("check light, green") << 1 << true << "ImageGreen2" << qstr("Название верно");
    QTest::newRow("arrow") << 1 << true << "ImageNext" << qstr("Следующее задание");
    QTest::newRow("first field in reading order") << 9 << false << "TextMan" << qstr("Название прибора 1");
    QTest::newRow("field of item 3") << 9 << false << "TextMen" << qstr("Название прибора 3");
    QTest::newRow("check light of item 6") << 9 << false << "ImageR6" << qstr("Проверить название 6");
    QTest::newRow("results window") << 10 << false << "" << qstr("Результаты теста");
}

// Names say what an element is for, never which instrument it shows.
void AccessTest::namesThatHelp()
{
    QFETCH(int, n);
    QFETCH(bool, solved);
    QFETCH(QString, element);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    if (solved)
        QVERIFY(solveTask(qobject_cast<tasks::TaskScreen *>(s)));
    QObject *o = element.isEmpty() ? static_cast<QObject *>(s) : s->findChild<QWidget *>(element);
    QFETCH(QString, name);
    QCOMPARE(accessible(o)->text(QAccessible::Name), name);
    if (element == QLatin1String("Combo1"))
        QCOMPARE(accessible(o)->text(QAccessible::Value), qstr("Линейка"));
}

// A pupil who cannot see the screen can take the quiz by pressing what the
// screen reader names: fragment buttons, loose pieces, lights and arrows.
void AccessTest::wholeQuizByPressActions()
{
    Run run;
    for (int n = 1; n <= 8; ++n) {
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        for (const pack::Fragment &f : s->task().fragments) {
            const QString button = QStringLiteral("Command%1").arg(f.number);
            QVERIFY(accessible(s->findChild<QWidget *>(button))->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            clickOn(s, qPrintable(button)); // Qt's own buttons press a moment after the action
            press(s, qPrintable(QStringLiteral("Image%1").arg(f.number)));
        }
        QCOMPARE(s->assembly().placed(), int(s->task().fragments.size()));
        s->findChild<QComboBox *>("Combo1")->setEditText(s->task().answer);
        press(s, "ImageRed2");
        press(s, "ImageNext");
        QCOMPARE(run.chain().current(), n + 1);
    }
    ui::Screen *test = run.current();
    for (qsizetype i = 0; i < testQuiz().finalTest.items.size(); ++i) {
        const pack::NamingItem &item = testQuiz().finalTest.items[i];
        test->findChild<QLineEdit *>(qstr(item.field))->setText(qstr(item.answer));
        press(test, qPrintable(QStringLiteral("ImageR%1").arg(i + 1)));
    }
    press(test, "ImageNext");
    QCOMPARE(run.chain().current(), 10);
}

// Loose pieces, red check lights and arrows are buttons; photographs,
// assembly lights, green lights and drawings are graphics.
void AccessTest::onlyPicturesThatReactAreButtons()
{
    const auto buttons = [](const ui::Screen *s) {
        QStringList names;
        for (ui::Picture *p : s->findChildren<ui::Picture *>())
            if (accessible(p)->role() == QAccessible::Button)
                names << p->objectName();
        names.sort();
        return names;
    };
    Run run;
    run.jumpTo(10);
    for (int n = 1; n <= 8; ++n) {
        QStringList expected{QStringLiteral("ImageNext"), QStringLiteral("ImageRed2")};
        for (const pack::Fragment &f : qobject_cast<tasks::TaskScreen *>(run.screen(n))->task().fragments)
            expected << QStringLiteral("Image%1").arg(f.number);
        expected.sort();
        QCOMPARE(buttons(run.screen(n)), expected);
    }
    QStringList lights{QStringLiteral("ImageNext")};
    for (qsizetype i = 1; i <= testQuiz().finalTest.items.size(); ++i)
        lights << QStringLiteral("ImageR%1").arg(i);
    QCOMPARE(buttons(run.screen(9)), lights);
    QCOMPARE(buttons(run.screen(10)), QStringList());
}

// A screen reader may still hold a picture that has been hidden since;
// pressing it does nothing, as no click can reach it.
void AccessTest::hiddenPicturesCannotBePressed()
{
    Run run;
    ui::Screen *s = run.current();
    press(s, "ImageNext");
    press(s, "ImageRed2");
    QCOMPARE(run.chain().current(), 1);
    QVERIFY(!isShown(s, "ImageGreen2"));
}

// The clock is one element, read as one phrase with the time it shows.
void AccessTest::clockIsOnePhrase()
{
    Run run;
    run.tick(1, 187);
    QAccessibleInterface *clock = accessible(run.screen(1)->clock());
    QCOMPARE(clock->text(QAccessible::Name), qstr("Время: 3 мин 7 с"));
    QCOMPARE(clock->childCount(), 0);
    run.jumpTo(10);
    QCOMPARE(accessible(run.screen(10)->clock())->text(QAccessible::Name), qstr("Время теста: 3 мин 7 с"));
}

// What a screen reader could hear of a screen: every element's name and every label's text.
QStringList heard(ui::Screen *s)
{
    QStringList all;
    for (QWidget *w : s->findChildren<QWidget *>()) {
        all << accessible(w)->text(QAccessible::Name);
        if (auto *label = qobject_cast<QLabel *>(w))
            all << label->text();
    }
    return all;
}

// A tick of a hidden screen's clock changes nothing a screen reader could
// hear (labels announce every change of their text); the visible screen's
// clock reads the new time.
void AccessTest::onlyTheVisibleScreenAnnounces()
{
    Run run;
    run.jumpTo(9);
    QList<QStringList> before;
    for (int n = 1; n <= 8; ++n)
        before << heard(run.screen(n));
    for (int n = 1; n <= 8; ++n)
        run.tick(n, 60);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(heard(run.screen(n)), before[n - 1]);
    run.tick(9);
    QCOMPARE(accessible(run.screen(9)->clock())->text(QAccessible::Name), qstr("Время: 1 мин 0 с"));
}

// After a wrong try the field's description is the answer its hint shows.
void AccessTest::hintDescribesItsField()
{
    Run run;
    run.jumpTo(9);
    ui::Screen *s = run.screen(9);
    auto *field = s->findChild<QLineEdit *>("TextMan");
    QCOMPARE(accessible(field)->text(QAccessible::Name), qstr("Название прибора 1"));
    QCOMPARE(accessible(field)->text(QAccessible::Description), QString());
    replaceText(field, qstr("Манометр"));
    clickOn(s, "ImageR1");
    QCOMPARE(accessible(field)->text(QAccessible::Description), qstr("манометр"));
}

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
