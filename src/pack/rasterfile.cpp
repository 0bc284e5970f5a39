// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/art.h"

#include <QCoreApplication>

#include <cstring>

namespace quiz::pack {

namespace {

quint32 bigEndian(const uchar *p, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | p[i];
    return v;
}

// The chunks of a PNG as they are, less its text: libpng inflates every
// compressed text chunk while it reads the header, and nothing of the quiz
// shows text from a picture. Anything past what can be walked is kept as it
// is, for the decoder to judge.
RasterFile walkPng(const QByteArray &bytes)
{
    RasterFile walked;
    constexpr qsizetype kSignature = 8;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype at = kSignature;
    walked.bytes.reserve(n);
    walked.bytes.append(bytes.constData(), std::min(n, kSignature));
    while (at + 8 <= n) {
        const qint64 length = bigEndian(b + at, 4);
        const qint64 whole = 12 + length;
        if (whole > n - at)
            break;
        const QByteArrayView type(b + at + 4, 4);
        if (type != "tEXt" && type != "zTXt" && type != "iTXt")
            walked.bytes.append(bytes.constData() + at, whole);
        at += whole;
        if (type == "IEND")
            return walked;
    }
    walked.bytes.append(bytes.constData() + at, n - at);
    return walked;
}

bool isStartOfFrame(uchar marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// A JPEG's markers from its start to its end, the way libjpeg finds them,
// counting the scans: libjpeg goes through the whole picture once for each
// of them, so a small file of many scans takes minutes. The coded data of a
// scan is stepped over byte by byte: it ends at the first marker.
RasterFile walkJpeg(const QByteArray &bytes)
{
    RasterFile walked{.bytes = bytes};
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype at = 2; // past the start of the image
    while (at < n) {
        if (b[at] != 0xff) { // stray bytes, which libjpeg passes over as well
            ++at;
            continue;
        }
        while (at < n && b[at] == 0xff)
            ++at;
        if (at >= n)
            break;
        const uchar marker = b[at++];
        if (marker == 0xd9)
            return walked; // the end of the image
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // no length follows
        if (n - at < 2)
            break;
        const qsizetype length = bigEndian(b + at, 2);
        if (length < 2 || length > n - at)
            break;
        if (isStartOfFrame(marker) && length >= 8) {
            walked.progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
            walked.components = b[at + 7];
        }
        at += length;
        if (marker != 0xda)
            continue;
        if (++walked.scans > kMaxJpegScans) {
            walked.fault = QCoreApplication::translate("quiz::pack::Loader",
                                                       "is a JPEG picture of more than %1 scans; allowed: up to %1 "
                                                       "(a photograph saved progressive has about ten); save it again")
                               .arg(kMaxJpegScans);
            walked.bytes.clear();
            return walked;
        }
        // A photograph's coded data is most of its bytes, and 0xff comes once
        // in about 256 of them: looked for by memchr, not byte by byte.
        while (at < n) {
            const auto *ff = static_cast<const uchar *>(std::memchr(b + at, 0xff, size_t(n - at)));
            if (!ff) {
                at = n;
                break;
            }
            at = ff - b;
            if (at + 1 < n && b[at + 1] != 0x00 && (b[at + 1] < 0xd0 || b[at + 1] > 0xd7))
                break;
            ++at;
        }
    }
    walked.fault = QCoreApplication::translate("quiz::pack::Loader",
                                               "is a JPEG picture cut short: its end is missing; allowed: whole pictures");
    walked.bytes.clear();
    return walked;
}

} // namespace

RasterFile walkRaster(const QByteArray &bytes, ArtFormat format)
{
    if (format == ArtFormat::Png)
        return walkPng(bytes);
    if (format == ArtFormat::Jpeg)
        return walkJpeg(bytes);
    return {.bytes = bytes};
}

} // namespace quiz::pack
