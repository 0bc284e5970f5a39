// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning the art into pixels, the same way at build time (the embedded 1x
// and 2x pictures) and at run time (any other device pixel ratio).

#include "assets/picturetable.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace quiz::assets {

// The SVG art drawn into a w x h image, or a null image if it cannot be read.
QImage renderArt(const QString &svgPath, int w, int h);
// Opaque art must cover every pixel (a pixel that does not is named in
// *problem); hard-edged art keeps each pixel fully transparent or fully
// opaque (an alpha of one half decides).
QImage finishAlpha(QImage img, Alpha alpha, QString *problem = nullptr);
// A fragment's region of its photograph drawn at the given scale.
QRect scaledRegion(const Region &r, qreal scale);

// The largest picture file read, before anything of it is decoded: its
// width and height in pixels, and the bytes its pixels may take.
inline constexpr int kLargestImageSide = 4096;
inline constexpr int kLargestImageMiB = 64;
// A PNG file as a w x h image (scaled smoothly when its own size differs),
// or a null image if it cannot be read or is larger than the limits above.
QImage readPng(const QString &path, int w, int h);
// The art of a picture, SVG or PNG by its file name, drawn into a w x h image.
QImage drawArt(const QString &path, int w, int h);

// Pictures drawn from their art at any device pixel ratio. A photograph is
// drawn once a ratio and kept; its fragments are cut from it.
class ArtDrawer {
public:
    // The picture, or the fragment cut from its photograph, whose art is at artPath.
    QPixmap draw(const Picture &picture, const Picture &photo, const QString &artPath, qreal ratio);
    // Keeps a photograph already drawn at this ratio and finished.
    void keep(const Picture &photo, qreal ratio, const QImage &drawn);

private:
    QHash<QString, QImage> m_drawn; // by photograph and ratio
};

} // namespace quiz::assets
