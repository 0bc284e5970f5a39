// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/art.h"

#include "pack/svgchecker.h"

#include <QCoreApplication>

namespace quiz::pack {

// Judges by first bytes only; empty bytes fall through every check to Other, leaving *name
// untouched.
ArtFormat sniff(const QByteArray &bytes, QString *name)
{
    // Each magic carries its size because several hold NUL bytes, which would end a C string
    // early.
    static const struct {
        const char *magic;
        int size;
        const char *name;
    } others[] = {
        {"GIF8", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a GIF picture")},
        {"BM", 2, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a BMP picture")},
        {"II*\0", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a TIFF picture")},
        {"MM\0*", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a TIFF picture")},
        {"\0\0\1\0", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "an ICO picture")},
        {"\x1f\x8b", 2, QT_TRANSLATE_NOOP("quiz::pack::Loader", "compressed")},
        {"8BPS", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a Photoshop file")},
        {"%PDF", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a PDF document")},
        {"PK\3\4", 4, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a ZIP archive")},
    };
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return ArtFormat::Png;
    if (bytes.startsWith("\xff\xd8\xff"))
        return ArtFormat::Jpeg;
    // mid gives fewer than four bytes on a short file, so the comparison then fails rather than
    // reading past the end.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        if (name)
            *name = QCoreApplication::translate("quiz::pack::Loader", "a WebP picture");
        return ArtFormat::Other;
    }
    for (const auto &o : others) {
        if (bytes.startsWith(QByteArray(o.magic, o.size))) {
            if (name)
                *name = QCoreApplication::translate("quiz::pack::Loader", o.name);
            return ArtFormat::Other;
        }
    }
    // Text that opens with markup, in whatever encoding: the SVG reader says
    // which encodings it takes.
    for (const char *bom : {"\xef\xbb\xbf", "\xfe\xff", "\xff\xfe"})
        if (bytes.startsWith(bom))
            return ArtFormat::Svg;
    // Only leading whitespace is skipped: in "  <svg" the '<' decides Svg, while in "x<svg" the
    // 'x' breaks out to Other.
    for (char c : bytes) {
        if (c == '<' || c == '\0')
            return ArtFormat::Svg;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            break;
    }
    return ArtFormat::Other;
}

// A fresh SvgChecker for each call, so nothing carries from one SVG to the next.
CheckedSvg checkSvg(const QByteArray &source) { return SvgChecker().run(source); }

} // namespace quiz::pack
