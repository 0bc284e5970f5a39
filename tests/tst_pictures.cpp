// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture set: every picture embedded at its size, fragments cut from
// their photographs where their buttons lie, transparency with hard edges,
// and the three ways a picture element draws.

#include "assets/pictures.h"
#include "assets/picturetable.h"
#include "quiztest.h"
#include "tasks/tasktable.h"
#include "ui/picture.h"

#include <QPainter>
#include <QSet>

using namespace quiz;
using namespace quiz::test;

namespace {


QImage image(std::string_view name, int scale)
{
    return assets::pixmap(name, scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

int transparentPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) == 0;
    return n;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
    void fragmentsAreCutFromTheirPhotograph_data();
    void fragmentsAreCutFromTheirPhotograph();
    void fragmentsLieUnderTheirButtons_data();
    void fragmentsLieUnderTheirButtons();
    void transparency_data();
    void transparency();
    void lightsShareOneMask();
    void elementsDrawAsDeclared();
    void transparentPixelsShowWhatLiesBehind();
};

void PicturesTest::everyPictureAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QSet<QString> names;
    for (const assets::Picture &p : assets::kPictures) {
        QVERIFY2(!names.contains(qstr(p.name)), p.name.c_str());
        names.insert(qstr(p.name));
        for (int scale : assets::kScales)
            QTest::addRow("%s@%dx", p.name.c_str(), scale) << qstr(p.name) << scale;
    }
    QCOMPARE(names.size(), 41);
}

// Each picture is embedded, at its pixel size times the device pixel ratio.
void PicturesTest::everyPictureAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const std::string n = name.toStdString();
    const auto size = assets::sizeOf(n);
    const QPixmap pm = assets::pixmap(n, scale);
    QVERIFY(!pm.isNull());
    QCOMPARE(pm.size(), QSize(size.width, size.height) * scale);
    QCOMPARE(pm.devicePixelRatio(), qreal(scale));
}

void PicturesTest::fragmentsAreCutFromTheirPhotograph_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const assets::Picture &p : assets::kPictures)
        if (p.isFragment())
            for (int scale : assets::kScales)
                QTest::addRow("%s@%dx", p.name.c_str(), scale) << qstr(p.name) << scale;
}

// A fragment is its region of the photograph, pixel for pixel.
void PicturesTest::fragmentsAreCutFromTheirPhotograph()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const assets::Picture *p = assets::find(name.toStdString());
    const assets::Region r = p->region;
    const QImage photo = image(p->photo, scale);
    QCOMPARE(image(p->name, scale),
             photo.copy(r.x0 * scale, r.y0 * scale, r.width() * scale, r.height() * scale));
}

void PicturesTest::fragmentsLieUnderTheirButtons_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("covered"); // in the photograph's pixels
    QTest::addColumn<QMargins>("allowed"); // how far each edge of the region may lie outside
    for (const tasks::TaskTable &t : tasks::taskTables()) {
        const auto photo = assets::sizeOf("Form" + std::to_string(t.number) + ".Image1");
        for (const tasks::Fragment &f : t.fragments) {
            // The button's rectangle, less the photograph's place and its 2-px border.
            const QRect button = ui::toPixels(f.button).translated(-ui::toPixels(t.photoLeft, t.photoTop)
                                                                   - QPoint(2, 2));
            const QRect covered = button.intersected(QRect(0, 0, photo.width, photo.height));
            QMargins allowed(6, 6, 6, 6);
            if (t.number == 5 && (f.number == 2 || f.number == 4))
                allowed.setLeft(-10); // these start 10 px right of their buttons
            if (t.number == 1 && f.number == 3)
                allowed.setLeft(31); // with a strip left of the button's part
            QTest::addRow("Form%d.Image%d", t.number, f.number) << t.number << f.number << covered
                                                                << allowed;
        }
    }
}

// Each fragment shows the part of the photograph that its button covers.
void PicturesTest::fragmentsLieUnderTheirButtons()
{
    QFETCH(int, form);
    QFETCH(int, k);
    QFETCH(QRect, covered);
    QFETCH(QMargins, allowed);
    const assets::Picture *p =
        assets::find("Form" + std::to_string(form) + ".Image" + std::to_string(k));
    QVERIFY(p && p->isFragment());
    const QRect region(QPoint(p->region.x0, p->region.y0), QPoint(p->region.x1, p->region.y1));
    const auto within = [](int outside, int limit) {
        return limit >= 0 ? std::abs(outside) <= limit : outside == limit;
    };
    QVERIFY2(within(covered.left() - region.left(), allowed.left()), "left edge");
    QVERIFY2(within(region.right() - covered.right(), allowed.right()), "right edge");
    QVERIFY2(within(covered.top() - region.top(), allowed.top()), "top edge");
    QVERIFY2(within(region.bottom() - covered.bottom(), allowed.bottom()), "bottom edge");
}

void PicturesTest::transparency_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("transparent"); // -1: some, around the figures
    for (const assets::Picture &p : assets::kPictures)
        QTest::newRow(p.name.c_str()) << qstr(p.name)
                                     << (p.name == "LightRed" || p.name == "LightGreen" ? 420
                                         : p.name == "Arrow"                           ? 232
                                         : p.name == "Form10.Image1"                   ? -1
                                                                                       : 0);
}

// Pixels are fully transparent or fully opaque; only the lights, the arrow and
// the farewell picture have transparent ones.
void PicturesTest::transparency()
{
    QFETCH(QString, name);
    QFETCH(int, transparent);
    const QImage img = image(name.toStdString(), 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            QVERIFY2(a == 0 || a == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    const int clear = transparentPixels(img);
    if (transparent >= 0) {
        QCOMPARE(clear, transparent);
    } else {
        QVERIFY(clear > 0 && clear < img.width() * img.height());
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // a background, not a frame
    }
}

// The red and green lights are transparent at exactly the same pixels.
void PicturesTest::lightsShareOneMask()
{
    for (int scale : assets::kScales) {
        const QImage red = image("LightRed", scale), green = image("LightGreen", scale);
        QCOMPARE(red.size(), green.size());
        for (int y = 0; y < red.height(); ++y)
            for (int x = 0; x < red.width(); ++x)
                QCOMPARE(qAlpha(red.pixel(x, y)) == 0, qAlpha(green.pixel(x, y)) == 0);
    }
}

// Natural size, natural size in a 2-px sunken border, or stretched to the rectangle.
void PicturesTest::elementsDrawAsDeclared()
{
    Run run;
    run.jumpTo(9);
    struct Case { int screen; const char *element; QRect geometry; };
    const Case cases[] = {
        {1, "Image1", {48, 376, 653 + 4, 86 + 4}}, // photograph, bordered
        {1, "Image2", {440, 256, 157, 84}},        // loose fragment, natural
        {1, "ImageRed1", {360, 496, 37, 46}},      // light, natural
        {1, "Image4", {544, 176, 25, 33}},         // the light, stretched small
        {1, "Image5", {704, 184, 25, 25}},         // the arrow, stretched small
        {9, "Image1", {768, 112, 129, 337}},       // the cylinder, distorted
        {9, "ImageNext", {872, 536, 57, 57}},      // the arrow, stretched large
    };
    for (const Case &c : cases) {
        ui::Screen *s = run.screen(c.screen);
        auto *pic = s->findChild<ui::Picture *>(qstr(c.element));
        QVERIFY2(pic, c.element);
        QCOMPARE(pic->geometry(), c.geometry);
    }

    // The bordered photograph shows its picture unscaled inside the border.
    auto *photo = run.screen(1)->findChild<ui::Picture *>("Image1");
    const QImage drawn = photo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = image("Form1.Image1", 1).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(2, 2, picture.width(), picture.height()), picture);
    QVERIFY(drawn.pixel(0, 0) != picture.pixel(0, 0) || drawn.pixel(1, 1) != picture.pixel(0, 0));
    grab(run.screen(1), "pictures-Form1.png");
}

// A light's corners show the window behind it, or the picture it lies over.
void PicturesTest::transparentPixelsShowWhatLiesBehind()
{
    Run run;
    run.jumpTo(8);
    ui::Screen *s = run.screen(8);
    const QImage window = s->grab().toImage();
    const QImage light = image("LightRed", 1);
    // Form8's ImageRed1 lies over the corner of the loose picture Image4.
    auto *red = s->findChild<ui::Picture *>("ImageRed1");
    auto *loose = s->findChild<ui::Picture *>("Image4");
    const QImage under = image("Form8.Image4", 1);
    int checked = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x) {
            const QPoint at = red->geometry().topLeft() + QPoint(x, y);
            if (qAlpha(light.pixel(x, y)) == 255) {
                QCOMPARE(window.pixel(at), light.pixel(x, y));
            } else if (loose->geometry().contains(at)) {
                QCOMPARE(window.pixel(at), under.pixel(at - loose->geometry().topLeft()));
                ++checked;
            } else {
                QCOMPARE(QColor(window.pixel(at)), s->palette().color(QPalette::Window));
            }
        }
    QVERIFY(checked > 0);
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
