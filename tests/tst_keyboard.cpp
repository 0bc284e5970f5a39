// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard mode a teacher can start: the whole quiz with keys alone, the
// selected fragment shown, and the same rules as with the mouse.

#include "screens/finaltest.h"
#include "packfixture.h"
#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/focusring.h"
#include "model/names.h"
#include "ui/picture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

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

// The contrast of two colours as WCAG counts it, from 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void wholeQuizByTheShortestWay();
    void focusPath_data();
    void focusPath();
    void finalTestTabsInReadingOrder_data();
    void finalTestTabsInReadingOrder();
    void refusalsAndPlacementsAreTold();
    void focusIsSeenOnEveryElement_data();
    void focusIsSeenOnEveryElement();
    void wrongPairsCountAsWithTheMouse();
    void defaultModeKeepsPicturesOutOfTheOrder();
    void heldKeysClickOnce();
};

// Keys pressed by a pupil, counted: each press of a key, each letter typed.
class Keys {
public:
    explicit Keys(ui::Screen *s) : m_s(s) {}
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        pressKey(m_s, key, mods);
        ++count;
    }
    // Letters typed into whatever has the keyboard: the focused element, or an open list.
    void type(const QString &text)
    {
        for (QChar c : text) {
            QWidget *w = QApplication::activePopupWidget() ? QApplication::activePopupWidget()->focusWidget()
                                                            : m_s->focusWidget();
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            ++count;
        }
    }
    void on(ui::Screen *s) { m_s = s; }
    int count = 0;

private:
    ui::Screen *m_s;
};

// The whole quiz by the shortest way with keys alone: the focus follows the
// task, so that each fragment takes two presses of Space, a name is picked
// by opening the list and typing its first letters, and Enter checks it and
// leads on. No mouse event is ever needed.
void KeyboardTest::wholeQuizByTheShortestWay()
{
    MouseWatch mouse;
    qApp->installEventFilter(&mouse);
    Run run({}, ui::Input::Keyboard);
    Keys keys(run.current());
    for (int n = 1; n <= 8; ++n) {
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        keys.on(s);
        for (qsizetype placed = 0; placed < s->task().fragments.size(); ++placed) {
            const QString button = focused(s);
            QVERIFY2(button.startsWith(u"Command"), qPrintable(button));
            keys.press(Qt::Key_Space);
            const QString piece = QStringLiteral("Image") + button.mid(7);
            QCOMPARE(focused(s), piece);
            keys.press(Qt::Key_Space);
            QVERIFY(!isShown(s, qPrintable(piece)));
        }
        // Into the list with its whole text chosen; the list opened, the name found by its first letters.
        QCOMPARE(focused(s), QStringLiteral("Combo1"));
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
        keys.press(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(combo->view()->isVisible());
        const QString answer = s->task().answer;
        for (int letters = 1; combo->view()->currentIndex().data().toString() != answer; ++letters) {
            QVERIFY2(letters <= answer.size(), qPrintable(answer));
            keys.type(answer.mid(letters - 1, 1).toLower());
        }
        QTest::keyClick(combo->view(), Qt::Key_Return);
        ++keys.count;
        QCOMPARE(combo->currentText(), answer);
        keys.press(Qt::Key_Return);
        QVERIFY(isShown(s, "ImageGreen2"));
        QCOMPARE(focused(s), QStringLiteral("ImageNext"));
        keys.press(Qt::Key_Return);
        QCOMPARE(run.chain().current(), n + 1);
    }
    ui::Screen *test = run.current();
    keys.on(test);
    // The fields in reading order, each answer typed and checked with Enter.
    for (const char *field : {"TextMan", "TextDin", "TextMen", "TextSec", "TextTer", "TextBar"}) {
        QCOMPARE(focused(test), QLatin1String(field));
        const auto item = std::ranges::find(testQuiz().finalTest.items, qstr(field), &pack::NamingItem::field);
        keys.type(item->answer);
        keys.press(Qt::Key_Return);
    }
    QCOMPARE(qobject_cast<closing::FinalTestScreen *>(test)->namesDone(), 6);
    QCOMPARE(focused(test), QStringLiteral("ImageNext"));
    keys.press(Qt::Key_Space);
    QCOMPARE(run.chain().current(), 10);
    keys.on(run.current());
    QCOMPARE(focused(run.current()), QStringLiteral("Command2"));
    keys.press(Qt::Key_Return);
    QVERIFY(run.finished());
    qApp->removeEventFilter(&mouse);
    QCOMPARE(mouse.events, 0);
    qInfo("the whole quiz took %d key presses", keys.count);
}

void KeyboardTest::focusPath_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("keys");   // S: Space, T: Tab, each in turn
    QTest::addColumn<QStringList>("path"); // where the focus is before the first key and after each
    // Form3's buttons in its order: 4, 3, 2, 5.
    QTest::newRow("a task, by Space alone")
        << 3 << "SSSSSSSS"
        << QStringList{"Command4", "Image4", "Command3", "Image3", "Command2", "Image2", "Command5", "Image5", "Combo1"};
    QTest::newRow("a task, Tab passes the pieces after the buttons")
        << 3 << "TTTTTTTT"
        << QStringList{"Command4", "Command3", "Command2", "Command5", "Image2", "Image3", "Image4", "Image5",
                       "Command4"};
    QTest::newRow("the final test, each light after its field")
        << 9 << "TTTTTTTTTTTT"
        << QStringList{"TextMan", "ImageR1", "TextDin", "ImageR2", "TextMen", "ImageR3", "TextSec", "ImageR4",
                       "TextTer", "ImageR5", "TextBar", "ImageR6", "TextMan"};
}

// Where the focus goes, key by key.
void KeyboardTest::focusPath()
{
    QFETCH(int, screen);
    QFETCH(QString, keys);
    QFETCH(QStringList, path);
    Run run({}, ui::Input::Keyboard);
    run.jumpTo(screen);
    ui::Screen *s = run.current();
    QStringList went{focused(s)};
    for (QChar k : keys) {
        pressKey(s, k == u'S' ? Qt::Key_Space : Qt::Key_Tab);
        went << focused(s);
    }
    QCOMPARE(went, path);
}

void KeyboardTest::finalTestTabsInReadingOrder_data()
{
    // The two items of a pack laid out in full, the first listed on the left; their places moved.
    // Each item's photoRect, fieldRect and light; none: as the pack has them.
    QTest::addColumn<QList<QJsonArray>>("places");
    QTest::addColumn<QList<int>>("reading"); // the items, as listed, in the order Tab reaches their fields
    QTest::newRow("listed as they read") << QList<QJsonArray>() << QList<int>{0, 1};
    QTest::newRow("the second left of the first")
        << QList<QJsonArray>{numbers({8160, 1440, 5400, 5400}), numbers({8160, 7320, 5400, 495}),
                             numbers({13680, 7080}), numbers({1440, 1440, 5400, 5400}),
                             numbers({1440, 7320, 5400, 495}), numbers({7020, 7080})}
        << QList<int>{1, 0};
    // Above, though further right: rows come before left and right.
    QTest::newRow("the second above the first, on the right")
        << QList<QJsonArray>{numbers({1440, 4800, 2400, 2400}), numbers({1440, 7500, 5400, 495}),
                             numbers({7020, 7400}), numbers({8160, 1200, 2400, 2400}),
                             numbers({8160, 3900, 5400, 495}), numbers({13680, 3800})}
        << QList<int>{1, 0};
}

// Tab goes through the final test's fields as they are read, line by line
// and left to right, whatever order the pack lists them in; each light
// comes right after its field.
void KeyboardTest::finalTestTabsInReadingOrder()
{
    QFETCH(QList<QJsonArray>, places);
    QFETCH(QList<int>, reading);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    const QStringList keys{"photoRect", "fieldRect", "light"};
    for (qsizetype i = 0; i < places.size(); ++i)
        editJson(dir.path(), QStringLiteral("final.items[%1].%2").arg(i / 3).arg(keys[i % 3]), places[i]);
    const pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    const QList<pack::NamingItem> &items = loaded.pack->quiz().finalTest.items;
    QCOMPARE(items.size(), qsizetype(2));
    QStringList path;
    for (int i : reading)
        path << items[i].field << ui::names::itemRed(i + 1);
    path << path.front();
    Run run({}, ui::Input::Keyboard, *loaded.pack);
    const int screen = int(loaded.pack->quiz().tasks.size()) + 1;
    run.jumpTo(screen);
    ui::Screen *s = run.current();
    QStringList went{focused(s)};
    for (int i = 0; i < 4; ++i) {
        pressKey(s, Qt::Key_Tab);
        went << focused(s);
    }
    QCOMPARE(went, path);
}

// A wrong name, or a wrong answer in the final test, is told: the light
// blinks, a screen reader hears "Неверно", and the text is chosen so that
// the next try replaces it. A placed piece is told too. (What a screen
// reader hears over AT-SPI is checked from outside.)
void KeyboardTest::refusalsAndPlacementsAreTold()
{
    Run run({}, ui::Input::Keyboard);
    auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
    pressKey(s, Qt::Key_Space);
    pressKey(s, Qt::Key_Space);
    QCOMPARE(s->announced(), QStringLiteral("Кусочек 2 на месте"));
    pressKey(s, Qt::Key_Space);
    pressKey(s, Qt::Key_Space);
    typeOver(s, qstr("весы"));
    auto *red = s->findChild<ui::Picture *>(QStringLiteral("ImageRed2"));
    QVERIFY(!red->isFaint());
    pressKey(s, Qt::Key_Return);
    QCOMPARE(s->announced(), QStringLiteral("Неверно"));
    QVERIFY(red->isFaint());
    int steps = 0;
    while (red->isFaint() || steps % 2) {
        red->flashStep();
        QVERIFY(++steps < 10);
    }
    QVERIFY(!red->isFaint());
    auto *combo = s->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(combo->lineEdit()->selectedText(), qstr("весы"));
    QCOMPARE(focused(s), QStringLiteral("Combo1"));

    run.jumpTo(9);
    ui::Screen *test = run.current();
    typeText(test->focusWidget(), qstr("монометр"));
    pressKey(test, Qt::Key_Return);
    QCOMPARE(test->announced(), QStringLiteral("Неверно"));
    QVERIFY(test->findChild<ui::Picture *>(QStringLiteral("ImageR1"))->isFaint());
    QCOMPARE(focused(test), QStringLiteral("TextMan"));
    QCOMPARE(test->findChild<QLineEdit *>(QStringLiteral("TextMan"))->selectedText(), qstr("монометр"));
    // Without the keyboard mode nothing of this happens.
    Run mouse;
    auto *m = qobject_cast<tasks::TaskScreen *>(mouse.current());
    clickOn(m, "Command2");
    clickOn(m, "Image2");
    QCOMPARE(m->announced(), QString());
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

void KeyboardTest::focusIsSeenOnEveryElement_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("a task") << 1;
    QTest::newRow("a task of a photograph across the window") << 8;
    QTest::newRow("the final test") << 9;
    QTest::newRow("the results") << 10;
}

// Wherever the focus is, it is seen: all around the element, a band at
// least two pixels wide whose pixels differ from the same pixels without
// the focus by a contrast of 3:1 or more, on light and on dark ground.
void KeyboardTest::focusIsSeenOnEveryElement()
{
    QFETCH(int, screen);
    Run run({}, ui::Input::Keyboard);
    run.jumpTo(screen);
    ui::Screen *s = run.current();
    QApplication::setActiveWindow(s);
    QVERIFY(QTest::qWaitForWindowActive(s));
    std::vector<QWidget *> stops;
    for (QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(s) && w->focusPolicy() & Qt::TabFocus)
            stops.push_back(w);
    QVERIFY(!stops.empty());
    for (QWidget *w : stops) {
        // The unfocused look: the focus on the element farthest away.
        QWidget *far = *std::ranges::max_element(stops, {}, [&](QWidget *o) {
            return (o->geometry().center() - w->geometry().center()).manhattanLength();
        });
        if (far == w)
            w->clearFocus();
        else
            far->setFocus(Qt::TabFocusReason);
        const QImage without = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
        w->setFocus(Qt::TabFocusReason);
        const QImage with = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = w->geometry();
        struct Side {
            QPoint from, along, out;
            int length;
        };
        const Side sides[] = {{r.topLeft(), {1, 0}, {0, -1}, r.width()},
                              {r.bottomLeft(), {1, 0}, {0, 1}, r.width()},
                              {r.topLeft(), {0, 1}, {-1, 0}, r.height()},
                              {r.topRight(), {0, 1}, {1, 0}, r.height()}};
        for (const Side &side : sides) {
            for (int t = 0; t < side.length; t += 3) {
                const QPoint edge = side.from + side.along * t;
                if (!s->rect().contains(edge + side.out * ui::FocusRing::kWidth))
                    continue; // the window's edge cuts the ring
                int seen = 0;
                QString pixels;
                for (int d = 1; d <= ui::FocusRing::kWidth; ++d) {
                    const QPoint p = edge + side.out * d;
                    seen += contrast(with.pixel(p), without.pixel(p)) >= 3.0;
                    pixels += QStringLiteral(" %1/%2").arg(with.pixel(p) & 0xffffff, 6, 16).arg(without.pixel(p) & 0xffffff, 6, 16);
                }
                QVERIFY2(seen >= 2, qPrintable(QStringLiteral("%1 at (%2, %3): %4 pixels:%5")
                                                   .arg(nameOf(w)).arg(edge.x()).arg(edge.y()).arg(seen).arg(pixels)));
            }
        }
    }
    s->findChild<QWidget *>(QStringLiteral("FocusRing"))->raise();
    stops.front()->setFocus(Qt::TabFocusReason);
    grab(s, QStringLiteral("keyboard-focus-Form%1.png").arg(screen));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
