// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack's picture files as the program takes them: known by their first
// bytes, never by their names; a raster picture decoded only after its size
// is read from its header and found within the limits; an SVG parsed by our
// own reader into a checked form that holds nothing but drawing, so that the
// SVG renderer, drawing it from memory, has nothing to fetch.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quiz::pack {

enum class ArtFormat { Svg, Png, Jpeg, Other };

// What the first bytes of a file declare it to be; for any other kind,
// *name says what it is (such as "a GIF picture") when that is known.
ArtFormat sniff(const QByteArray &bytes, QString *name = nullptr);

// A raster picture of the given format (PNG or JPEG), decoded whole. A null
// image with *fault saying why when it is not such a picture, when its
// header gives a size past kLargestImageSide, or when it does not decode.
QImage decodeRaster(const QByteArray &bytes, ArtFormat format, QString *fault);

// What an SVG may hold. The drawing itself is bounded where it is drawn.
inline constexpr int kMaxSvgDepth = 200;                // elements inside elements
inline constexpr qint64 kMaxSvgElements = 200000;       // drawn, counting every <use> of each
inline constexpr qint64 kMaxSvgImagePixels = 32 << 20;  // of the pictures held inside one SVG

struct CheckedSvg {
    QByteArray text; // the checked SVG, UTF-8, to be drawn from memory
    QSize size;      // its own size in pixels; invalid if it gives none
    QString fault;   // why it is refused; empty if it is not
};

// Reads SVG text and writes it again with only the elements and attributes
// the program draws: references only to its own elements ("#id"), pictures
// inside only as PNG or JPEG "data:" addresses within the limits, no
// document type, no entities, no style sheets from elsewhere, UTF-8 only.
CheckedSvg checkSvg(const QByteArray &source);

} // namespace quiz::pack
