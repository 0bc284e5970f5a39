// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pack's art from a stranger: the SVG reader keeps drawing and nothing
// else, refuses what could reach outside the picture with its reason, and
// keeps its limits to the element; a drawing of unknown cost ends within its
// budget of processor time and memory, whatever it does.

#include "assets/contained.h"
#include "assets/render.h"
#include "pack/art.h"
#include "hostilefiles.h"
#include "packfixture.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <csignal>
#include <ctime>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace quiz;
using test::showsQuarters;
using test::svgQuarters;

namespace {

const QString kHead = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                     "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='30'>");

QByteArray svg(const QString &body) { return (kHead + body + QStringLiteral("</svg>")).toUtf8(); }

using test::encoded;

QByteArray grey(int w, int h, const char *format = "png")
{
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(128);
    return encoded(img, format);
}

// A picture of noise, whose file is about as large as its pixels.
QByteArray noise(int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = uchar((x * 7919 + y * 104729) % 251);
    return encoded(img, "png");
}

QString image(const QByteArray &data, const char *type = "image/png")
{
    return QStringLiteral("<image width='10' height='10' xlink:href='data:%1;base64,%2'/>")
        .arg(QLatin1String(type), QString::fromLatin1(data.toBase64()));
}

QString nested(int depth)
{
    return QStringLiteral("<g>").repeated(depth) + QStringLiteral("<rect width='1' height='1'/>")
        + QStringLiteral("</g>").repeated(depth);
}

// The upright picture's corners, top left, top right, bottom left, bottom
// right, as quarters of the stored one, for each EXIF orientation 1 to 8.
const QList<int> kUprightQuarters[9] = {{}, {0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1},
                                        {0, 2, 1, 3}, {2, 0, 3, 1}, {3, 1, 2, 0}, {1, 3, 0, 2}};

// How much more memory this process held at its most while work ran than
// before it, in KiB: the kernel's high-water mark, set back to now first.
qint64 peakGrowthKiB(const std::function<void()> &work)
{
    const auto status = [](const char *key) {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toLongLong();
        return qint64(-1);
    };
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        qFatal("the high-water mark of memory cannot be set back");
    reset.close();
    const qint64 before = status("VmRSS:");
    work();
    return status("VmHWM:") - before;
}

// 3 + 98 elements in the group used, 1998 uses of 100 each, and loose rects to make the count.
QString drawnElements(int loose)
{
    return QStringLiteral("<defs><g id='a'>") + QStringLiteral("<rect width='1' height='1'/>").repeated(98)
        + QStringLiteral("</g></defs>") + QStringLiteral("<use xlink:href='#a'/>").repeated(1998)
        + QStringLiteral("<rect width='1' height='1'/>").repeated(loose);
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void decodingIsLimitedFromTheStart_data();
    void decodingIsLimitedFromTheStart();
    void svgIsRefusedWithItsReason_data();
    void svgIsRefusedWithItsReason();
    void svgKeepsOnlyDrawing();
    void svgGivesItsOwnSize_data();
    void svgGivesItsOwnSize();
    void rasterIsTakenByItsFirstBytes();
    void rasterIsReadFromItsHeader_data();
    void rasterIsReadFromItsHeader();
    void jpegIsDrawnUpright_data();
    void jpegIsDrawnUpright();
    void largeRasterIsDecodedAtTheShownSize_data();
    void largeRasterIsDecodedAtTheShownSize();
    void svgInUnitsIsDrawnFillingItsSize_data();
    void svgInUnitsIsDrawnFillingItsSize();
    void pngTextIsLeftUnread();
    void lengthsInsideInUnitsAreUserUnits_data();
    void lengthsInsideInUnitsAreUserUnits();
    void drawingEndsWithinItsBudget_data();
    void drawingEndsWithinItsBudget();
};

void ArtTest::decodingIsLimitedFromTheStart_data()
{
    QTest::addColumn<int>("extraRows");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("up to the limit") << 0 << true;
    QTest::newRow("past the limit") << 1 << false;
}

// From the start, before any picture of a pack is read, every decoding in
// the process is held to the largest picture a pack may hold: a picture
// inside an SVG too, which the renderer decodes itself, unchecked.
void ArtTest::decodingIsLimitedFromTheStart()
{
    QFETCH(int, extraRows);
    QFETCH(bool, drawn);
    // Qt counts 4 bytes a pixel, whatever the picture's own format.
    const int rows = (assets::kLargestImageMiB << 20) / 4 / assets::kLargestImageSide + extraRows;
    if (!drawn) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exceeds the current allocation limit of %1 "
                                                                             "megabytes").arg(assets::kLargestImageMiB)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not create image from")));
    }
    QImage img(40, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QSvgRenderer(svg(image(grey(assets::kLargestImageSide, rows)))).render(&p);
    p.end();
    QCOMPARE(qAlpha(img.pixel(5, 5)) == 255, drawn);
}

void ArtTest::svgIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("fault"); // a part of the reason; empty if it is taken

    QTest::newRow("plain drawing") << svg("<rect width='40' height='30' fill='url(#g)'/>") << QString();
    QTest::newRow("document type") << QByteArray("<!DOCTYPE svg [<!ENTITY a 'x'>]>") + svg("<text>&a;</text>")
                                   << "declares a document type";
    QTest::newRow("style sheet from a file") << QByteArray("<?xml-stylesheet href='/etc/x.css' type='text/css'?>") + svg("")
                                             << "refers to a style sheet";
    QTest::newRow("@import") << svg("<style>@import url(/etc/x.css); rect{fill:red}</style>") << "@ rule";
    QTest::newRow("style sheet") << svg("<style>rect.a, #b > g { fill: #c00; stroke: url(#g) }</style>") << QString();
    QTest::newRow("style url of a file") << svg("<rect style='fill:url(/etc/passwd)'/>") << "refers to \"url(/etc/passwd)\"";
    QTest::newRow("fill from the network") << svg("<rect fill='url(http://x/y.svg#a)'/>") << "refers to \"url(http://x/y.svg#a)\"";
    QTest::newRow("CSS escape") << svg("<rect style='fill:\\75rl(/etc/passwd)'/>") << "backslash";
    QTest::newRow("image from a file") << svg("<image xlink:href='file:///etc/hostname' width='1' height='1'/>")
                                       << "refers to \"file:///etc/hostname\"";
    QTest::newRow("image beside it") << svg("<image href='photo.png' width='1' height='1'/>") << "refers to \"photo.png\"";
    QTest::newRow("image named #") << svg("<image xlink:href='#a.svg' width='1' height='1'/>") << "refers to \"#a.svg\"";
    QTest::newRow("use of another file") << svg("<use xlink:href='other.svg#a'/>") << "refers to \"other.svg#a\"";
    QTest::newRow("SVG inside") << svg(image(svg("<image xlink:href='/etc/x.png'/>"), "image/svg+xml"))
                                << "holds a picture of type \"image/svg+xml\"";
    QTest::newRow("PNG inside") << svg(image(grey(8, 8))) << QString();
    QTest::newRow("JPEG inside") << svg(image(grey(8, 8, "jpeg"), "image/jpeg")) << QString();
    QTest::newRow("GIF said to be PNG") << svg(image("GIF89a\x08\0\x08\0")) << "not the image/png it says it is";
    QTest::newRow("PNG cut short") << svg(image(noise(64, 64).left(noise(64, 64).size() / 2))) << "cannot be decoded whole";
    QTest::newRow("PNG of the largest side") << svg(image(grey(assets::kLargestImageSide, 1))) << QString();
    QTest::newRow("PNG past the largest side") << svg(image(grey(assets::kLargestImageSide + 1, 1)))
                                               << "is 4097 x 1 pixels; allowed: up to 4096 x 4096";
    const QByteArray largest = grey(assets::kLargestImageSide, assets::kLargestImageSide);
    QTest::newRow("pictures inside up to the limit") << svg(image(largest) + image(largest)) << QString();
    QTest::newRow("pictures inside past the limit") << svg(image(largest) + image(largest) + image(grey(1, 1)))
                                                    << "more than 32 million pixels";
    // A picture inside is decoded in a child; what its structure asks of a decoder is counted before.
    QTest::newRow("JPEG inside of the most scans") << svg(image(hostile::jpegWithScans(64, 48, 100), "image/jpeg"))
                                                   << QString();
    QTest::newRow("JPEG inside of a scan more") << svg(image(hostile::jpegWithScans(64, 48, 101), "image/jpeg"))
                                                << "holds a picture that is a JPEG picture of more than 100 scans";
    const QByteArray jpeg = grey(64, 48, "jpeg");
    QTest::newRow("JPEG inside cut short") << svg(image(jpeg.left(jpeg.size() - 2), "image/jpeg"))
                                           << "holds a picture that is a JPEG picture cut short";
    QByteArray taller = jpeg;
    taller[taller.indexOf("\xff\xc0") + 6] = char(96); // 48 rows said to be 96
    QTest::newRow("JPEG inside taller than its data") << svg(image(taller, "image/jpeg"))
                                                      << "cannot be decoded whole (it is damaged or cut short)";
    QTest::newRow("svg in svg") << svg("<svg><rect/></svg>") << "holds an <svg> inside";
    QTest::newRow("use of its own group") << svg("<g id='a'><use xlink:href='#a'/></g>") << "round in a circle";
    QTest::newRow("gradients naming each other")
        << svg("<linearGradient id='a' xlink:href='#b'/><linearGradient id='b' xlink:href='#a'/>") << "round in a circle";
    QTest::newRow("elements up to the limit") << svg(drawnElements(99)) << QString();
    QTest::newRow("elements past the limit") << svg(drawnElements(100)) << "draws more than 200000 elements";
    QTest::newRow("nested up to the limit") << svg(nested(pack::kMaxSvgDepth - 2)) << QString();
    QTest::newRow("nested past the limit") << svg(nested(pack::kMaxSvgDepth - 1)) << "nested more than 200 deep";
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char *>(QString::fromUtf8(svg("")).utf16()),
                                          QString::fromUtf8(svg("")).size() * 2)
                            << "is saved as UTF-16 text";
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfe<\0s\0", 6) << "is saved as UTF-16 text";
    QTest::newRow("Windows-1251") << QByteArray("<?xml version='1.0' encoding='windows-1251'?>") + svg("<text>\xcf</text>")
                                  << "is saved as windows-1251 text";
    QTest::newRow("not UTF-8") << kHead.toUtf8() + "<text>\xcf\xff</text></svg>" << "is not UTF-8 text";
    QTest::newRow("not SVG") << QByteArray("<html/>") << "its first element is <html>";
    QTest::newRow("broken") << QByteArray("<svg><g>") << "is not SVG that can be read: line 1";
}

void ArtTest::svgIsRefusedWithItsReason()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, fault);
    const pack::CheckedSvg checked = pack::checkSvg(source);
    if (fault.isEmpty()) {
        QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
        QVERIFY(QSvgRenderer(checked.text).isValid());
    } else {
        QVERIFY2(checked.fault.contains(fault), qPrintable(checked.fault));
        QVERIFY(checked.text.isEmpty());
    }
}

// What is not drawing is left out; what is drawing comes through as it was.
void ArtTest::svgKeepsOnlyDrawing()
{
    const QByteArray source = svg(
        "<sodipodi:namedview xmlns:sodipodi='http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd'/>"
        "<metadata><x>owner</x></metadata><script>alert(1)</script><foreignObject><p>x</p></foreignObject>"
        "<a xlink:href='javascript:alert(1)'><rect x='1' y='2' width='5' height='6' fill='#c00' onclick='x()'/></a>"
        "<text x='3' y='20' font-family='DejaVu Sans' xml:space='preserve'> A <tspan fill='blue'>b</tspan></text>");
    const pack::CheckedSvg checked = pack::checkSvg(source);
    QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
    for (const char *gone : {"sodipodi", "metadata", "owner", "script", "alert", "foreignObject", "onclick"})
        QVERIFY2(!checked.text.contains(gone), gone);
    for (const char *kept : {"<g>", "fill=\"#c00\"", "> A <tspan fill=\"blue\">b</tspan>", "xml:space=\"preserve\""})
        QVERIFY2(checked.text.contains(kept), kept);

    // The same pixels as the source where the source draws only what is kept.
    const QByteArray plain = svg("<rect x='1' y='2' width='5' height='6' fill='#c00'/><circle cx='20' cy='15' r='8' "
                                 "stroke='url(#g)' stroke-dasharray='2 1'/><linearGradient id='g'><stop offset='0' "
                                 "stop-color='#0a0'/><stop offset='1' stop-color='#00a'/></linearGradient>");
    const auto draw = [](const QByteArray &text) {
        QImage img(40, 30, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        QSvgRenderer(text).render(&p);
        p.end();
        return img;
    };
    QCOMPARE(draw(pack::checkSvg(plain).text), draw(plain));
}

void ArtTest::svgGivesItsOwnSize_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pixels") << "width='40' height='30'" << QSize(40, 30);
    QTest::newRow("millimetres, as Inkscape saves") << "width='100mm' height='50mm'" << QSize(378, 189);
    QTest::newRow("points") << "width='72pt' height='36pt'" << QSize(96, 48);
    QTest::newRow("the view box alone") << "viewBox='0 0 120 80'" << QSize(120, 80);
    QTest::newRow("a share of the view box") << "width='50%' height='100%' viewBox='0,0,120,80'" << QSize(60, 80);
    QTest::newRow("none") << "" << QSize();
}

void ArtTest::svgGivesItsOwnSize()
{
    QFETCH(QString, root);
    QFETCH(QSize, size);
    const pack::CheckedSvg checked =
        pack::checkSvg(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' %1/>").arg(root).toUtf8());
    QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
    QCOMPARE(checked.size, size);
}

// A file is what its first bytes say, whatever its name; a raster is
// decoded only by the reader of its own kind, its size read first.
void ArtTest::rasterIsTakenByItsFirstBytes()
{
    QString name;
    QCOMPARE(pack::sniff(grey(2, 2)), pack::ArtFormat::Png);
    QCOMPARE(pack::sniff(grey(2, 2, "jpeg")), pack::ArtFormat::Jpeg);
    QCOMPARE(pack::sniff("\xef\xbb\xbf <svg/>"), pack::ArtFormat::Svg);
    QCOMPARE(pack::sniff("GIF89a", &name), pack::ArtFormat::Other);
    QCOMPARE(name, QStringLiteral("a GIF picture"));
    QCOMPARE(pack::sniff("\x1f\x8b\x08", &name), pack::ArtFormat::Other);
    QCOMPARE(name, QStringLiteral("compressed"));

    QString fault;
    QCOMPARE(pack::decodeRaster(grey(5, 3), pack::ArtFormat::Png, &fault).size(), QSize(5, 3));
    // Neither a JPEG nor a GIF is read as PNG, though readers of both are at hand to guess.
    const QByteArray gif("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02D\x01\0;", 35);
    QCOMPARE(QImage::fromData(gif).size(), QSize(1, 1));
    for (const QByteArray &other : {grey(5, 3, "jpeg"), gif}) {
        QVERIFY(pack::decodeRaster(other, pack::ArtFormat::Png, &fault).isNull());
        QVERIFY2(fault.contains(QLatin1String("is not a PNG picture that can be read")), qPrintable(fault));
    }
    QVERIFY(pack::decodeRaster(grey(1, assets::kLargestImageSide + 1, "jpeg"), pack::ArtFormat::Jpeg, &fault).isNull());
    QVERIFY2(fault.contains(QLatin1String("is 1 x 4097 pixels")), qPrintable(fault));
}

void ArtTest::rasterIsReadFromItsHeader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size"); // upright
    QTest::addColumn<QString>("fault"); // empty if it is taken
    const int png = int(pack::ArtFormat::Png), jpeg = int(pack::ArtFormat::Jpeg);
    const QByteArray stored = encoded(test::quarters(40, 20), "jpeg");
    QTest::newRow("PNG") << encoded(test::quarters(40, 20), "png") << png << QSize(40, 20) << QString();
    QTest::newRow("JPEG") << stored << jpeg << QSize(40, 20) << QString();
    for (int o = 1; o <= 8; ++o)
        QTest::addRow("JPEG of EXIF orientation %d", o)
            << test::withOrientation(stored, o) << jpeg << (o >= 5 ? QSize(20, 40) : QSize(40, 20)) << QString();
    // The largest from both sides, as a teacher reads the limit.
    QTest::newRow("PNG of 50 megapixels") << grey(10000, 5000) << png << QSize(10000, 5000) << QString();
    QTest::newRow("PNG of a row more") << grey(10000, 5001) << png << QSize()
                                       << "is 10000 x 5001 pixels (50.01 megapixels); allowed: up to 50 megapixels; "
                                          "save it smaller";
    QTest::newRow("JPEG of 50 megapixels") << grey(5000, 10000, "jpeg") << jpeg << QSize(5000, 10000) << QString();
    QTest::newRow("JPEG of a column more") << grey(5001, 10000, "jpeg") << jpeg << QSize()
                                           << "is 5001 x 10000 pixels (50.01 megapixels); allowed: up to 50 megapixels";
    QTest::newRow("JPEG turned, said upright") << test::withOrientation(grey(5001, 10000, "jpeg"), 6) << jpeg << QSize()
                                               << "is 10000 x 5001 pixels (50.01 megapixels)";
    QTest::newRow("well past the limit") << grey(8000, 7000, "jpeg") << jpeg << QSize()
                                         << "is 8000 x 7000 pixels (56 megapixels)";
    QTest::newRow("JPEG said to be PNG") << stored << png << QSize() << "is not a PNG picture that can be read";
}

// A raster picture is taken by its header alone: its size upright, within
// the limit; nothing of it is decoded yet.
void ArtTest::rasterIsReadFromItsHeader()
{
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(QString, fault);
    const pack::Raster raster = pack::readRaster(file, pack::ArtFormat(format));
    if (fault.isEmpty()) {
        QVERIFY2(raster.fault.isEmpty(), qPrintable(raster.fault));
        QCOMPARE(raster.size, size);
        QCOMPARE(raster.file, file);
    } else {
        QVERIFY2(raster.fault.contains(fault), qPrintable(raster.fault));
        QVERIFY(raster.file.isEmpty());
    }
}

void ArtTest::jpegIsDrawnUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("where");
    for (int o = 1; o <= 8; ++o)
        for (const auto &[where, name] : {std::pair{0, "here at its size"}, {1, "here, reduced by its decoder"},
                                          {2, "in a child"}})
            QTest::addRow("orientation %d, %s", o, name) << o << where;
}

// A photograph is shown as the phone that took it shows it: turned or
// mirrored as its EXIF orientation says, wherever it is decoded and at
// whatever size.
void ArtTest::jpegIsDrawnUpright()
{
    QFETCH(int, orientation);
    QFETCH(int, where);
    const pack::Raster raster = pack::readRaster(
        test::withOrientation(encoded(test::quarters(160, 80), "jpeg"), orientation), pack::ArtFormat::Jpeg);
    QVERIFY2(raster.fault.isEmpty(), qPrintable(raster.fault));
    const QSize shown = where == 1 ? raster.size / 2 : raster.size;
    QImage drawn;
    if (where < 2) {
        drawn = pack::drawRasterHere(raster, shown);
    } else {
        const assets::ContainedDrawing child = assets::drawContained({pack::rasterJob(raster, shown)}).front();
        QCOMPARE(int(child.outcome), int(assets::Drawn::Done));
        drawn = child.image;
    }
    QCOMPARE(drawn.size(), shown);
    showsQuarters(drawn, kUprightQuarters[orientation]);
}

void ArtTest::largeRasterIsDecodedAtTheShownSize_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("here"); // decoded in this process
    const auto grey = [](int w, int h, const char *format) {
        return encoded(test::quarters(w, h, QImage::Format_Grayscale8), format);
    };
    const int png = int(pack::ArtFormat::Png), jpeg = int(pack::ArtFormat::Jpeg);
    // Qt's PNG reader decodes whole: only a child does that.
    QTest::newRow("PNG of 50 megapixels") << grey(10000, 5000, "png") << png << QSize(300, 150) << false;
    QTest::newRow("PNG of twice the size shown") << grey(600, 300, "png") << png << QSize(300, 150) << false;
    QTest::newRow("PNG at the size shown") << grey(300, 150, "png") << png << QSize(300, 150) << true;
    QTest::newRow("PNG smaller than shown") << grey(150, 75, "png") << png << QSize(300, 150) << true;
    // The JPEG decoder decodes at an eighth of the size, a quarter or a half
    // where that is no smaller than shown.
    QTest::newRow("JPEG of 50 megapixels") << grey(10000, 5000, "jpeg") << jpeg << QSize(300, 150) << true;
    QTest::newRow("JPEG of 50 megapixels, shown as large as may be")
        << grey(10000, 5000, "jpeg") << jpeg << QSize(2000, 2000) << true;
    QTest::newRow("JPEG of 50 megapixels, no wider than shown")
        << grey(2000, 25000, "jpeg") << jpeg << QSize(2000, 2000) << false;
}

// A large photograph is decoded at the size it is shown at: in this process
// only where the decoder reduces it as it decodes, else in a child, so that
// the program never holds its pixels at full size.
void ArtTest::largeRasterIsDecodedAtTheShownSize()
{
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    QFETCH(QSize, shown);
    QFETCH(bool, here);
    const pack::Raster raster = pack::readRaster(file, pack::ArtFormat(format));
    QVERIFY2(raster.fault.isEmpty(), qPrintable(raster.fault));
    QCOMPARE(pack::drawRasterHere(raster, shown).isNull(), !here);
    assets::ContainedDrawing drawn;
    const qint64 more = peakGrowthKiB([&] { drawn = pack::drawRaster(raster, shown); });
    QCOMPARE(int(drawn.outcome), int(assets::Drawn::Done));
    QCOMPARE(drawn.image.size(), shown);
    showsQuarters(drawn.image, kUprightQuarters[1], QImage::Format_Grayscale8);
    // Its pixels whole take four bytes each (190 MiB at 50 megapixels): this
    // process holds less than half that at any moment. (Of a small picture,
    // the shown pixels themselves may come near that.)
    const qint64 wholeKiB = qint64(raster.stored.width()) * raster.stored.height() * 4 / 1024;
    if (wholeKiB > 32 << 10)
        QVERIFY2(more < wholeKiB / 2, qPrintable(QStringLiteral("%1 MiB more at the most, of %2 MiB whole")
                                                     .arg(more >> 10).arg(wholeKiB >> 10)));
}

void ArtTest::svgInUnitsIsDrawnFillingItsSize_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QSizeF>("user"); // the size of its drawing in user units
    QTest::addColumn<QSize>("size");
    // A view box in the units of the page, as Inkscape and Illustrator save it.
    QTest::newRow("millimetres") << "width='80mm' height='40mm' viewBox='0 0 80 40'" << QSizeF(80, 40)
                                 << QSize(302, 151);
    QTest::newRow("centimetres") << "width='8cm' height='4cm' viewBox='0 0 8 4'" << QSizeF(8, 4) << QSize(302, 151);
    QTest::newRow("inches") << "width='3in' height='1.5in' viewBox='0 0 3 1.5'" << QSizeF(3, 1.5) << QSize(288, 144);
    QTest::newRow("points") << "width='216pt' height='108pt' viewBox='0 0 216 108'" << QSizeF(216, 108)
                            << QSize(288, 144);
    QTest::newRow("picas") << "width='18pc' height='9pc' viewBox='0 0 18 9'" << QSizeF(18, 9) << QSize(288, 144);
    QTest::newRow("units in capitals") << "width='80MM' height='40MM' viewBox='0 0 80 40'" << QSizeF(80, 40)
                                       << QSize(302, 151);
    // No view box: the user units are pixels at 96 to the inch.
    QTest::newRow("millimetres, no view box") << "width='80mm' height='40mm'" << QSizeF(80 * 96 / 25.4, 40 * 96 / 25.4)
                                              << QSize(302, 151);
    QTest::newRow("inches, no view box") << "width='3in' height='1.5in'" << QSizeF(288, 144) << QSize(288, 144);
    QTest::newRow("points, no view box") << "width='216pt' height='108pt'" << QSizeF(288, 144) << QSize(288, 144);
    // As they were.
    QTest::newRow("pixels") << "width='300px' height='150px'" << QSizeF(300, 150) << QSize(300, 150);
    QTest::newRow("no units, no view box") << "width='300' height='150'" << QSizeF(300, 150) << QSize(300, 150);
    QTest::newRow("a share of the view box") << "width='100%' height='100%' viewBox='0 0 300 150'" << QSizeF(300, 150)
                                             << QSize(300, 150);
}

// Art sized in the units of paper is as large as those units at 96 pixels
// to the inch, and drawn filling that size: no bars, nothing cut off.
void ArtTest::svgInUnitsIsDrawnFillingItsSize()
{
    QFETCH(QString, root);
    QFETCH(QSizeF, user);
    QFETCH(QSize, size);
    const pack::CheckedSvg checked = pack::checkSvg(svgQuarters(root, user.width(), user.height()));
    QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
    QCOMPARE(checked.size, size);
    // Drawn as a pack's art is drawn.
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    QSvgRenderer(checked.text).render(&p, QRectF(QPointF(), QSizeF(size)));
    p.end();
    showsQuarters(drawn, kUprightQuarters[1]);
    QString problem;
    assets::finishAlpha(drawn, assets::Alpha::Opaque, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A PNG's compressed text, which libpng would inflate while reading the
// header (8 MB a chunk), is never read: the header costs kilobytes, and the
// picture goes on to be drawn, inside an SVG too, without it.
void ArtTest::pngTextIsLeftUnread()
{
    const QByteArray file = hostile::pngWithText(60, 7'900'000);
    pack::Raster raster;
    const qint64 more = peakGrowthKiB([&] { raster = pack::readRaster(file, pack::ArtFormat::Png); });
    QVERIFY2(raster.fault.isEmpty(), qPrintable(raster.fault));
    QCOMPARE(raster.size, QSize(4, 3));
    QVERIFY2(more < 8 << 10, qPrintable(QStringLiteral("%1 KiB more").arg(more)));
    QVERIFY(file.contains("zTXt") && !raster.file.contains("zTXt"));
    QCOMPARE(pack::drawRasterHere(raster, QSize(4, 3)).size(), QSize(4, 3));
    const pack::CheckedSvg checked = pack::checkSvg(svg(image(file)));
    QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
    QVERIFY(!QByteArray::fromBase64(checked.text.split(',').last().split('\'').first()).contains("zTXt"));
}

void ArtTest::lengthsInsideInUnitsAreUserUnits_data()
{
    QTest::addColumn<QString>("background"); // a rect covering the view box of 400 x 300, and a little more
    QTest::newRow("millimetres") << "<rect width='106mm' height='80mm'/>";
    QTest::newRow("inches, in capitals") << "<rect width='4.2IN' height='3.2in'/>";
    QTest::newRow("points, in its style") << "<rect width='301pt' height='226pt' style='stroke-width:1pt'/>";
    QTest::newRow("placed in centimetres") << "<rect x='-1cm' y='-1cm' width='12cm' height='10cm'/>";
    QTest::newRow("no unit") << "<rect width='400' height='300'/>";
}

// A length inside the picture in the units of paper is that many pixels at
// 96 to the inch in its user units, as at its root: a background sized in
// millimetres covers the picture.
void ArtTest::lengthsInsideInUnitsAreUserUnits()
{
    QFETCH(QString, background);
    const pack::CheckedSvg checked = pack::checkSvg(
        QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='105.8333mm' height='79.375mm' "
                       "viewBox='0 0 400 300'>%1</svg>")
            .arg(background)
            .toUtf8());
    QVERIFY2(checked.fault.isEmpty(), qPrintable(checked.fault));
    QCOMPARE(checked.size, QSize(400, 300));
    QImage drawn(checked.size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    QSvgRenderer(checked.text).render(&p, QRectF(QPointF(), QSizeF(checked.size)));
    p.end();
    QString problem;
    assets::finishAlpha(drawn, assets::Alpha::Opaque, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ArtTest::drawingEndsWithinItsBudget_data()
{
    QTest::addColumn<int>("work"); // what the drawing does: see below
    QTest::addColumn<int>("outcome");
    QTest::newRow("draws") << 0 << int(assets::Drawn::Done);
    QTest::newRow("busy within its time") << 1 << int(assets::Drawn::Done);
    QTest::newRow("busy for ever") << 2 << int(assets::Drawn::TooCostly);
    QTest::newRow("asleep for ever") << 3 << int(assets::Drawn::Stuck);
    QTest::newRow("crashes") << 4 << int(assets::Drawn::Failed);
#ifndef __SANITIZE_ADDRESS__
    QTest::newRow("memory within its budget") << 5 << int(assets::Drawn::Done);
    QTest::newRow("memory past its budget") << 6 << int(assets::Drawn::Failed);
#endif
}

void ArtTest::drawingEndsWithinItsBudget()
{
    QFETCH(int, work);
    QFETCH(int, outcome);
    const auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1000 + t.tv_nsec / 1000000;
    };
    const assets::DrawBudget budget{.cpuMs = 400, .memoryMiB = 128, .wallMs = work == 3 ? 300 : 60000};
    const assets::ContainedDrawing drawn = assets::drawContained(QSize(20, 10), [&](QPainter &p) {
        p.fillRect(0, 0, 20, 10, Qt::red);
        const auto start = cpuMs();
        std::vector<char> memory;
        switch (work) {
        case 1: while (cpuMs() - start < 100) {} break;
        case 2: for (;;) memory.push_back(0), memory.clear();
        case 3: for (;;) pause();
        case 4: raise(SIGSEGV); break;
        case 5: memory.assign(64 << 20, 1); break;
        case 6: memory.assign(256 << 20, 1); break;
        }
    }, budget);
    QCOMPARE(int(drawn.outcome), outcome);
    if (drawn.outcome == assets::Drawn::Done)
        QCOMPARE(drawn.image.pixel(19, 9), qRgb(255, 0, 0));
    else
        QVERIFY(drawn.image.isNull());
}

QTEST_MAIN(ArtTest)
#include "tst_art.moc"
