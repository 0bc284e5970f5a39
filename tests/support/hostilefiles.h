// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small files made to cost a reader far more than their size: the tests hold
// the reader to its limits with them, the bench measures what they cost.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <array>
#include <cstdint>

namespace hostile {

// A picture JPEG cannot shrink much, so that each of its scans has work in it.
inline QImage busyImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 7) & 255, (y * 3) & 255, (x * y) & 255);
    }
    return image;
}

inline QByteArray jpeg(const QImage &image, bool progressive)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// The scans of a progressive JPEG as it is written (ten), with its last scan
// given again until there are scans in all; the decoder goes through the
// whole picture for each of them.
inline QByteArray jpegWithScans(int w, int h, int scans)
{
    const QByteArray file = jpeg(busyImage(w, h), true);
    const qsizetype last = file.lastIndexOf("\xff\xda"), end = file.lastIndexOf("\xff\xd9");
    const int written = int(file.count("\xff\xda"));
    QByteArray out = file.left(end);
    const QByteArray scan = file.mid(last, end - last);
    for (int i = written; i < scans; ++i)
        out += scan;
    return out + "\xff\xd9";
}

inline quint32 crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (char byte : data)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk;
    const auto be32 = [&chunk](quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            chunk += char((v >> s) & 0xff);
    };
    be32(quint32(data.size()));
    chunk += type + data;
    be32(crc32(type + data));
    return chunk;
}

// A small PNG with chunks of compressed text before its pixels, each of
// which inflates to inflated bytes.
inline QByteArray pngWithText(int chunks, int inflated)
{
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImage(4, 3, QImage::Format_RGB32).save(&out, "png");
    // qCompress puts the inflated size before the zlib stream.
    const QByteArray text = "Comment" + QByteArray(1, '\0') + QByteArray(1, '\0')
        + qCompress(QByteArray(inflated, 'a'), 9).mid(4);
    QByteArray chunksOut;
    for (int i = 0; i < chunks; ++i)
        chunksOut += pngChunk("zTXt", text);
    constexpr int kSignatureAndHeader = 8 + 12 + 13;
    return png.left(kSignatureAndHeader) + chunksOut + png.mid(kSignatureAndHeader);
}

// An SVG whose one rect has attributes in all.
inline QByteArray svgWithAttributes(int attributes)
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect";
    for (int i = 2; i < attributes; ++i)
        svg += " a" + QByteArray::number(i) + "='1'";
    return svg + " width='4' height='4'/></svg>";
}

// An SVG of elements in all, its root included.
inline QByteArray svgWithElements(int elements)
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>";
    svg.reserve(svg.size() + elements * 4 + 6);
    for (int i = 1; i < elements; ++i)
        svg += "<g/>";
    return svg + "</svg>";
}

// An SVG that holds one picture, as an editor embeds it.
inline QByteArray svgHolding(const QByteArray &picture, const char *type)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' "
           "height='30'><image width='40' height='30' xlink:href='data:"
        + QByteArray(type) + ";base64," + picture.toBase64() + "'/></svg>";
}

} // namespace hostile
