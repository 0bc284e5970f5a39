// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen of more device pixels than logical ones (this test runs at
// ratios 2, 1.5 and 3), pictures are as sharp as the screen: each is its art
// drawn at the screen's ratio, fragments cut from their photograph drawn so.

#include "assets/picture.h"
#include "quiztest.h"
#include "ui/picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using namespace quiz;
using namespace quiz::test;

namespace {


// What a picture must show at this ratio.
QImage expected(const assets::Picture &picture, qreal ratio)
{
    if (!picture.isFragment())
        return artAt(picture, ratio);
    const assets::Region r = picture.region;
    const auto at = [ratio](int v) { return int(std::lround(v * ratio)); };
    return artAt(*testPack().pictures().find(picture.photo), ratio)
        .copy(QRect(QPoint(at(r.x0), at(r.y0)), QPoint(at(r.x1 + 1) - 1, at(r.y1 + 1) - 1)));
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreTheirArtAtTheRatio_data();
    void picturesAreTheirArtAtTheRatio();
};

void HiDpiTest::picturesAreTheirArtAtTheRatio_data()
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

void HiDpiTest::picturesAreTheirArtAtTheRatio()
{
    QFETCH(int, n);
    QFETCH(QString, elementName);
    QFETCH(QString, picture);
    QFETCH(int, border);
    Run run;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    const qreal ratio = s->devicePixelRatioF();
    QVERIFY(ratio > 1);
    const QImage art = expected(*testPack().pictures().find(picture), ratio);
    QImage drawn = s->findChild<ui::Picture *>(elementName)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    const int inset = int(std::lround(border * ratio));
    QCOMPARE(drawn.copy(QRect(QPoint(inset, inset), art.size())), art);
    grab(s, QStringLiteral("scaled-%1x-Form%2.png").arg(ratio).arg(n));
}

QTEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
