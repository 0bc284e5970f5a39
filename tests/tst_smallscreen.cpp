// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen smaller than the quiz (this test runs on 800 x 600 and on
// 1024 x 600), the quiz is drawn smaller to fit; and a window that does not
// fit still stays reachable.

#include "app/startup.h"
#include "quiztest.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using namespace quiz;
using namespace quiz::test;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Windows that fit are centred; one that does not starts at the screen's corner.
    void windowsStayOnTheScreen()
    {
        ui::setLayoutScale(1.0);
        Run run;
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(run.screen(1)->pos(), QPoint((screen.width() - 754) / 2, (screen.height() - 568) / 2));
        run.jumpTo(9);
        QCOMPARE(run.screen(9)->pos().y(), 0);
    }

    // Drawn smaller by one factor, every element of every screen lies on the
    // screen, and every label's text still fits it.
    void everythingFitsWhenDrawnSmaller()
    {
        app::fitToDisplay();
        QVERIFY(ui::layoutScale() < 1.0);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        Run run;
        for (int n = 1; n <= 10; ++n) {
            run.jumpTo(n);
            ui::Screen *s = run.screen(n);
            QVERIFY2(area.contains(s->geometry()), qPrintable(s->objectName()));
            for (QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect onScreen(s->mapToGlobal(w->pos()), w->size());
                QVERIFY2(area.contains(onScreen), qPrintable(s->objectName() + '.' + w->objectName()));
            }
            for (QLabel *label : s->findChildren<QLabel *>())
                if (!label->wordWrap() && !label->text().isEmpty())
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                             qPrintable(s->objectName() + '.' + label->objectName()));
            grab(s, QStringLiteral("small-%1x%2-Form%3.png").arg(area.width()).arg(area.height()).arg(n));
        }
        ui::setLayoutScale(1.0);
    }
};

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
