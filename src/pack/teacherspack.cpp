// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include "assets/render.h"
#include "pack/jsonreader.h"
#include "pack/packpictures.h"
#include "pack/source.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>

#include <array>
#include <vector>

namespace quiz::pack {

namespace {

// Drawings kept from one load of a pack being made to the next, as it is
// loaded again after every change the teacher makes: by the picture file's
// bytes and the size it is drawn at, at most kKeptPixelBytes of them.
constexpr qint64 kKeptPixelBytes = 64 << 20;
struct KeptKey {
    size_t hash = 0;
    qsizetype bytes = 0;
    int width = 0, height = 0;
    bool operator==(const KeptKey &) const = default;
};
size_t qHash(const KeptKey &k, size_t seed = 0) { return qHashMulti(seed, k.hash, k.bytes, k.width, k.height); }
QCache<KeptKey, QImage> &keptDrawings()
{
    static QCache<KeptKey, QImage> kept(kKeptPixelBytes);
    return kept;
}
KeptKey keptKey(const Source &source, QPair<int, int> shown)
{
    const QByteArray &file = source.format == ArtFormat::Svg ? source.svg : source.raster.file;
    return {qHash(file), file.size(), shown.first, shown.second};
}

// A teacher's pictures: drawn at 1x while the pack is read, and at any other
// ratio as its screen needs it.
class DrawnPictures final : public PackPictures {
public:
    QPixmap pixmap(const assets::Picture &picture, qreal needed, qreal windowRatio) const override
    {
        const assets::Picture &photo = photoOf(picture);
        const Source &source = *m_sources.value(photo.name);
        const qreal ratio = madeScale(needed, windowRatio);
        return drawer.draw(picture, photo, [&](int w, int h) {
            const assets::ContainedDrawing drawn =
                drawSource(source, w, h, qreal(w) * h / (qreal(photo.width) * photo.height));
            // A drawing that runs out of its budget at this size shows the one made at 1x.
            return drawn.outcome == assets::Drawn::Done
                ? drawn.image
                : drawer.drawn(photo, 1.0).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }, ratio);
    }

    const assets::Picture &add(const assets::Picture &picture, std::shared_ptr<const Source> source)
    {
        m_sources.insert(picture.name, std::move(source));
        return PackPictures::add(picture);
    }

    mutable assets::ArtDrawer drawer;

private:
    QHash<QString, std::shared_ptr<const Source>> m_sources; // by picture; none for a fragment
};

class TeachersPack final : public PackSource {
public:
    TeachersPack(std::unique_ptr<PackFiles> files, bool beingMade)
        : PackSource(!beingMade), m_files(std::move(files)), m_keepDrawings(beingMade)
    {
    }

    QString where() const override { return m_files->where(); }
    bool sizesGiven() const override { return false; }

    bool open(PictureRef &ref, const Place &filePath, JsonReader &report) override
    {
        ref.source = packFile(ref.file, filePath, report);
        if (!ref.source)
            return false;
        if (!ref.source->fault.isEmpty()) {
            report.error(ref.path, QStringLiteral("\"%1\" %2").arg(ref.file, ref.source->fault), ref.file);
            return false;
        }
        ref.own = ref.source->size;
        ref.drawing = ref.source->format == ArtFormat::Svg;
        return true;
    }

    const assets::Picture &add(const assets::Picture &picture, const PictureRef *ref) override
    {
        const assets::Picture &row = m_pictures->add(picture, ref ? ref->source : nullptr);
        if (ref && ref->source)
            m_drawings.push_back({&row, ref->source, ref->path, ref->file});
        return row;
    }

    void draw(JsonReader &report) override;

    std::unique_ptr<const assets::Catalogue> takePictures() override { return std::move(m_pictures); }

protected:
    PackFiles::File readFile(const QString &file, qint64 maxBytes) const override
    {
        return m_files->read(file, maxBytes);
    }

private:
    std::shared_ptr<Source> packFile(const QString &file, const Place &path, JsonReader &report);
    // A drawing kept for the next load, when this load keeps them.
    void keep(const Source &source, QPair<int, int> shown, const QImage &image) const
    {
        if (m_keepDrawings)
            keptDrawings().insert(keptKey(source, shown), new QImage(image), image.sizeInBytes());
    }

    std::unique_ptr<PackFiles> m_files;
    bool m_keepDrawings = false; // drawings are kept for the next load (keptDrawings())
    QHash<QString, std::shared_ptr<Source>> m_sources; // by file name
    struct Drawing {
        const assets::Picture *row;
        std::shared_ptr<Source> source;
        Place path;
        QString file;
    };
    std::vector<Drawing> m_drawings;
    std::unique_ptr<DrawnPictures> m_pictures = std::make_unique<DrawnPictures>();
};

std::shared_ptr<Source> TeachersPack::packFile(const QString &file, const Place &path, JsonReader &report)
{
    // Only a plain name inside the pack: nothing absolute, no way up, no
    // embedded resource, and a picture's own kind.
    if (!isPackFileName(file)) {
        report.error(path,
              QCoreApplication::translate("quiz::pack::Loader",
                                          "\"%1\" is not a file of the pack; allowed: a name inside the pack's folder "
                                          "such as \"ammeter.svg\" or \"pictures/ammeter.png\"")
                  .arg(file));
        return nullptr;
    }
    static constexpr std::array kSuffixes{".svg", ".png", ".jpg", ".jpeg"};
    if (std::ranges::none_of(kSuffixes, [&](const char *suffix) {
            return file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
        })) {
        report.error(path, QCoreApplication::translate(
                        "quiz::pack::Loader",
                        "\"%1\" is neither SVG, PNG nor JPEG; allowed: .svg, .png, .jpg and .jpeg files")
                        .arg(file));
        return nullptr;
    }
    if (const auto known = m_sources.constFind(file); known != m_sources.constEnd())
        return *known;
    const PackFiles::File read = this->read(file, kMaxPictureFileBytes);
    switch (read.fault) {
    case PackFiles::Fault::None:
        break;
    case PackFiles::Fault::Missing: {
        // Names differ in capitals on Linux, not on Windows where a pack may have been made.
        const QString alike = m_files->sameButCapitals(file);
        report.error(path, QCoreApplication::translate("quiz::pack::Loader", "\"%1\" is not in %2%3")
                        .arg(file, where(),
                             alike.isEmpty() ? QString()
                                             : QCoreApplication::translate("quiz::pack::Loader",
                                                                           "; there is \"%1\", and capitals count")
                                                   .arg(alike)));
        return nullptr;
    }
    case PackFiles::Fault::Outside:
        report.error(path,
              QCoreApplication::translate("quiz::pack::Loader", "\"%1\" leads outside %2; allowed: files inside it")
                  .arg(file, where()));
        return nullptr;
    case PackFiles::Fault::TooLarge:
        report.error(path, pictureTooLarge(file, read.size));
        return nullptr;
    case PackFiles::Fault::NotAFile:
    case PackFiles::Fault::Unreadable:
        report.error(path, QCoreApplication::translate("quiz::pack::Loader", "\"%1\" is not a readable file%2")
                        .arg(file, read.why.isEmpty() ? QString() : QStringLiteral(": ") + read.why));
        return nullptr;
    }
    auto source = readSource(read.data);
    m_sources.insert(file, source);
    return source;
}

void TeachersPack::draw(JsonReader &report)
{
    // Each picture file once at each size it is shown at: a raster picture
    // here where its decoder reduces it as it decodes, the rest in children
    // all at once, as many at a time as there are cores.
    std::vector<std::pair<Source *, QPair<int, int>>> children;
    std::vector<assets::DrawJob> jobs;
    for (const Drawing &d : m_drawings) {
        Source &source = *d.source;
        const QPair<int, int> shown{d.row->width, d.row->height};
        if (source.drawn.contains(shown))
            continue;
        if (const QImage *kept = m_keepDrawings ? keptDrawings().object(keptKey(source, shown)) : nullptr) {
            source.drawn.insert(shown, *kept);
            continue;
        }
        const QSize size(shown.first, shown.second);
        const QImage here = source.format == ArtFormat::Svg ? QImage() : drawRasterHere(source.raster, size);
        if (!here.isNull()) {
            source.drawn.insert(shown, here);
            keep(source, shown, here);
        } else if (std::ranges::find(children, std::pair{&source, shown}) == children.end()) {
            children.push_back({&source, shown});
            jobs.push_back(source.format == ArtFormat::Svg ? svgJob(source, shown.first, shown.second, 1.0)
                                                           : rasterJob(source.raster, size));
        }
    }
    const std::vector<assets::ContainedDrawing> drawn = assets::drawContained(jobs);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Source &source = *children[i].first;
        if (drawn[i].outcome != assets::Drawn::Done) {
            source.fault = source.format == ArtFormat::Svg ? svgFault(drawn[i].outcome)
                                                           : rasterFault(source.raster, drawn[i].outcome);
            continue;
        }
        source.drawn.insert(children[i].second, drawn[i].image.convertToFormat(QImage::Format_ARGB32));
        keep(source, children[i].second, source.drawn.value(children[i].second));
    }
    for (const Drawing &d : m_drawings) {
        const Source &source = *d.source;
        if (!source.fault.isEmpty()) {
            report.error(d.path, QStringLiteral("\"%1\" %2").arg(d.file, source.fault), d.file);
            continue;
        }
        QString problem;
        const QImage finished =
            assets::finishAlpha(source.drawn.value({d.row->width, d.row->height}), d.row->alpha, &problem);
        if (!problem.isEmpty())
            report.warn(d.path,
                 QCoreApplication::translate("quiz::pack::Loader",
                                             "\"%1\": %2, or it is drawn black; set \"transparent\": true if it should "
                                             "show what lies behind")
                     .arg(d.file, problem));
        m_pictures->drawer.keep(*d.row, 1.0, finished);
    }
    // What the pictures keep is finished; the drawings shared while reading are not needed again.
    for (const std::shared_ptr<Source> &source : std::as_const(m_sources))
        source->drawn.clear();
}

} // namespace

std::unique_ptr<PackSource> teachersPack(std::unique_ptr<PackFiles> files, bool beingMade)
{
    return std::make_unique<TeachersPack>(std::move(files), beingMade);
}

} // namespace quiz::pack
