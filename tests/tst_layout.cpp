// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens' tables, checked as built: names, places on the layout grid,
// rectangles inside their windows, texts, and each task's list and answer.

#include "screens/finaltest.h"
#include "quiztest.h"
#include "model/names.h"
#include "ui/fonts.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QSet>

using namespace quiz;
using namespace quiz::test;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void screensAsBuilt_data();
    void screensAsBuilt();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void taskTables();
    void facesAreTheStandIns();
};

void LayoutTest::screensAsBuilt_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("Form%d", n) << n;
}

// Every element has a name, names are unique, every element stands on the
// 8-px grid and inside its window (but Form3's Image3, which reaches past the
// edge on purpose), and every label but the final test's hints has a text.
void LayoutTest::screensAsBuilt()
{
    QFETCH(int, n);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    QSet<QString> names, hints;
    for (const pack::NamingItem &item : testQuiz().finalTest.items)
        hints.insert(qstr(item.hint));
    for (QWidget *w : s->findChildren<QWidget *>()) {
        // Elements are the window's own children and the clock frame's; what
        // lies inside a list or a field is the toolkit's.
        if (w->parentWidget() != s && !qobject_cast<ui::ClockFrame *>(w->parentWidget()))
            continue;
        const QString name = w->objectName();
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("a %1 at (%2, %3) has no name")
                                                 .arg(w->metaObject()->className()).arg(w->x()).arg(w->y())));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QVERIFY2(w->x() % 8 == 0 && w->y() % 8 == 0, qPrintable(name));
        if (w->parentWidget() == s && !(n == 3 && name == QLatin1String("Image3")))
            QVERIFY2(s->rect().contains(w->geometry()), qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(w); label && !hints.contains(name))
            QVERIFY2(!label->text().isEmpty(), qPrintable(name));
    }
    // The names are the screen's own, all of them in the one vocabulary, and those its table gives.
    const pack::Quiz &quiz = testQuiz();
    const int tasks = int(quiz.tasks.size());
    QStringList expected;
    if (n <= tasks) {
        const pack::Task &t = quiz.tasks[n - 1];
        expected = ui::names::taskScreenOwn(int(t.fragments.size()));
        for (const ui::LabelDef &l : t.extraLabels)
            expected << l.name;
        for (const ui::PictureDef &p : t.extraPictures)
            expected << p.name;
    } else if (n == tasks + 1) {
        expected = ui::names::finalTestOwn(int(quiz.finalTest.items.size()));
        for (const pack::NamingItem &item : quiz.finalTest.items)
            expected << item.photo << item.field << item.hint;
    } else {
        expected = ui::names::resultsOwn(!quiz.results.picture.isEmpty());
    }
    QCOMPARE(names, QSet<QString>(expected.begin(), expected.end()));
    QVERIFY(s->findChild<app::Ticker *>(ui::names::kTicker));
}

void LayoutTest::textsFitTheirLabels_data() { screensAsBuilt_data(); }

// Every label's text fits inside it with the fonts installed: one line across
// its width, or wrapped within its height; hints are measured with their answers.
void LayoutTest::textsFitTheirLabels()
{
    QFETCH(int, n);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    for (const pack::NamingItem &item : testQuiz().finalTest.items)
        if (auto *hint = s->findChild<QLabel *>(qstr(item.hint)))
            hint->setText(qstr(item.answer));
    for (QLabel *label : s->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        } else {
            const QRect room = label->contentsRect();
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= room.width(),
                     qPrintable(QStringLiteral("%1 needs %2 px of %3").arg(name).arg(needed).arg(room.width())));
        }
    }
}

// Each task numbers its fragments from 2, gives distinct tab indexes, and
// offers its answer, letter for letter, in its list; the quiz runs every
// task, then the final test and the results.
void LayoutTest::taskTables()
{
    int number = 0;
    for (const pack::Task &t : testQuiz().tasks) {
        QCOMPARE(t.number, ++number);
        QSet<int> tabs{t.comboTabIndex};
        int k = 2;
        for (const pack::Fragment &f : t.fragments) {
            QCOMPARE(f.number, k++);
            QVERIFY(!tabs.contains(f.tabIndex));
            tabs.insert(f.tabIndex);
            const QString caption = qstr(f.caption);
            QVERIFY(caption == qstr("Фрагмент %1").arg(f.number) || caption == qstr("Фрагм. %1").arg(f.number));
        }
        QVERIFY(t.names.contains(t.answer));
    }
    QCOMPARE(app::makeQuiz()->count(), number + 2);
}

// The design's two faces are drawn in their stand-ins, which the program
// carries itself (this test runs again with no fonts on the machine).
void LayoutTest::facesAreTheStandIns()
{
    QCOMPARE(QFontInfo(ui::font({ui::Face::Sans, 16, true})).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(ui::font({ui::Face::Sans, 11})).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(ui::font({ui::Face::Comic, 19})).family(), QStringLiteral("Comfortaa"));
    QCOMPARE(QFontInfo(ui::font({ui::Face::Comic, 15, true})).family(), QStringLiteral("Comfortaa"));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
