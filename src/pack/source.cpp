// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/source.h"

#include "pack/pack.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace quiz::pack {

// The job's size is w x h and its budget is kDrawBudget times area, never less than once: an area
// of 4 gives 6000 ms and 1024 MiB, while an area of 0.5 stays at 1500 ms and 256 MiB.
assets::DrawJob svgJob(const Source &source, int w, int h, qreal area)
{
    const QByteArray svg = source.svg;
    // The lambda captures the text, w and h by value, so running the job does not reach back into
    // the Source.
    return {QSize(w, h), [svg, w, h](QPainter &p) {
        QSvgRenderer renderer(svg);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole picture is fitted into the image's full rectangle. The renderer is built from
        // the text each time the job runs.
        renderer.render(&p, QRectF(0, 0, w, h));
    }, {.cpuMs = int(kDrawBudget.cpuMs * std::max(1.0, area)),
        .memoryMiB = qint64(kDrawBudget.memoryMiB * std::max(1.0, area))}};
}

assets::ContainedDrawing drawSource(const Source &source, int w, int h, qreal area)
{
    // A raster picture goes straight to drawRaster() at the size asked for; area plays no part for
    // it.
    if (source.format != ArtFormat::Svg)
        return drawRaster(source.raster, QSize(w, h));
    // The SVG is sent as a list of one job, and its one result is taken.
    assets::ContainedDrawing drawn = assets::drawContained({svgJob(source, w, h, area)}).front();
    // Whatever format the drawing comes back in, an SVG's image leaves here as ARGB32.
    drawn.image = drawn.image.convertToFormat(QImage::Format_ARGB32);
    return drawn;
}

std::shared_ptr<Source> readSource(const QByteArray &bytes, bool whole)
{
    auto source = std::make_shared<Source>();
    QString kind;
    // sniff() picks the format from the bytes themselves. For anything else it may name what the
    // bytes are in kind; an empty kind chooses the plainer message below.
    source->format = sniff(bytes, &kind);
    switch (source->format) {
    case ArtFormat::Svg: {
        CheckedSvg checked = checkSvg(bytes);
        source->svg = std::move(checked.text);
        source->size = checked.size;
        source->fault = checked.fault;
        break;
    }
    case ArtFormat::Png:
    case ArtFormat::Jpeg:
        // whole is passed on: with false only the raster's header is read, and readAgain() reads
        // the rest later.
        source->raster = readRaster(bytes, source->format, whole);
        source->size = source->raster.size;
        source->fault = source->raster.fault;
        break;
    case ArtFormat::Other:
        source->fault =
            kind.isEmpty()
                ? QCoreApplication::translate(
                      "quiz::pack::Loader", "is neither SVG, PNG nor JPEG inside; allowed: SVG, PNG and JPEG pictures")
                : QCoreApplication::translate("quiz::pack::Loader", "is %1; allowed: SVG, PNG and JPEG pictures")
                      .arg(kind);
        break;
    }
    return source;
}

void letGoOfFile(Source &source)
{
    // Only a raster picture that can be read again loses its bytes. One without again keeps them,
    // since nothing could bring them back.
    if (source.again && source.format != ArtFormat::Svg)
        source.raster.file.clear();
}

bool readAgain(Source &source)
{
    // A picture refused once stays refused: nothing here clears fault.
    if (!source.fault.isEmpty())
        return false;
    // There is nothing to read for an SVG, which keeps its text, for a raster whose bytes are
    // still held, or where there is no again to call.
    if (source.format == ArtFormat::Svg || !source.raster.file.isEmpty() || !source.again)
        return true;
    // again() sets fault itself when the file read now is not the one read at first.
    const QByteArray bytes = source.again(&source.fault);
    if (!source.fault.isEmpty())
        return false;
    // The same bytes as when they were first read: the same header and the same walk.
    source.raster = readRaster(bytes, source.format);
    // The result is true when the new read is clean. Otherwise the raster's fault is copied into
    // the source, and the comma expression yields false.
    return source.raster.fault.isEmpty() || (source.fault = source.raster.fault, false);
}

QString svgFault(assets::Drawn outcome)
{
    // Done falls through to the empty string at the end: there is no fault to tell.
    switch (outcome) {
    case assets::Drawn::Done:
        break;
    case assets::Drawn::TooCostly:
        // The seconds shown are the 1x budget, 1500 ms shown as 1.5, whatever area the job was
        // given.
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "takes too long to draw (over %1 s of processor time); allowed: simpler "
                                           "art, or a PNG picture")
            .arg(kDrawBudget.cpuMs / 1000.0);
    case assets::Drawn::Stuck:
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "did not finish drawing; allowed: simpler art, or a PNG picture");
    case assets::Drawn::Failed:
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "cannot be drawn within %1 MiB of memory; allowed: simpler art, or a PNG "
                                           "picture")
            .arg(kDrawBudget.memoryMiB);
    }
    return {};
}

QString pictureTooLarge(const QString &file, qint64 size)
{
    // The MiB figure is the limit shifted right by 20, so it is rounded down to whole MiB. The
    // exact byte count follows it.
    return QCoreApplication::translate("quiz::pack::Loader",
                                       "\"%1\" is %2 bytes; allowed: up to %3 MiB (%4 bytes) a picture; save it smaller")
        .arg(file)
        .arg(size)
        .arg(kMaxPictureFileBytes >> 20)
        .arg(kMaxPictureFileBytes);
}
QString noSizeOfItsOwn(const QString &file)
{
    return QCoreApplication::translate("quiz::pack::Loader",
                                       "\"%1\" has no size of its own; give \"width\" and \"height\" from 1 to %2")
        .arg(file)
        .arg(kMaxPictureSide);
}

PictureFile examinePicture(const QString &file, const QByteArray &bytes)
{
    // The size limit is tested before anything is read, so a file over it is never sniffed or
    // checked.
    if (bytes.size() > kMaxPictureFileBytes)
        return {{}, false, pictureTooLarge(file, bytes.size())};
    const auto source = readSource(bytes);
    // The file's name is quoted ahead of the source's own reason, which begins with a verb such as
    // "is" or "holds".
    if (!source->fault.isEmpty())
        return {{}, false, QStringLiteral("\"%1\" %2").arg(file, source->fault)};
    // A source with no usable size, such as an SVG whose width and height cannot be worked out,
    // returns true with the message. Past this point the flag is true only for an SVG.
    if (source->size.isEmpty())
        return {{}, true, noSizeOfItsOwn(file)};
    return {source->size, source->format == ArtFormat::Svg, {}};
}

QImage drawPicture(const QByteArray &bytes, QSize shown)
{
    // The bytes are read whole and checked again here, so a picture that examinePicture() refuses
    // gives a null image too.
    const auto source = readSource(bytes);
    if (!source->fault.isEmpty() || shown.isEmpty())
        return {};
    const assets::ContainedDrawing drawn = drawSource(*source, shown.width(), shown.height(), 1.0);
    // Any outcome but Done, such as too costly or stuck, yields a null image rather than a partial
    // drawing.
    return drawn.outcome == assets::Drawn::Done ? drawn.image : QImage();
}

} // namespace quiz::pack
