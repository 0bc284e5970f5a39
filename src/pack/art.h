// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack's picture files as the program takes them: known by their first
// bytes, never by their names; a raster picture decoded only after its size
// is read from its header and found within the limits; an SVG parsed by our
// own reader into a checked form that holds nothing but drawing, so that the
// SVG renderer, drawing it from memory, has nothing to fetch.

#include "assets/contained.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quiz::pack {

enum class ArtFormat { Svg, Png, Jpeg, Other };

// What the first bytes of a file declare it to be; for any other kind,
// *name says what it is (such as "a GIF picture") when that is known.
ArtFormat sniff(const QByteArray &bytes, QString *name = nullptr);

// A raster picture of the given format (PNG or JPEG), decoded whole in a
// child process within the limits of its header: a picture inside an SVG,
// which the SVG renderer decodes whole too. A null image with *fault saying
// why when it is not such a picture, when its structure or header is past
// the limits (kLargestImageSide, kLargestImageMiB), or when it does not
// decode whole. *file, if given, is the file as the decoders are to have it.
QImage decodeRaster(const QByteArray &bytes, ArtFormat format, QString *fault, QByteArray *file = nullptr);

// What libjpeg is asked to go through: real photographs, saved progressive,
// come in about ten scans.
inline constexpr int kMaxJpegScans = 100;

// A PNG or JPEG file's structure, walked before any decoder sees it: the
// decoders spend whatever a file asks of them, so what they would be asked is
// counted here first.
struct RasterFile {
    QByteArray bytes;         // as the decoders are to have it: a PNG without its text chunks
    int scans = 0;            // of a JPEG, each a pass through the whole picture
    bool progressive = false; // a JPEG whose coefficients are all held until its last scan
    int components = 0;       // of a JPEG
    QString fault;            // why it is refused (too many scans, cut short); empty if it is not
};
RasterFile walkRaster(const QByteArray &bytes, ArtFormat format);

// A photograph as a teacher has it may be large; its pixels are decoded only
// at the sizes it is shown at, and never whole in the program's own process.
inline constexpr qint64 kMaxRasterPixels = 50'000'000;

// A PNG or JPEG file of a pack, read as far as its header and found within
// the limits: kept as its bytes, to be decoded at each size it is shown at.
struct Raster {
    ArtFormat format = ArtFormat::Other;
    QByteArray file;
    QSize stored;        // as its pixels are stored in the file
    QSize size;          // upright, as a phone or a viewer shows it: after a JPEG's EXIF orientation
    bool turned = false; // stored a quarter turn from upright, so that size is stored transposed
    int bytesPerPixel = 8; // of its pixels decoded whole, as the header says they will be
    int scans = 0;         // of a JPEG
    int components = 0;    // of a JPEG
    QString fault;       // why it is refused; empty if it is not
};

// Reads the header of a PNG or JPEG file: its size and how it is turned.
// Given only the file's head (whole false), its structure is left to be
// walked when the whole file is read, and the head is not kept to be decoded.
Raster readRaster(const QByteArray &bytes, ArtFormat format, bool whole = true);

// The picture decoded and scaled to shown (upright), in this process, where
// that never holds more than the decoder gives at the shown size: the file is
// no larger than shown, or it is a JPEG the decoder itself reduces while
// decoding. A null image where it is not drawn here, or cannot be.
QImage drawRasterHere(const Raster &raster, QSize shown);
// The picture decoded whole, scaled to shown, in a child process whose
// memory is budgeted from the header; only the shown pixels come back.
assets::DrawJob rasterJob(const Raster &raster, QSize shown);
// Either of the two, whichever fits.
assets::ContainedDrawing drawRaster(const Raster &raster, QSize shown);
// Why a picture drawn by rasterJob() came to nothing, said to a teacher.
QString rasterFault(const Raster &raster, assets::Drawn outcome);

// What an SVG may hold. The drawing itself is bounded where it is drawn.
inline constexpr int kMaxSvgDepth = 200;                // elements inside elements
inline constexpr qint64 kMaxSvgElements = 200000;       // in the file, and drawn, counting every <use> of each
inline constexpr int kMaxSvgAttributes = 1000;          // of one element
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
