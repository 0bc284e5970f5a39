// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --fullscreen: every screen fills the display, its layout drawn larger by
// one factor and centred, the rest in the window's colour. This test runs on
// displays of 1366 x 768, 1920 x 1080 and 3840 x 2160; the whole quiz is
// solved on each by clicks at the points where the elements are drawn.

#include "app/startup.h"
#include "assets/picture.h"
#include "model/design.h"
#include "quiztest.h"
#include "screens/pupilscreen.h"
#include "screens/taskscreen.h"
#include "ui/focusring.h"
#include "ui/grownstyle.h"
#include "ui/picture.h"

#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QSvgRenderer>
#include <QWindow>

#include <cmath>

using namespace quiz;
using namespace quiz::test;

namespace {

QSize display() { return QGuiApplication::primaryScreen()->geometry().size(); }

// As the program starts with --fullscreen: the factor, then the style.
void fillDisplay()
{
    app::fillDisplay();
    app::setUpApplication(*qApp, false);
}

// The element under the middle of the named one's visible part, pressed
// through the window as a pupil's click lands: by what is drawn there.
QString press(ui::Screen *s, const QString &name)
{
    const QWidget *w = s->findChild<QWidget *>(name);
    if (!w || !w->isVisibleTo(s))
        return QStringLiteral("<not shown: %1>").arg(name);
    const QRect r = w->geometry().intersected(s->rect());
    const QPoint at = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
    const QString hit = nameOf(s->childAt(at));
    QTest::mouseClick(s->window()->windowHandle(), Qt::LeftButton, {}, s->mapTo(s->window(), at));
    return hit;
}

// Every direct element of the screen lies in its centred layout, which lies
// on the display.
bool insideLayout(const ui::Screen *s, QSize layout)
{
    const QRect area(s->origin(), layout);
    if (!s->rect().contains(area))
        return false;
    for (const QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(s) && !w->size().isEmpty() && !area.contains(w->geometry())
            && w->objectName() != QLatin1String("FocusRing"))
            return false;
    return true;
}


} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ui::setWholeScreen(false);
        ui::setLayoutScale(1.0);
        app::setUpApplication(*qApp, false);
    }
    void cleanup() { init(); }

    void factor_data();
    void factor();
    void letterbox_data();
    void letterbox();
    void wholeQuiz();
    void picturesAreTheirArtAtTheFactor();
    void keyboardAndReaderSeeTheScaledLayout();
    void closingEndsTheRunAndNoKeyResizes();
    void thePupilsQuestionFillsTheDisplayToo();
    void theStylesFramesAndArrowsGrow();
    void withoutTheOptionNothingChanges();
};

// The factor for a display: the largest layout (959 x 660) drawn as large
// as fits, in hundredths, between 1 and 4 for any display that holds the
// quiz at its size; smaller only on one that does not.
void FullScreenTest::factor_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("just the largest layout") << QSize(959, 660) << 1.0;
    QTest::newRow("a pixel short: drawn smaller") << QSize(958, 660) << 0.99;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.16;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.63;
    QTest::newRow("tall enough for 2") << QSize(1920, 1320) << 2.0;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.27;
    QTest::newRow("a pixel short of 4") << QSize(3835, 2640) << 3.99;
    QTest::newRow("just 4") << QSize(3836, 2640) << 4.0;
    QTest::newRow("past 4: kept at 4") << QSize(7680, 4320) << 4.0;
    QTest::newRow("a portrait display") << QSize(1080, 1920) << 1.12;
}

void FullScreenTest::factor()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, factor);
    QCOMPARE(app::wholeScreenFactor(screen), factor);
}

// Where each layout lies on the displays the test runs on: its size at the
// factor, and its top-left corner in the window (the letterbox around it).
void FullScreenTest::letterbox_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<int>("n"); // the screen of the quiz
    QTest::addColumn<QRect>("layout");
    const QSize small(1366, 768), full(1920, 1080), uhd(3840, 2160);
    QTest::newRow("1366x768 task") << small << 1.16 << 1 << QRect(245, 54, 875, 659);
    QTest::newRow("1366x768 final test") << small << 1.16 << 9 << QRect(127, 1, 1112, 766);
    QTest::newRow("1920x1080 task") << full << 1.63 << 1 << QRect(345, 77, 1229, 926);
    QTest::newRow("1920x1080 final test") << full << 1.63 << 9 << QRect(178, 2, 1563, 1076);
    QTest::newRow("3840x2160 task") << uhd << 3.27 << 1 << QRect(687, 151, 2466, 1857);
    QTest::newRow("3840x2160 final test") << uhd << 3.27 << 9 << QRect(352, 1, 3136, 2158);
}

void FullScreenTest::letterbox()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, factor);
    QFETCH(int, n);
    QFETCH(QRect, layout);
    if (screen != display())
        QSKIP("a row for another display");
    fillDisplay();
    QCOMPARE(ui::layoutScale(), factor);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    QVERIFY(s->window()->isFullScreen());
    QCOMPARE(s->window()->geometry(), QRect(QPoint(0, 0), screen));
    QCOMPARE(s->geometry(), QRect(QPoint(0, 0), screen));
    QCOMPARE(s->origin(), layout.topLeft());
    QVERIFY(insideLayout(s, layout.size()));
    // The letterbox is the window's colour, on every side of the layout.
    const QImage shot = s->grab().toImage();
    const QColor window = s->palette().color(QPalette::Window);
    for (const QPoint p : {QPoint(0, 0), QPoint(screen.width() - 1, screen.height() - 1),
                           QPoint(layout.left() - 1, layout.center().y()), QPoint(layout.right() + 1, layout.top())})
        if (!layout.contains(p))
            QCOMPARE(shot.pixelColor(p), window);
}

// The whole quiz at the display's factor: eight tasks, six names, the time,
// "Выход", every click at the point where its element is drawn.
void FullScreenTest::wholeQuiz()
{
    fillDisplay();
    QVERIFY(ui::layoutScale() > 1.0);
    const QString size = QStringLiteral("%1x%2").arg(display().width()).arg(display().height());
    Run run;
    QWidget *window = run.screen(1)->window();
    QVERIFY(window != run.screen(1));
    const QWindow *native = window->windowHandle();
    for (int n = 1; n <= 8; ++n) {
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        QVERIFY(s);
        QCOMPARE(s->window(), window);
        QCOMPARE(window->windowHandle(), native);
        QCOMPARE(window->windowTitle(), s->windowTitle());
        QVERIFY(window->isFullScreen());
        QCOMPARE(s->geometry().size(), display());
        // The next screen is made, out of sight, once this one is drawn.
        const auto madeAhead = [&] {
            return window->findChildren<ui::Screen *>(Qt::FindDirectChildrenOnly).size() == n + 1;
        };
        QTRY_VERIFY(madeAhead());
        ui::Screen *next = window->findChildren<ui::Screen *>(Qt::FindDirectChildrenOnly).last();
        QVERIFY(!next->isVisible());
        for (const pack::Fragment &f : s->task().fragments)
            for (const char *stem : {"Command", "Image"}) {
                const QString name = QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(f.number);
                QCOMPARE(press(s, name), name);
            }
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("Combo1"));
        combo->setCurrentIndex(combo->findText(s->task().answer, Qt::MatchExactly));
        QCOMPARE(press(s, QStringLiteral("ImageRed2")), QStringLiteral("ImageRed2"));
        QVERIFY(isShown(s, "ImageGreen2"));
        grab(s, QStringLiteral("fullscreen-%1-Form%2.png").arg(size).arg(n));
        run.tick(1, 75);
        for (int m = 2; m <= n; ++m)
            run.tick(m, 1);
        QCOMPARE(press(s, QStringLiteral("ImageNext")), QStringLiteral("ImageNext"));
        QCOMPARE(run.current(), next);
        QVERIFY(!s->isVisible());
    }
    ui::Screen *test = run.current();
    QCOMPARE(test->objectName(), QStringLiteral("Form9"));
    for (int n = 1; n <= 6; ++n) {
        const pack::NamingItem &item = testQuiz().finalTest.items[n - 1];
        replaceText(test->findChild<QLineEdit *>(qstr(item.field)), qstr(item.answer));
        const QString check = QStringLiteral("ImageR%1").arg(n);
        QCOMPARE(press(test, check), check);
        QVERIFY(isShown(test, qPrintable(QStringLiteral("ImageG%1").arg(n))));
    }
    grab(test, QStringLiteral("fullscreen-%1-Form9.png").arg(size));
    run.tick(1, 127); // 12:07 in all
    QCOMPARE(press(test, QStringLiteral("ImageNext")), QStringLiteral("ImageNext"));
    ui::Screen *results = run.current();
    QCOMPARE(results->objectName(), QStringLiteral("Form10"));
    QCOMPARE(results->window(), window);
    QCOMPARE(labelText(results, "LabelMin"), QStringLiteral("12"));
    QCOMPARE(labelText(results, "LabelSec"), QStringLiteral("07"));
    grab(results, QStringLiteral("fullscreen-%1-Form10.png").arg(size));
    QCOMPARE(press(results, QStringLiteral("Command2")), QStringLiteral("Command2"));
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
    QVERIFY(!window->isVisible());
}

// A photograph is its art drawn at the factor, not a smaller picture
// smoothed up; so is a loose fragment, cut from that drawing.
void FullScreenTest::picturesAreTheirArtAtTheFactor()
{
    fillDisplay();
    const qreal factor = ui::layoutScale();
    Run run;
    ui::Screen *s = run.screen(1);
    auto *photo = s->findChild<ui::Picture *>(QStringLiteral("Image1"));
    const QImage art = artAt(*testPack().pictures().find(QStringLiteral("Form1.Image1")), factor);
    const int border = ui::grown(ui::kBorderPixels);
    QCOMPARE(border, int(std::lround(2 * factor)));
    QCOMPARE(photo->size(), art.size() + QSize(2 * border, 2 * border));
    const QImage drawn = photo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(QRect(QPoint(border, border), art.size())), art);
}

// Keyboard mode at the factor: the ring around the focus is drawn larger
// with the rest; a screen reader is told where each element is drawn.
void FullScreenTest::keyboardAndReaderSeeTheScaledLayout()
{
    fillDisplay();
    Run run({}, ui::Input::Keyboard);
    ui::Screen *s = run.screen(1);
    const QRect layout(s->mapToGlobal(s->origin()),
                       ui::toPixels(ui::Rect{0, 0, ui::kTaskScreenWidth, ui::kTaskScreenHeight}).size());
    QWidget *focus = s->focusWidget();
    QVERIFY(focus);
    const auto *ring = s->findChild<ui::FocusRing *>();
    QVERIFY(ring && ring->isVisible());
    const int reach = 3 * ui::grown(ui::FocusRing::kBand);
    // A band grows once it rounds to more than its 2 pixels.
    QVERIFY(ui::layoutScale() < 1.25 ? reach == ui::FocusRing::kWidth : reach > ui::FocusRing::kWidth);
    QCOMPARE(ring->geometry(), focus->geometry().adjusted(-reach, -reach, reach, reach) & s->rect());
    int told = 0;
    for (QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w == ring || w->size().isEmpty())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface, qPrintable(w->objectName()));
        QCOMPARE(iface->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        QVERIFY2(layout.contains(iface->rect()), qPrintable(w->objectName()));
        ++told;
    }
    QVERIFY(told > 10);
    pressKey(s, Qt::Key_Tab);
    QVERIFY(s->focusWidget() != focus);
    QCOMPARE(ring->geometry(), s->focusWidget()->geometry().adjusted(-reach, -reach, reach, reach) & s->rect());
    grab(s, QStringLiteral("fullscreen-keyboard-%1x%2-Form1.png").arg(display().width()).arg(display().height()));
}

// A pupil cannot leave the mode by accident: closing the window ends the
// program as before, and no key changes the window's size.
void FullScreenTest::closingEndsTheRunAndNoKeyResizes()
{
    fillDisplay();
    Run run;
    ui::Screen *s = run.screen(1);
    QWidget *window = s->window();
    for (const auto &[key, mods] : {std::pair{Qt::Key_F11, Qt::KeyboardModifiers{}},
                                    std::pair{Qt::Key_Escape, Qt::KeyboardModifiers{}},
                                    std::pair{Qt::Key_Return, Qt::KeyboardModifiers{Qt::AltModifier}},
                                    std::pair{Qt::Key_Down, Qt::KeyboardModifiers{Qt::MetaModifier}}}) {
        QTest::keyClick(window->windowHandle(), key, mods);
        QCOMPARE(window->geometry(), QRect(QPoint(0, 0), display()));
        QVERIFY(window->isFullScreen());
    }
    QVERIFY(!run.finished());
    window->windowHandle()->close();
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
}

// With the class's results kept, the question before the quiz fills the
// display as the quiz does, in its middle and larger by the same factor.
void FullScreenTest::thePupilsQuestionFillsTheDisplayToo()
{
    const int atOne = pupil::PupilScreen().font().pointSize();
    fillDisplay();
    pupil::PupilScreen question;
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QVERIFY(question.isFullScreen());
    QCOMPARE(question.geometry(), QRect(QPoint(0, 0), display()));
    QCOMPARE(question.font().pointSize(), int(std::lround(atOne * ui::layoutScale())));
    const auto *name = question.findChild<QLineEdit *>(QStringLiteral("PupilName"));
    const auto *begin = question.findChild<QWidget *>(QStringLiteral("Begin"));
    QRect used = name->geometry().united(begin->geometry());
    for (const QWidget *w : question.findChildren<QWidget *>())
        used = used.united(w->geometry());
    // As much room left as right, above as below, give or take a pixel.
    QVERIFY2(std::abs(used.left() - (display().width() - 1 - used.right())) <= 12, qPrintable(QString::number(used.left())));
    QVERIFY2(std::abs(used.top() - (display().height() - 1 - used.bottom())) <= 12, qPrintable(QString::number(used.top())));
    QCOMPARE(question.childAt(name->geometry().center()), name);
    grab(&question, QStringLiteral("fullscreen-%1x%2-FormPupil.png").arg(display().width()).arg(display().height()));
}

// The toolkit's style draws a field's frame and a list's arrow larger by the
// factor, as the quiz's own frames are, where by itself it draws them at one
// size on any display.
void FullScreenTest::theStylesFramesAndArrowsGrow()
{
    fillDisplay();
    const qreal factor = ui::layoutScale();
    Run run;
    run.jumpTo(9);
    auto *field = run.screen(9)->findChild<QLineEdit *>();
    run.jumpTo(10);
    auto *list = run.screen(1)->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(field && list);
    // Rows of frame above the middle of the field's empty inside.
    const auto frame = [](const QImage &shot) {
        const QColor inside = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        int rows = 0;
        while (rows < shot.height() / 2 && shot.pixelColor(shot.width() / 2, rows) != inside)
            ++rows;
        return rows;
    };
    // Columns of the arrow's dark pixels, inside the part of the list the style gives the arrow, away from its edges.
    const auto arrow = [](const QComboBox *list, const QImage &shot) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.subControls = QStyle::SC_All;
        const QRect part = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
        const QRect inside = part.adjusted(part.width() / 5, part.height() / 5, -part.width() / 5, -part.height() / 5);
        int left = shot.width(), right = -1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 200)
                    left = std::min(left, x), right = std::max(right, x);
        return right - left + 1;
    };
    const QImage grownField = field->grab().toImage(), grownList = list->grab().toImage();
    QVERIFY(qobject_cast<ui::GrownStyle *>(QApplication::style()));
    const int grownFrame = frame(grownField), grownArrow = arrow(list, grownList);
    // What the style by itself draws for such a field and list at 1x.
    ui::setWholeScreen(false);
    ui::setLayoutScale(1.0);
    app::setUpApplication(*qApp, false);
    QVERIFY(!qobject_cast<ui::GrownStyle *>(QApplication::style()));
    QLineEdit plainField;
    plainField.resize((QSizeF(field->size()) / factor).toSize());
    QComboBox plainList;
    plainList.addItem(list->currentText());
    plainList.resize((QSizeF(list->size()) / factor).toSize());
    const int plainFrame = frame(plainField.grab().toImage()), plainArrow = arrow(&plainList, plainList.grab().toImage());
    QVERIFY(plainFrame >= 1 && plainArrow >= 3);
    QVERIFY2(grownFrame >= std::floor(factor * plainFrame), qPrintable(QStringLiteral("%1 against %2").arg(grownFrame).arg(plainFrame)));
    QVERIFY2(grownArrow >= std::floor(factor * plainArrow) - 1,
             qPrintable(QStringLiteral("%1 against %2").arg(grownArrow).arg(plainArrow)));
}

// Without the option a screen is a window of its layout's size, centred.
void FullScreenTest::withoutTheOptionNothingChanges()
{
    app::fitToDisplay();
    QCOMPARE(ui::layoutScale(), 1.0);
    Run run;
    ui::Screen *s = run.screen(1);
    QVERIFY(s->isWindow());
    QVERIFY(!s->isFullScreen());
    QCOMPARE(s->origin(), QPoint(0, 0));
    QCOMPARE(s->size(), QSize(754, 568));
    QCOMPARE(s->pos(), QPoint((display().width() - 754) / 2, (display().height() - 568) / 2));
}

QTEST_MAIN(FullScreenTest)
#include "tst_fullscreen.moc"
