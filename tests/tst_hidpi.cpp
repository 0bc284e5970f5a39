// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen with two device pixels to a logical one, pictures are drawn
// from their 2x renderings, pixel for pixel.

#include "assets/pictures.h"
#include "quiztest.h"
#include "ui/picture.h"

using namespace quiz;
using namespace quiz::test;

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void picturesUseTheir2xRendering_data();
    void picturesUseTheir2xRendering();
};

void HiDpiTest::picturesUseTheir2xRendering_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("elementName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("border"); // logical pixels around the picture
    QTest::newRow("Form1 photograph, bordered") << 1 << "Image1" << "Form1.Image1" << 2;
    QTest::newRow("Form1 loose fragment") << 1 << "Image2" << "Form1.Image2" << 0;
    QTest::newRow("Form8 photograph, bordered") << 8 << "Image1" << "Form8.Image1" << 2;
    QTest::newRow("Form8 loose fragment") << 8 << "Image3" << "Form8.Image3" << 0;
}

void HiDpiTest::picturesUseTheir2xRendering()
{
    QFETCH(int, n);
    QFETCH(QString, elementName);
    QFETCH(QString, picture);
    QFETCH(int, border);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    QCOMPARE(s->devicePixelRatioF(), 2.0);
    auto *element = s->findChild<ui::Picture *>(elementName);
    QImage drawn = element->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage art = assets::pixmap(picture.toStdString(), 2).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(art.size(), (element->size() - QSize(2 * border, 2 * border)) * 2);
    drawn.setDevicePixelRatio(1);
    art.setDevicePixelRatio(1);
    QCOMPARE(drawn.copy(QRect(QPoint(2 * border, 2 * border), art.size())), art);
    grab(s, QStringLiteral("hidpi-Form%1.png").arg(n));
}

QTEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
