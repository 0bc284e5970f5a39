// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard mode a teacher can start: the whole quiz with keys alone, the
// selected fragment shown, and the same rules as with the mouse.

#include "final/finaltest.h"
#include "quiztest.h"
#include "tasks/taskscreen.h"
#include "ui/picture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

using namespace quiz;
using namespace quiz::test;

namespace {

// Counts every mouse event the application sees.
class MouseWatch : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

QString focused(const ui::Screen *s) { return nameOf(s->focusWidget()); }

// Presses Tab until the named element has the focus; false after a whole round.
bool tabTo(ui::Screen *s, const QString &name)
{
    for (int i = 0; i < 30; ++i) {
        if (focused(s) == name)
            return true;
        pressKey(s, Qt::Key_Tab);
    }
    return false;
}

// Holds a key down on the focused element: its first press, the presses and
// releases the keyboard repeats, then its release.
void holdKey(ui::Screen *s, Qt::Key key, const QString &text)
{
    QWidget *w = s->focusWidget();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeatedUp(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(w, &repeatedUp);
        QKeyEvent repeatedDown(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(w, &repeatedDown);
    }
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// Types a name over whatever the focused field holds.
void typeOver(ui::Screen *s, const QString &text)
{
    pressKey(s, Qt::Key_A, Qt::ControlModifier);
    typeText(s->focusWidget(), text);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void wholeQuizWithKeysAlone();
    void wrongPairsCountAsWithTheMouse();
    void defaultModeKeepsPicturesOutOfTheOrder();
    void heldKeysClickOnce();
};

// Eight tasks, six names and "Выход", by Tab, Space, Enter and typing only.
void KeyboardTest::wholeQuizWithKeysAlone()
{
    MouseWatch mouse;
    qApp->installEventFilter(&mouse);
    Run run({}, ui::Input::Keyboard);
    for (int n = 1; n <= 8; ++n) {
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        for (const pack::Fragment &f : s->task().fragments) {
            const QString button = QStringLiteral("Command%1").arg(f.number);
            QVERIFY2(tabTo(s, button), qPrintable(button));
            pressKey(s, Qt::Key_Space);
            QVERIFY(s->findChild<QAbstractButton *>(button)->isChecked());
            const QString loose = QStringLiteral("Image%1").arg(f.number);
            QVERIFY2(tabTo(s, loose), qPrintable(loose));
            pressKey(s, Qt::Key_Space);
            QVERIFY(!isShown(s, qPrintable(loose)));
            QVERIFY(s->focusWidget() && s->focusWidget()->isVisible()); // never on a hidden element
        }
        QCOMPARE(focused(s), QStringLiteral("Combo1"));
        typeOver(s, s->task().answer);
        pressKey(s, Qt::Key_Return);
        QVERIFY(isShown(s, "ImageGreen2"));
        QVERIFY(tabTo(s, "ImageNext"));
        pressKey(s, Qt::Key_Enter);
        QCOMPARE(run.chain().current(), n + 1);
    }
    ui::Screen *test = run.current();
    QCOMPARE(focused(test), QStringLiteral("TextMen"));
    for (int i = 0; i < 6; ++i) {
        const QString field = focused(test);
        const auto item = std::ranges::find(testQuiz().finalTest.items, field, &pack::NamingItem::field);
        QVERIFY2(item != testQuiz().finalTest.items.end(), qPrintable(field));
        typeOver(test, qstr(item->answer));
        pressKey(test, Qt::Key_Return);
        pressKey(test, Qt::Key_Tab);
    }
    QCOMPARE(qobject_cast<closing::FinalTestScreen *>(test)->namesDone(), 6);
    QVERIFY(tabTo(test, "ImageNext"));
    pressKey(test, Qt::Key_Space);
    QCOMPARE(run.chain().current(), 10);
    QCOMPARE(focused(run.current()), QStringLiteral("Command2"));
    pressKey(run.current(), Qt::Key_Return);
    QVERIFY(run.finished());
    qApp->removeEventFilter(&mouse);
    QCOMPARE(mouse.events, 0);
}

// A picture that is not the selected fragment's only clears the selection,
// and its button shows that; a wrong name checked with Enter changes nothing.
void KeyboardTest::wrongPairsCountAsWithTheMouse()
{
    Run run({}, ui::Input::Keyboard);
    auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
    QApplication::setActiveWindow(s); // where the focus is drawn
    QVERIFY(QTest::qWaitForWindowActive(s));
    QVERIFY(tabTo(s, "Command2"));
    pressKey(s, Qt::Key_Space);
    QVERIFY(tabTo(s, "Image3"));
    grab(s, "keyboard-Form1-selected.png");
    pressKey(s, Qt::Key_Space);
    QCOMPARE(s->assembly().placed(), 0);
    QVERIFY(!s->findChild<QAbstractButton *>("Command2")->isChecked());
    QVERIFY(isShown(s, "Image3"));

    for (int k : {2, 3}) {
        QVERIFY(tabTo(s, QStringLiteral("Command%1").arg(k)));
        pressKey(s, Qt::Key_Space);
        QVERIFY(tabTo(s, QStringLiteral("Image%1").arg(k)));
        pressKey(s, Qt::Key_Space);
    }
    typeOver(s, qstr("линейка"));
    pressKey(s, Qt::Key_Return);
    QVERIFY(isShown(s, "ImageRed2") && !isShown(s, "ImageNext"));
}

// Without the keyboard mode, pictures take no focus and Tab passes them by.
void KeyboardTest::defaultModeKeepsPicturesOutOfTheOrder()
{
    Run run;
    ui::Screen *s = run.current();
    QVERIFY(!tabTo(s, "Image2"));
    QVERIFY(!s->findChild<QAbstractButton *>("Command2")->isCheckable());
}

// Space, Enter or Return held down on a picture clicks it once, not once per
// repeat. With nothing selected, the click leaves the picture where it is.
void KeyboardTest::heldKeysClickOnce()
{
    Run run({}, ui::Input::Keyboard);
    ui::Screen *s = run.current();
    QVERIFY(tabTo(s, "Image2"));
    QSignalSpy clicks(s->findChild<ui::Picture *>("Image2"), &ui::Picture::clicked);
    holdKey(s, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(clicks.count(), 1);
    holdKey(s, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(clicks.count(), 2);
    holdKey(s, Qt::Key_Enter, QStringLiteral("\r"));
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(focused(s), QStringLiteral("Image2"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
