// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/art.h"

#include "assets/render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace quiz::pack {

namespace {

// Every picture any reader decodes in this process, and in the children it
// draws in, is held to the largest one decoded whole here: the pictures inside
// an SVG too, which the renderer decodes itself, past the header checks below.
// A pack's own photographs may be larger: a child that decodes one whole
// raises the limit for itself alone, to what that photograph's header says
// it takes (rasterJob). Set as the application object is made, in every
// program that can decode a pack's pictures (this file is linked into each of
// them), so that no decoding comes before it and no caller has to remember it.
void limitImageDecoding()
{
    QImageReader::setAllocationLimit(assets::kLargestImageMiB);
}
Q_COREAPP_STARTUP_FUNCTION(limitImageDecoding)

// libjpeg says that a file ended before its pixels did (cut short, or with a
// header that promises more than it holds) only as a warning, which reaches
// us as a message of Qt's log, and fills the rest with grey. While a thread
// reads a picture, such messages are counted for it instead of printed.
thread_local int t_shortData = -1; // -1: not counting on this thread
QtMessageHandler g_nextHandler = nullptr;

void countShortData(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_shortData >= 0 && context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0
        && message.contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
        ++t_shortData;
        return;
    }
    g_nextHandler(type, context, message);
}

// The picture read whole, or a null image where the decoder found its data
// short of what its header says.
QImage readWhole(QImageReader &reader)
{
    static std::once_flag installed;
    std::call_once(installed, [] { g_nextHandler = qInstallMessageHandler(countShortData); });
    t_shortData = 0;
    QImage image = reader.read();
    const bool cutShort = t_shortData > 0;
    t_shortData = -1;
    return cutShort ? QImage() : image;
}

// Decoding takes time in proportion to the pixels (a quarter of a second for
// 50 million on the machines the program was made on); the limit is there for
// a file made to take longer, and leaves a slow school computer ample time.
int rasterCpuMs(QSize stored)
{
    return int(2000 + qint64(stored.width()) * stored.height() / 10000);
}

// A child's budget beyond what it decodes and draws: its own threads, the
// decoder's rows and what Qt keeps.
constexpr qint64 kRasterSlackMiB = 256;

// What libjpeg holds of a JPEG of more than one scan until its last: every
// coefficient of the picture, two bytes each.
qint64 coefficientBytes(QSize stored, int scans, int components)
{
    return scans > 1 ? qint64(stored.width()) * stored.height() * std::max(1, components) * 2 : 0;
}

// How much of that is done in the program's own process: a photograph
// saved progressive (ten scans) of 0.8 million pixels, some tenths of a
// second at the most. Beyond it, in a child that stops at its limits.
constexpr qint64 kScanPixelsHere = 8'000'000;

const char *readerName(ArtFormat format) { return format == ArtFormat::Png ? "png" : "jpeg"; }
QString kindName(ArtFormat format) { return format == ArtFormat::Png ? QStringLiteral("PNG") : QStringLiteral("JPEG"); }

} // namespace

QImage decodeRaster(const QByteArray &bytes, ArtFormat format, QString *fault, QByteArray *file)
{
    const RasterFile walked = walkRaster(bytes, format);
    if (!walked.fault.isEmpty()) {
        *fault = walked.fault;
        return {};
    }
    const char *kind = readerName(format);
    QBuffer buffer;
    buffer.setData(walked.bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the reader of the declared format, which reads the header alone for the size.
    QImageReader reader(&buffer, kind);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        *fault = QCoreApplication::translate("quiz::pack::Loader", "is not a %1 picture that can be read")
                     .arg(kindName(format));
        return {};
    }
    if (size.width() > assets::kLargestImageSide || size.height() > assets::kLargestImageSide) {
        *fault = QCoreApplication::translate("quiz::pack::Loader", "is %1 x %2 pixels; allowed: up to %3 x %3")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(assets::kLargestImageSide);
        return {};
    }
    // What its pixels take as decoded, from the header too.
    const QImage::Format decoded = reader.imageFormat();
    const qint64 pixelBytes = decoded == QImage::Format_Invalid
        ? 0
        : qint64(size.width()) * size.height() * QImage::toPixelFormat(decoded).bitsPerPixel() / 8;
    if (pixelBytes > qint64(assets::kLargestImageMiB) << 20) {
        *fault = QCoreApplication::translate("quiz::pack::Loader",
                                             "is %1 x %2 pixels whose decoding takes %3 MiB; allowed: up to %4 MiB")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(double(pixelBytes) / (1 << 20), 0, 'f', 1)
                     .arg(assets::kLargestImageMiB);
        return {};
    }
    // Decoded in a child: how long a file takes to decode is not in its header.
    const QByteArray data = walked.bytes;
    const qint64 pixels = qint64(size.width()) * size.height();
    const assets::DrawBudget budget{
        .cpuMs = rasterCpuMs(size),
        .memoryMiB = ((pixels * 8 + coefficientBytes(size, walked.scans, walked.components)) >> 20) + kRasterSlackMiB};
    assets::ContainedDrawing drawn = assets::drawContained(size, [data, kind, size](QPainter &p) {
        QBuffer in;
        in.setData(data);
        in.open(QIODevice::ReadOnly);
        QImageReader whole(&in, kind);
        whole.setAutoDetectImageFormat(false);
        const QImage image = readWhole(whole);
        if (image.isNull() || image.size() != size)
            throw std::runtime_error("not decoded"); // ends the child as failed
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image);
    }, budget);
    if (drawn.outcome != assets::Drawn::Done) {
        *fault = rasterFault(Raster{.format = format, .stored = size}, drawn.outcome);
        return {};
    }
    if (file)
        *file = walked.bytes;
    return std::move(drawn.image);
}

namespace {

// Only the reader of the declared format, from memory; a JPEG turned upright
// as its EXIF orientation says, as a phone shows it.
std::unique_ptr<QImageReader> readerOf(QBuffer &buffer, const Raster &raster)
{
    buffer.setData(raster.file);
    buffer.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&buffer, readerName(raster.format));
    reader->setAutoDetectImageFormat(false);
    reader->setAutoTransform(raster.format == ArtFormat::Jpeg);
    return reader;
}

// 56000000 as "56", 50010000 as "50.01": with as few decimals as show that
// it is more than the limit.
QString megapixels(qint64 pixels)
{
    QString text;
    for (int decimals = 0; decimals <= 6; ++decimals) {
        text = QString::number(double(pixels) / 1e6, 'f', decimals);
        if (text.toDouble() * 1e6 > double(kMaxRasterPixels))
            break;
    }
    return text;
}

// The decoded picture in one of the formats Qt scales without a copy, scaled to size.
QImage scaledTo(QImage image, QSize size)
{
    if (image.size() == size)
        return image.convertToFormat(QImage::Format_ARGB32);
    const bool deep = image.depth() > 32;
    const QImage::Format scalable = image.hasAlphaChannel()
        ? (deep ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied)
        : (deep ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    image = std::move(image).convertToFormat(scalable); // in place where the depth stays
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// The picture decoded at shown (upright), with a JPEG reduced by its decoder
// on the way; null if it does not decode.
QImage decodeAt(const Raster &raster, QSize shown)
{
    QBuffer buffer;
    const auto reader = readerOf(buffer, raster);
    // The decoder is asked for the size as stored; it turns the picture after.
    const QSize asStored = raster.turned ? shown.transposed() : shown;
    if (raster.format == ArtFormat::Jpeg && asStored != raster.stored)
        reader->setScaledSize(asStored);
    QImage image = readWhole(*reader);
    if (image.isNull())
        return {};
    return scaledTo(std::move(image), shown);
}

// What the JPEG decoder gives when asked for asStored: it decodes at a half,
// a quarter or an eighth of the stored size where that is still no smaller.
QSize jpegDecodedAt(QSize stored, QSize asStored)
{
    const int ratio = std::min(stored.width() / std::max(1, asStored.width()),
                               stored.height() / std::max(1, asStored.height()));
    const int reduced = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
    return {(stored.width() + reduced - 1) / reduced, (stored.height() + reduced - 1) / reduced};
}

} // namespace

Raster readRaster(const QByteArray &bytes, ArtFormat format, bool whole)
{
    // A PNG's head still goes without its text, which libpng would inflate reading the header.
    RasterFile walked = whole || format == ArtFormat::Png ? walkRaster(bytes, format) : RasterFile{.bytes = bytes};
    Raster raster{.format = format, .file = std::move(walked.bytes), .scans = walked.scans,
                  .components = walked.components, .fault = walked.fault};
    if (!raster.fault.isEmpty())
        return raster;
    QBuffer buffer;
    const auto reader = readerOf(buffer, raster);
    raster.stored = reader->size();
    if (!raster.stored.isValid()) {
        raster.fault = QCoreApplication::translate("quiz::pack::Loader", "is not a %1 picture that can be read")
                           .arg(kindName(format));
        raster.file.clear();
        return raster;
    }
    raster.turned = format == ArtFormat::Jpeg && (reader->transformation() & QImageIOHandler::TransformationRotate90);
    raster.size = raster.turned ? raster.stored.transposed() : raster.stored;
    const qint64 pixels = qint64(raster.size.width()) * raster.size.height();
    if (pixels > kMaxRasterPixels) {
        raster.fault = QCoreApplication::translate("quiz::pack::Loader",
                                                   "is %1 x %2 pixels (%3 megapixels); allowed: up to %4 megapixels; "
                                                   "save it smaller")
                           .arg(raster.size.width())
                           .arg(raster.size.height())
                           .arg(megapixels(pixels))
                           .arg(kMaxRasterPixels / 1000000);
        raster.file.clear();
        return raster;
    }
    const QImage::Format decoded = reader->imageFormat();
    if (decoded != QImage::Format_Invalid)
        raster.bytesPerPixel = std::max(1, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
    if (!whole)
        raster.file.clear();
    return raster;
}

QImage drawRasterHere(const Raster &raster, QSize shown)
{
    if (raster.file.isEmpty() || shown.isEmpty())
        return {};
    const QSize asStored = raster.turned ? shown.transposed() : shown;
    const bool noLarger = raster.stored.width() <= asStored.width() && raster.stored.height() <= asStored.height();
    const QSize decoded = noLarger ? raster.stored : jpegDecodedAt(raster.stored, asStored);
    if (!noLarger && (raster.format != ArtFormat::Jpeg || decoded == raster.stored))
        return {};
    // A JPEG of several scans is gone through whole for each of them, however
    // small it is asked for: here only where that is little work.
    if (raster.scans > 1
        && qint64(raster.stored.width()) * raster.stored.height() * raster.scans > kScanPixelsHere)
        return {};
    // Within what start-up allows any decoding here, counted as Qt counts it.
    if (qint64(decoded.width()) * decoded.height() * std::max(4, raster.bytesPerPixel)
        > qint64(assets::kLargestImageMiB) << 20)
        return {};
    return decodeAt(raster, shown);
}

assets::DrawJob rasterJob(const Raster &raster, QSize shown)
{
    const qint64 pixels = qint64(raster.stored.width()) * raster.stored.height();
    const qint64 decoded = pixels * std::max(4, raster.bytesPerPixel);
    const qint64 converted = raster.bytesPerPixel < 4 ? pixels * 4 : 0;
    const qint64 drawn = qint64(shown.width()) * shown.height() * 8;
    const int limitMiB = int(decoded >> 20) + 1;
    const qint64 coefficients = coefficientBytes(raster.stored, raster.scans, raster.components);
    const assets::DrawBudget budget{
        .cpuMs = rasterCpuMs(raster.stored),
        .memoryMiB = ((pixels * raster.bytesPerPixel + converted + drawn + coefficients) >> 20) + kRasterSlackMiB};
    return {shown, [raster, shown, limitMiB](QPainter &p) {
        // This child alone decodes the picture whole.
        QImageReader::setAllocationLimit(limitMiB);
        const QImage image = decodeAt(raster, shown);
        if (image.isNull())
            throw std::runtime_error("not decoded"); // ends the child as failed
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image);
    }, budget};
}

assets::ContainedDrawing drawRaster(const Raster &raster, QSize shown)
{
    if (QImage here = drawRasterHere(raster, shown); !here.isNull())
        return {assets::Drawn::Done, std::move(here)};
    assets::ContainedDrawing drawn = assets::drawContained({rasterJob(raster, shown)}).front();
    drawn.image = drawn.image.convertToFormat(QImage::Format_ARGB32);
    return drawn;
}

QString rasterFault(const Raster &raster, assets::Drawn outcome)
{
    switch (outcome) {
    case assets::Drawn::Done:
        break;
    case assets::Drawn::TooCostly:
    case assets::Drawn::Stuck:
        return QCoreApplication::translate(
                   "quiz::pack::Loader",
                   "is a %1 picture that takes too long to decode; allowed: a picture that decodes "
                   "within %2 s; save it smaller")
            .arg(kindName(raster.format))
            .arg(rasterCpuMs(raster.stored) / 1000.0);
    case assets::Drawn::Failed:
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "is a %1 picture that cannot be decoded whole (it is damaged or cut short)")
            .arg(kindName(raster.format));
    }
    return {};
}

} // namespace quiz::pack
