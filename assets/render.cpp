// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/render.h"

#include "assets/text.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace quiz::assets {

QImage renderArt(const QString &svgPath, int w, int h)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    // Paints into a premultiplied image, then converts to straight ARGB32 so that finishAlpha can
    // read each pixel's alpha and colour directly.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, w, h));
    p.end();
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
                // Only the first pixel that is not opaque is named; later ones leave *problem as
                // it is, and opaque art keeps its pixels unchanged.
                if (a != 255 && problem && problem->isEmpty())
                    *problem = QStringLiteral("pixel (%1, %2) is not opaque; the art needs a background").arg(x).arg(y);
            } else if (a < 128) {
                // With one half deciding, an alpha of 127 becomes a fully transparent zero pixel
                // and 128 becomes 255 with its colour kept.
                line[x] = 0;
            } else {
                line[x] = qRgba(qRed(px), qGreen(px), qBlue(px), 255);
            }
        }
    }
    // Opaque art drops its alpha channel by becoming RGB32.
    return alpha == Alpha::Opaque ? img.convertToFormat(QImage::Format_RGB32) : img;
}

QRect scaledRegion(const Region &r, qreal scale)
{
    // A region includes x1 and y1: with x0 = 0, x1 = 9 and scale 1.5, left is 0 and right is
    // lround(15) - 1 = 14, 15 pixels wide, so fragments that meet at 1x also meet when scaled.
    const int left = int(std::lround(r.x0 * scale)), top = int(std::lround(r.y0 * scale));
    return QRect(QPoint(left, top), QPoint(int(std::lround((r.x1 + 1) * scale)) - 1,
                                           int(std::lround((r.y1 + 1) * scale)) - 1));
}

namespace {
// One photograph is kept once for each device pixel ratio.
QString drawnKey(const Picture &photo, qreal ratio) { return qstr(photo.name) + QStringLiteral("@") + QString::number(ratio); }
}

void ArtDrawer::keep(const Picture &photo, qreal ratio, const QImage &drawn) { m_drawn.insert(drawnKey(photo, ratio), drawn); }

QImage ArtDrawer::drawn(const Picture &photo, qreal ratio) const { return m_drawn.value(drawnKey(photo, ratio)); }

QPixmap ArtDrawer::draw(const Picture &picture, const Picture &photo, const std::function<QImage(int, int)> &drawArt,
                        qreal ratio)
{
    const QString key = drawnKey(photo, ratio);
    auto it = m_drawn.constFind(key);
    // On a miss, draws the whole photograph at its size times the ratio, e.g. 400 x 300 at 1.5
    // gives 600 x 450. A null result is kept as it is, so it is not drawn again.
    if (it == m_drawn.constEnd()) {
        const QImage art = drawArt(int(std::lround(photo.width * ratio)), int(std::lround(photo.height * ratio)));
        it = m_drawn.insert(key, art.isNull() ? art : finishAlpha(art, photo.alpha));
    }
    // A fragment is copied out of the kept photograph.
    QImage img = picture.isFragment() ? it->copy(scaledRegion(picture.region, ratio)) : *it;
    img.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(img);
}

} // namespace quiz::assets
