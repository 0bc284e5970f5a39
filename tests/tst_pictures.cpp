// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture set: every picture embedded at its size, fragments cut from
// their photographs where their buttons lie, transparency with hard edges,
// and the three ways a picture element draws.

#include "builtin/pictures.h"
#include "quiztest.h"
#include "ui/picture.h"

#include <QPainter>
#include <QSet>

using namespace quiz;
using namespace quiz::test;

namespace {


// The catalogue that holds the named picture: the built-in quiz's, or the program's own.
const assets::Catalogue &catalogueOf(const QString &name)
{
    const assets::Catalogue &quiz = pack::builtIn().pictures();
    return quiz.find(name) ? quiz : assets::ownPictures();
}

const assets::Picture *find(const QString &name) { return catalogueOf(name).find(name); }

// Every picture: the built-in quiz's, then the program's own.
std::vector<const assets::Picture *> allPictures()
{
    std::vector<const assets::Picture *> all = pack::builtIn().pictures().rows();
    for (const assets::Picture *p : assets::ownPictures().rows())
        all.push_back(p);
    return all;
}

QImage image(const QString &name, int scale)
{
    const assets::Catalogue &pictures = catalogueOf(name);
    return pictures.pixmap(*pictures.find(name), scale, scale).toImage().convertToFormat(QImage::Format_ARGB32);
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
    for (const assets::Picture *p : allPictures()) {
        QVERIFY2(!names.contains(p->name), qPrintable(p->name));
        names.insert(p->name);
        for (int scale : assets::kScales)
            QTest::addRow("%s@%dx", qPrintable(p->name), scale) << p->name << scale;
    }
    QCOMPARE(names.size(), 49);
}

// Each picture is embedded, at its pixel size times the device pixel ratio.
void PicturesTest::everyPictureAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const assets::Catalogue &pictures = catalogueOf(name);
    const QPixmap pm = pictures.pixmap(*pictures.find(name), scale, scale);
    QVERIFY(!pm.isNull());
    QCOMPARE(pm.size(), pictures.find(name)->size() * scale);
    QCOMPARE(pm.devicePixelRatio(), qreal(scale));
}

void PicturesTest::fragmentsAreCutFromTheirPhotograph_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const assets::Picture *p : allPictures())
        if (p->isFragment())
            for (int scale : assets::kScales)
                QTest::addRow("%s@%dx", qPrintable(p->name), scale) << p->name << scale;
}

// A fragment is its region of the photograph, pixel for pixel.
void PicturesTest::fragmentsAreCutFromTheirPhotograph()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const assets::Picture *p = find(name);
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
    for (const pack::Task &t : pack::builtIn().quiz().tasks) {
        const QSize photo = find(pack::taskPicture(t.number, 1))->size();
        for (const pack::Fragment &f : t.fragments) {
            // The button's rectangle, less the photograph's place and its 2-px border.
            const QRect button = ui::toPixels(f.button).translated(-ui::toPixels(t.photoLeft, t.photoTop)
                                                                   - QPoint(2, 2));
            const QRect covered = button.intersected(QRect(QPoint(0, 0), photo));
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
    const assets::Picture *p = find(pack::taskPicture(form, k));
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
    for (const assets::Picture *p : allPictures()) {
        const QString art = p->isFragment() ? find(p->photo)->art : p->art;
        QTest::newRow(qPrintable(p->name)) << p->name
                                           << (art == u"light-red.svg" || art == u"light-green.svg" ? 420
                                               : art == u"arrow.svg"                                ? 232
                                               : art == u"farewell.svg"                             ? -1
                                                                                                    : 0);
    }
}

// Pixels are fully transparent or fully opaque; only the lights, the arrow and
// the farewell picture have transparent ones.
void PicturesTest::transparency()
{
    QFETCH(QString, name);
    QFETCH(int, transparent);
    const QImage img = image(name, 1);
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
        const QImage red = image(QStringLiteral("LightRed"), scale), green = image(QStringLiteral("LightGreen"), scale);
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
    const QImage picture = image(QStringLiteral("Form1.Image1"), 1).convertToFormat(QImage::Format_RGB32);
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
    const QImage light = image(QStringLiteral("LightRed"), 1);
    // Form8's ImageRed1 lies over the corner of the loose picture Image4.
    auto *red = s->findChild<ui::Picture *>("ImageRed1");
    auto *loose = s->findChild<ui::Picture *>("Image4");
    const QImage under = image(QStringLiteral("Form8.Image4"), 1);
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
