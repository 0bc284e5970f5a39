// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning the art into pixels, the same way at build time (the embedded 1x
// and 2x pictures) and at run time (any other device pixel ratio).

#include "assets/picture.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>

namespace quiz::assets {

// The program's own pictures, whatever its quiz: "Icon", "LightRed",
// "LightGreen" and "Arrow", drawn from the art beside the built-in quiz.
const std::array<Picture, 4> &ownPictureRows();

// Makes the faces (*.ttf) kept with the art in artFolder known, once a
// folder: the art's lettering is drawn in them.
void useFontsBeside(const QString &artFolder);

// The SVG art drawn into a w x h image, or a null image if it cannot be read.
QImage renderArt(const QString &svgPath, int w, int h);
// Opaque art must cover every pixel (a pixel that does not is named in
// *problem); hard-edged art keeps each pixel fully transparent or fully
// opaque (an alpha of one half decides).
QImage finishAlpha(QImage img, Alpha alpha, QString *problem = nullptr);
// A fragment's region of its photograph drawn at the given scale.
QRect scaledRegion(const Region &r, qreal scale);
// Pictures drawn at build time are kept as their pixels, as they are in
// memory, after a small header: a screen takes them without decoding, and
// the resource compiler packs them as tightly as PNG would.
QByteArray drawnPixels(const QImage &drawn);
// A photograph as drawn at build time at scale 1 or 2, from its file under
// folder; null if there is no such file.
QImage predrawn(const QString &folder, const Picture &photo, int scale);
// The picture from its photograph drawn at this scale: the whole, or the
// fragment's region of it.
QPixmap cut(const Picture &picture, const QImage &photo, qreal scale);

// The largest raster picture decoded, checked from its header before
// anything of it is decoded: its width and height in pixels, and the bytes
// its pixels may take.
inline constexpr int kLargestImageSide = 4096;
inline constexpr int kLargestImageMiB = 64;

// Pictures drawn from their art at any device pixel ratio. A photograph is
// drawn once a ratio and kept; its fragments are cut from it.
class ArtDrawer {
public:
    // The picture, or the fragment cut from its photograph, whose art
    // drawArt draws into a w x h image.
    QPixmap draw(const Picture &picture, const Picture &photo, const std::function<QImage(int w, int h)> &drawArt,
                 qreal ratio);
    // Keeps a photograph already drawn at this ratio and finished.
    void keep(const Picture &photo, qreal ratio, const QImage &drawn);
    // The photograph as kept at this ratio, or a null image.
    QImage drawn(const Picture &photo, qreal ratio) const;
    // Lets go of the photograph drawn at this ratio: it is drawn again if asked for again.
    void forget(const Picture &photo, qreal ratio);

private:
    QHash<QString, QImage> m_drawn; // by photograph and ratio
};

// The program's own pictures: drawn at build time at 1x and 2x into files
// under drawnFolder, and drawn at any other ratio from their art under
// artFolder, which is the program's and trusted.
class BuiltArt {
public:
    BuiltArt(QString artFolder, QString drawnFolder);
    QPixmap pixmap(const Picture &picture, const Picture &photo, qreal scale);

private:
    QString m_artFolder, m_drawnFolder;
    ArtDrawer m_drawer;
    // The photograph read last: a screen asks for it and then for each of its fragments.
    QString m_lastKey;
    QImage m_last;
};

} // namespace quiz::assets
