// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/render.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>
#include <cstring>

namespace quiz::assets {

// Built on the first call and kept for the program's life, so pointers a catalogue hands out into
// it stay valid. No row is a fragment; the icon keeps the default Opaque alpha, and the lights and
// arrow are Hard.
const std::array<Picture, 4> &ownPictureRows()
{
    static const std::array<Picture, 4> rows{
        {{.name = QStringLiteral("Icon"), .art = QStringLiteral("icon.svg"), .width = 32, .height = 32},
         {.name = QStringLiteral("LightRed"), .art = QStringLiteral("light-red.svg"), .width = kLightSize.width(),
          .height = kLightSize.height(), .alpha = Alpha::Hard},
         {.name = QStringLiteral("LightGreen"), .art = QStringLiteral("light-green.svg"),
          .width = kLightSize.width(), .height = kLightSize.height(), .alpha = Alpha::Hard},
         {.name = QStringLiteral("Arrow"), .art = QStringLiteral("arrow.svg"), .width = kArrowSize.width(),
          .height = kArrowSize.height(),
          .alpha = Alpha::Hard}}};
    return rows;
}

void useFontsBeside(const QString &artFolder)
{
    // Folders already seen: a second call for the same folder returns at once, so no face is added
    // twice.
    static QStringList known;
    if (known.contains(artFolder))
        return;
    known << artFolder;
    const QDir fonts(artFolder);
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

QImage renderArt(const QString &svgPath, int w, int h)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    // Filled with transparency first, so whatever the art leaves uncovered has alpha 0, which
    // finishAlpha then names for opaque art or clears for hard-edged art.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, w, h));
    p.end();
    // Painted premultiplied, then turned into straight ARGB32, so finishAlpha reads colours
    // unscaled by alpha and can set alpha to 255 without changing them.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage finishAlpha(QImage img, Alpha alpha, QString *problem)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (alpha == Alpha::Opaque) {
                // Only the first pixel that is not opaque is named; opaque art is left as it is
                // here and loses its alpha in the conversion below.
                if (a != 255 && problem && problem->isEmpty())
                    *problem = QCoreApplication::translate("quiz::pack::Loader",
                                                           "pixel (%1, %2) is not opaque; the art needs a background")
                                   .arg(x)
                                   .arg(y);
            } else if (a < 128) {
                // Alpha 127 or less becomes 0, fully transparent black; 128 and above keeps its
                // colour at alpha 255.
                line[x] = 0;
            } else {
                line[x] = qRgba(qRed(px), qGreen(px), qBlue(px), 255);
            }
        }
    }
    return alpha == Alpha::Opaque ? img.convertToFormat(QImage::Format_RGB32) : img;
}

// Each edge is scaled and rounded on its own, so neighbouring fragments meet without gap or
// overlap: x0 10 to x1 19 at 1.5 gives 15 to lround(30) - 1 = 29, and a neighbour from 20 starts
// at 30.
QRect scaledRegion(const Region &r, qreal scale)
{
    const int left = int(std::lround(r.x0 * scale)), top = int(std::lround(r.y0 * scale));
    return QRect(QPoint(left, top), QPoint(int(std::lround((r.x1 + 1) * scale)) - 1,
                                           int(std::lround((r.y1 + 1) * scale)) - 1));
}

QString drawnFileName(const QString &art, int width, int height, int scale)
{
    // A .svg or .png ending is stripped in any case; at scale 1 there is no suffix, so "ruler.svg"
    // at 653 x 86 is "ruler-653x86.pixels".
    QString stem = art;
    if (stem.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || stem.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        stem.chop(4);
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral("%1-%2x%3%4.pixels").arg(stem).arg(width).arg(height).arg(suffix);
}

namespace {
// "QZP1", then width, height and QImage::Format as 32-bit numbers of this machine's order.
constexpr char kPixelsMagic[4] = {'Q', 'Z', 'P', '1'};
constexpr qsizetype kPixelsHeader = 16;
}

QByteArray drawnPixels(const QImage &drawn)
{
    const quint32 header[3] = {quint32(drawn.width()), quint32(drawn.height()), quint32(drawn.format())};
    QByteArray out(kPixelsMagic, 4);
    out.append(reinterpret_cast<const char *>(header), sizeof header);
    // Exactly width x 4 bytes a row, whatever padding the scanline has.
    for (int y = 0; y < drawn.height(); ++y)
        out.append(reinterpret_cast<const char *>(drawn.constScanLine(y)), drawn.width() * 4);
    return out;
}

QImage predrawn(const QString &folder, const Picture &photo, int scale)
{
    const QResource file(folder + u'/' + drawnFileName(photo.art, photo.width, photo.height, scale));
    if (!file.isValid())
        return {};
    const QByteArray data = file.uncompressedData();
    quint32 header[3] = {};
    if (data.size() < kPixelsHeader || !data.startsWith(QByteArray(kPixelsMagic, 4)))
        return {};
    // Copied out rather than read in place, as the resource data need not be aligned for 32-bit
    // numbers.
    std::memcpy(header, data.constData() + 4, sizeof header);
    const auto [w, h, format] = header;
    // Any other size or format, or a length other than header plus w x h x 4, gives a null image:
    // the Arrow at 2 must be 66 x 66 and 16 + 66 x 66 x 4 = 17440 bytes.
    if (w != quint32(photo.width * scale) || h != quint32(photo.height * scale)
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        || data.size() != kPixelsHeader + qsizetype(w) * h * 4)
        return {};
    QImage img{int(w), int(h), QImage::Format(format)};
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(img.scanLine(y), data.constData() + kPixelsHeader + qsizetype(y) * w * 4, w * 4);
    return img;
}

QPixmap cut(const Picture &picture, const QImage &photo, qreal scale)
{
    QImage img = picture.isFragment() ? photo.copy(scaledRegion(picture.region, scale)) : photo;
    // The ratio makes the pixmap's logical size its 1x size: a region 10 pixels wide at 2 is 20
    // pixels, laid out as 10.
    img.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(img));
}

namespace {
QString drawnKey(const Picture &photo, qreal ratio) { return photo.name + QStringLiteral("@") + QString::number(ratio); }
}

void ArtDrawer::keep(const Picture &photo, qreal ratio, const QImage &drawn) { m_drawn.insert(drawnKey(photo, ratio), drawn); }

QImage ArtDrawer::drawn(const Picture &photo, qreal ratio) const { return m_drawn.value(drawnKey(photo, ratio)); }

void ArtDrawer::forget(const Picture &photo, qreal ratio) { m_drawn.remove(drawnKey(photo, ratio)); }

QPixmap ArtDrawer::draw(const Picture &picture, const Picture &photo, const std::function<QImage(int, int)> &drawArt,
                        qreal ratio)
{
    const QString key = drawnKey(photo, ratio);
    auto it = m_drawn.constFind(key);
    if (it == m_drawn.constEnd()) {
        // The photograph's 1x size times the ratio, rounded: 33 x 33 at 1.5 is 50 x 50.
        const QImage art = drawArt(int(std::lround(photo.width * ratio)), int(std::lround(photo.height * ratio)));
        // A null drawing is kept too, so art that cannot be drawn is not tried again at this ratio
        // until forget; cut then gives a null pixmap.
        it = m_drawn.insert(key, art.isNull() ? art : finishAlpha(art, photo.alpha));
    }
    return cut(picture, *it, ratio);
}

BuiltArt::BuiltArt(QString artFolder, QString drawnFolder)
    : m_artFolder(std::move(artFolder)), m_drawnFolder(std::move(drawnFolder))
{
}

QPixmap BuiltArt::pixmap(const Picture &picture, const Picture &photo, qreal scale)
{
    // Compared exactly: only scales 1 and 2 have files from the build; any other is drawn now,
    // after the art's faces are known.
    if (scale != 1.0 && scale != 2.0) {
        // Drawn from the art at that scale, so that it is as sharp as the text beside it.
        useFontsBeside(m_artFolder);
        const QString art = m_artFolder + u'/' + photo.art;
        return m_drawer.draw(picture, photo, [&](int w, int h) { return renderArt(art, w, h); }, scale);
    }
    const QString key = drawnKey(photo, scale);
    // Only the photograph read last is held, null or not, so a missing file is not looked up again
    // until another photograph or scale is asked for.
    if (key != m_lastKey) {
        m_last = predrawn(m_drawnFolder, photo, int(scale));
        m_lastKey = key;
    }
    return m_last.isNull() ? QPixmap() : cut(picture, m_last, scale);
}

} // namespace quiz::assets
