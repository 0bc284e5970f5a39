// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/render.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace quiz::assets {

QImage renderArt(const QString &svgPath, int w, int h)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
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
                if (a != 255 && problem && problem->isEmpty())
                    *problem = QStringLiteral("pixel (%1, %2) is not opaque; the art needs a background").arg(x).arg(y);
            } else if (a < 128) {
                line[x] = 0;
            } else {
                line[x] = qRgba(qRed(px), qGreen(px), qBlue(px), 255);
            }
        }
    }
    return alpha == Alpha::Opaque ? img.convertToFormat(QImage::Format_RGB32) : img;
}

QRect scaledRegion(const Region &r, qreal scale)
{
    const int left = int(std::lround(r.x0 * scale)), top = int(std::lround(r.y0 * scale));
    return QRect(QPoint(left, top), QPoint(int(std::lround((r.x1 + 1) * scale)) - 1,
                                           int(std::lround((r.y1 + 1) * scale)) - 1));
}

} // namespace quiz::assets
