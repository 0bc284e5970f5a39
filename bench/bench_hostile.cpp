// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a small hostile picture costs the program's own process when a pack
// holding it is checked, opened in the maker or started: the time to read and
// draw it as the pack's reader does, and the memory this process gained at
// its peak (children that draw under their own limits are not counted). The
// file is made by one process and taken by another, so that each peak is the
// taking's own:
//   bench_hostile make CASE COUNT FILE, with CASE one of jpeg-scans (COUNT
//       scans), jpeg-progressive (COUNT x COUNT pixels, saved progressive),
//       svg-jpeg-scans (the same inside an SVG), png-text (COUNT
//       compressed text chunks), svg-attributes, svg-elements
//   bench_hostile take FILE
// Run it with QT_QPA_PLATFORM=offscreen; it prints one line and asserts nothing.

#include "hostilefiles.h"
#include "pack/art.h"
#include "pack/pack.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QByteArray verb = argc > 1 ? argv[1] : "";
    if (verb == "take" && argc == 3) {
        QFile in(QString::fromLocal8Bit(argv[2]));
        if (!in.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray file = in.readAll();
        const double before = peakMiB();
        QElapsedTimer timer;
        timer.start();
        // As the loader and the maker take a picture: its header and checks, then drawn at a screen's size.
        const quiz::pack::PictureFile examined = quiz::pack::examinePicture(QStringLiteral("picture"), file);
        if (examined.fault.isEmpty())
            (void)quiz::pack::drawPicture(file, QSize(640, 480));
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("%7lld KiB  %10.1f ms  +%7.1f MiB  %s\n", qint64(file.size()) / 1024, ms, peakMiB() - before,
                    examined.fault.isEmpty() ? "taken" : qPrintable(examined.fault.left(100)));
        return 0;
    }
    if (verb != "make" || argc != 5) {
        std::fprintf(stderr, "usage: bench_hostile make CASE COUNT FILE | bench_hostile take FILE\n");
        return 2;
    }
    const QByteArray kind = argv[2];
    const int count = QByteArray(argv[3]).toInt();
    QByteArray file;
    if (kind == "jpeg-scans")
        file = hostile::jpegWithScans(1000, 750, count);
    else if (kind == "jpeg-progressive")
        file = hostile::jpeg(hostile::busyImage(count, count), true);
    else if (kind == "svg-jpeg-scans")
        file = hostile::svgHolding(hostile::jpegWithScans(1000, 750, count), "image/jpeg");
    else if (kind == "png-text")
        file = hostile::pngWithText(count, 7'900'000); // each within what libpng inflates of one chunk
    else if (kind == "svg-attributes")
        file = hostile::svgWithAttributes(count);
    else if (kind == "svg-elements")
        file = hostile::svgWithElements(count);
    else
        return 2;
    QFile out(QString::fromLocal8Bit(argv[4]));
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() ? 0 : 1;
}
