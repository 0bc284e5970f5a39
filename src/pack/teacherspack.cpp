// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include "assets/render.h"
#include "pack/drawncache.h"
#include "pack/jsonreader.h"
#include "pack/latedrawing.h"
#include "pack/packpictures.h"
#include "pack/source.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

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
// A drawing kept for the next load, when this load keeps them.
void keep(bool kept, const Source &source, QPair<int, int> shown, const QImage &image)
{
    if (kept)
        keptDrawings().insert(keptKey(source, shown), new QImage(image), image.sizeInBytes());
}

// A teacher's pictures: drawn at 1x while the pack is read, and at any other
// ratio as its screen needs it.
class DrawnPictures final : public PackPictures {
public:
    QPixmap pixmap(const assets::Picture &picture, qreal needed, qreal windowRatio) const override
    {
        const assets::Picture &photo = photoOf(picture);
        const qreal ratio = madeScale(needed, windowRatio);
        const QPixmap pixmap = drawer.draw(picture, photo, [&](int w, int h) {
            // A copy, which holds the file's bytes for this drawing alone.
            Source source = *m_sources.value(photo.name);
            const bool read = readAgain(source);
            const QByteArray key = read && cache ? DrawnCache::key(source, QSize(w, h), ratio) : QByteArray();
            if (QImage kept = !key.isEmpty() ? cache->find(key, QSize(w, h)) : QImage(); !kept.isNull())
                return kept;
            const assets::ContainedDrawing drawn =
                read ? drawSource(source, w, h, qreal(w) * h / (qreal(photo.width) * photo.height))
                     : assets::ContainedDrawing{};
            if (drawn.outcome == assets::Drawn::Done && !key.isEmpty())
                cache->store(key, drawn.image);
            // A drawing that runs out of its budget at this size shows the one made at 1x.
            return drawn.outcome == assets::Drawn::Done
                ? drawn.image
                : drawer.drawn(photo, 1.0).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }, ratio);
        // Once the photograph and each fragment of it have been cut, the
        // photograph is let go: a phone's photographs are not all held at
        // once, and one asked for again is drawn again.
        QSet<QString> &cut = m_cut[drawnAt(photo, ratio)];
        cut.insert(picture.name);
        if (cut.size() == m_pieces.value(photo.name)) {
            drawer.forget(photo, ratio);
            m_cut.remove(drawnAt(photo, ratio));
        }
        return pixmap;
    }

    const assets::Picture &add(const assets::Picture &picture, std::shared_ptr<const Source> source)
    {
        m_sources.insert(picture.name, std::move(source));
        ++m_pieces[picture.isFragment() ? picture.photo : picture.name];
        return PackPictures::add(picture);
    }

    mutable assets::ArtDrawer drawer;
    std::shared_ptr<DrawnCache> cache; // drawings kept from an earlier run, and for the next

private:
    static QString drawnAt(const assets::Picture &photo, qreal ratio)
    {
        return photo.name + u'@' + QString::number(ratio);
    }

    QHash<QString, std::shared_ptr<const Source>> m_sources; // by picture; none for a fragment
    QHash<QString, int> m_pieces;                 // by photograph: it and its fragments
    mutable QHash<QString, QSet<QString>> m_cut; // by photograph and ratio: what has been cut of it
};

// A picture of the catalogue to be drawn from its file at the size it is shown at.
struct Drawing {
    const assets::Picture *row;
    std::shared_ptr<Source> source;
    Place path;
    QString file;
};

// What a set of drawings leaves to children: each picture file once at each
// size it is shown at.
struct Batch {
    std::vector<std::pair<Source *, QPair<int, int>>> children;
    std::vector<assets::DrawJob> jobs;
    std::vector<QByteArray> keys; // each child's drawing's in the cache
    // Drawn here, to be kept in the cache once the children are started:
    // starting one waits for what the cache writes.
    std::vector<std::pair<QByteArray, QImage>> toKeep;
};

// Draws here what may be drawn here (a raster picture whose decoder reduces
// it as it decodes), unless everything is to go to children, and takes what
// a pack being made kept, or the cache; the rest is the batch's.
Batch plan(const std::vector<Drawing> &drawings, bool here, bool kept, DrawnCache *cache)
{
    Batch batch;
    for (const Drawing &d : drawings) {
        Source &source = *d.source;
        const QPair<int, int> shown{d.row->width, d.row->height};
        if (source.drawn.contains(shown) || !readAgain(source))
            continue;
        if (const QImage *image = kept ? keptDrawings().object(keptKey(source, shown)) : nullptr) {
            source.drawn.insert(shown, *image);
            continue;
        }
        const QSize size(shown.first, shown.second);
        const QByteArray key = cache ? DrawnCache::key(source, size, 1.0) : QByteArray();
        if (QImage found = cache ? cache->find(key, size) : QImage(); !found.isNull()) {
            source.drawn.insert(shown, found);
            continue;
        }
        const QImage drawnHere =
            here && source.format != ArtFormat::Svg ? drawRasterHere(source.raster, size) : QImage();
        if (!drawnHere.isNull()) {
            source.drawn.insert(shown, drawnHere);
            keep(kept, source, shown, drawnHere);
            if (cache)
                batch.toKeep.push_back({key, drawnHere});
        } else if (std::ranges::find(batch.children, std::pair{&source, shown}) == batch.children.end()) {
            batch.children.push_back({&source, shown});
            batch.keys.push_back(key);
            batch.jobs.push_back(source.format == ArtFormat::Svg ? svgJob(source, shown.first, shown.second, 1.0)
                                                                 : rasterJob(source.raster, size));
        }
    }
    return batch;
}

// The children's drawings into their sources, or why they came to nothing.
void take(const Batch &batch, const std::vector<assets::ContainedDrawing> &drawn, bool kept, DrawnCache *cache)
{
    if (cache)
        for (const auto &[key, image] : batch.toKeep)
            cache->store(key, image);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Source &source = *batch.children[i].first;
        if (drawn[i].outcome != assets::Drawn::Done) {
            source.fault = source.format == ArtFormat::Svg ? svgFault(drawn[i].outcome)
                                                           : rasterFault(source.raster, drawn[i].outcome);
            continue;
        }
        source.drawn.insert(batch.children[i].second, drawn[i].image.convertToFormat(QImage::Format_ARGB32));
        keep(kept, source, batch.children[i].second, source.drawn.value(batch.children[i].second));
        if (cache)
            cache->store(batch.keys[i], source.drawn.value(batch.children[i].second));
    }
}

// Each picture finished as its pack says and kept by the catalogue, or reported.
void finish(const std::vector<Drawing> &drawings, DrawnPictures &pictures, JsonReader &report)
{
    for (const Drawing &d : drawings) {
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
        pictures.drawer.keep(*d.row, 1.0, finished);
    }
}

// The drawings a screen needs are done once it is drawn: each screen's are
// let go as it is, and a picture shown again later is drawn again.
void letGo(const std::vector<Drawing> &drawings)
{
    for (const Drawing &d : drawings) {
        d.source->drawn.clear();
        letGoOfFile(*d.source);
    }
}

// The later screens' pictures, a screen at a time, all in children: the
// program's own thread stays free for the pupil.
class ScreenByScreen final : public LateDrawing {
public:
    // screens[i]: what screen i + 2 needs drawn.
    ScreenByScreen(DrawnPictures &pictures, std::vector<std::vector<Drawing>> screens)
        : m_pictures(pictures), m_screens(std::move(screens)), m_ready(m_screens.size(), false)
    {
        connect(&m_children, &assets::ContainedDrawings::finished, this, &ScreenByScreen::drawn);
    }

    bool ready(int screen) const override
    {
        return screen <= 1 || (std::size_t(screen) - 2 < m_ready.size() && m_ready[std::size_t(screen) - 2]);
    }

    void start() override
    {
        if (!std::exchange(m_started, true))
            next();
    }

private:
    void next()
    {
        while (m_at < m_screens.size() && m_screens[m_at].empty())
            markReady();
        if (m_at == m_screens.size())
            return;
        m_batch = plan(m_screens[m_at], false, false, m_pictures.cache.get());
        m_children.start(m_batch.jobs);
    }

    void drawn(const std::vector<assets::ContainedDrawing> &drawings)
    {
        take(m_batch, drawings, false, m_pictures.cache.get());
        m_batch = {};
        JsonReader report;
        finish(m_screens[m_at], m_pictures, report);
        letGo(m_screens[m_at]);
        if (anyError(report.problems())) {
            emit refused(report.takeProblems());
            return;
        }
        markReady();
        next();
    }

    void markReady()
    {
        m_ready[m_at] = true;
        m_screens[m_at].clear(); // its files are let go with the last screen that needs them
        emit LateDrawing::drawn(int(m_at++) + 2);
    }

    DrawnPictures &m_pictures;
    std::vector<std::vector<Drawing>> m_screens;
    std::vector<bool> m_ready;
    std::size_t m_at = 0; // the screen being drawn, counted from screen 2
    bool m_started = false;
    Batch m_batch;
    assets::ContainedDrawings m_children;
};

class TeachersPack final : public PackSource {
public:
    TeachersPack(std::shared_ptr<const PackFiles> files, bool beingMade, std::shared_ptr<DrawnCache> cache,
                 bool headsFirst)
        : PackSource(!beingMade), m_files(std::move(files)), m_keepDrawings(beingMade), m_headsFirst(headsFirst)
    {
        m_pictures->cache = std::move(cache);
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

    void draw(JsonReader &report, const ScreenPictures &screens) override;

    std::unique_ptr<const assets::Catalogue> takePictures() override { return std::move(m_pictures); }
    std::unique_ptr<LateDrawing> takeLate() override { return std::move(m_late); }

protected:
    PackFiles::File readFile(const QString &file, qint64 maxBytes) const override
    {
        return m_files->read(file, maxBytes);
    }
    PackFiles::File readFileHead(const QString &file, qint64 maxBytes, qint64 headBytes) const override
    {
        return m_files->readHead(file, maxBytes, headBytes);
    }
    std::function<PackFiles::File()> readFileAside(const QString &file, qint64 maxBytes) const override
    {
        if (!m_files->readAnywhere())
            return {};
        return [files = m_files, file, maxBytes] { return files->read(file, maxBytes); };
    }

private:
    std::shared_ptr<Source> packFile(const QString &file, const Place &path, JsonReader &report);

    std::shared_ptr<const PackFiles> m_files; // read again for the run's later drawings
    bool m_keepDrawings = false; // drawings are kept for the next load (keptDrawings())
    // A raster picture is read only as far as its header when the pack is
    // opened, and whole (and walked) when it is drawn, as its screen comes.
    bool m_headsFirst = false;
    QHash<QString, std::shared_ptr<Source>> m_sources; // by file name
    std::vector<Drawing> m_drawings;
    std::unique_ptr<DrawnPictures> m_pictures = std::make_unique<DrawnPictures>();
    std::unique_ptr<LateDrawing> m_late;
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
    // A raster picture's bytes are read again, and checked, whenever it is drawn (readAgain()).
    const PackFiles::File read = this->read(file, kMaxPictureFileBytes, [](const QByteArray &bytes) {
        const ArtFormat format = sniff(bytes);
        return format == ArtFormat::Png || format == ArtFormat::Jpeg;
    }, m_headsFirst ? kPictureHeadBytes : 0);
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
    const bool head = read.data.size() < read.size;
    auto source = readSource(read.data, !head);
    // A header past the head, or a fault: the whole file says which, as it would have.
    if (head && !source->fault.isEmpty())
        if (const PackFiles::File whole = m_files->read(file, kMaxPictureFileBytes); whole.fault == PackFiles::Fault::None)
            source = readSource(whole.data);
    // Summed, a raster picture's bytes can be read again and checked when it
    // is drawn: they are not kept until then.
    if (const FileSum sum = summed(file); sum.valid()) {
        source->again = [files = m_files, file, sum](QString *fault) { return readFileAgain(*files, file, sum, fault); };
        letGoOfFile(*source);
    }
    m_sources.insert(file, source);
    return source;
}

void TeachersPack::draw(JsonReader &report, const ScreenPictures &screens)
{
    // Now the first screen's pictures, and any that no screen shows; each
    // later screen's left for the run, with the earliest screen that shows it.
    std::vector<Drawing> now;
    std::vector<std::vector<Drawing>> later(screens.empty() ? 0 : screens.size() - 1);
    for (const Drawing &d : m_drawings) {
        const auto shownOn = std::ranges::find_if(screens, [&](const QStringList &names) {
            return names.contains(d.row->name);
        });
        if (shownOn == screens.end() || shownOn == screens.begin())
            now.push_back(d);
        else
            later[std::size_t(shownOn - screens.begin()) - 1].push_back(d);
    }
    // As many children at a time as there are cores.
    DrawnCache *cache = m_pictures->cache.get();
    const Batch batch = plan(now, true, m_keepDrawings, cache);
    take(batch, assets::drawContained(batch.jobs), m_keepDrawings, cache);
    finish(now, *m_pictures, report);
    // What the pictures keep is finished; the drawings shared while reading are not needed again.
    letGo(now);
    if (std::ranges::any_of(later, [](const std::vector<Drawing> &screen) { return !screen.empty(); }))
        m_late = std::make_unique<ScreenByScreen>(*m_pictures, std::move(later));
}

} // namespace

std::unique_ptr<PackSource> teachersPack(std::unique_ptr<PackFiles> files, bool beingMade,
                                         std::shared_ptr<DrawnCache> cache, bool headsFirst)
{
    return std::make_unique<TeachersPack>(std::move(files), beingMade, std::move(cache), headsFirst);
}

} // namespace quiz::pack
