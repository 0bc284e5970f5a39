// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/draft.h"

#include "pack/archive.h"
#include "pack/art.h"
#include "pack/files.h"
#include "pack/givenquiz.h"
#include "pack/keys.h"
#include "pack/newfile.h"
#include "pack/packsource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <map>

#include <sys/stat.h>

namespace quiz::pack {

namespace {

// The draft's files, as the loader asks for them.
class DraftFiles final : public PackFiles {
public:
    explicit DraftFiles(std::vector<std::pair<QString, QByteArray>> files) : m_files(std::move(files)) { }

    File read(const QString &name, qint64 maxBytes) const override
    {
        for (const auto &[n, data] : m_files)
            if (n == name)
                return data.size() > maxBytes ? File{Fault::TooLarge, data.size(), {}, {}}
                                              : File{Fault::None, data.size(), data, {}};
        return {Fault::Missing, 0, {}, {}};
    }
    QString sameButCapitals(const QString &name) const override
    {
        for (const auto &[n, data] : m_files)
            if (n != name && n.compare(name, Qt::CaseInsensitive) == 0)
                return n;
        return {};
    }
    QString where() const override { return QCoreApplication::translate("quiz::pack::Draft", "the quiz being made"); }

private:
    std::vector<std::pair<QString, QByteArray>> m_files;
};

QStringList namedFiles(const Draft &draft)
{
    QStringList names;
    const auto add = [&](const QString &name) {
        if (!name.isEmpty() && !names.contains(name))
            names.push_back(name);
    };
    for (const DraftTask &t : draft.tasks)
        add(t.photo);
    for (const DraftItem &i : draft.items)
        add(i.picture);
    const QJsonValue results = draft.kept.value(QLatin1String("results"));
    add(results.toObject().value(QLatin1String("picture")).toString());
    return names;
}

Problem refusal(const Place &place, const QString &what) { return {kQuizFile, place, what, false}; }

} // namespace

std::vector<std::pair<QString, QByteArray>> draftFiles(const Draft &draft)
{
    std::vector<std::pair<QString, QByteArray>> files{{kQuizFile, writeDraft(draft)}};
    for (const QString &name : namedFiles(draft))
        if (const auto f = draft.files.constFind(name); f != draft.files.constEnd())
            files.emplace_back(name, *f);
    return files;
}

Loaded loadDraft(const Draft &draft) { return load(std::make_unique<DraftFiles>(draftFiles(draft)), true); }

OpenedDraft openDraft(const QString &path)
{
    OpenedPack opened = openPackFiles(path);
    if (!opened.files)
        return {std::nullopt, std::move(opened.problems)};
    std::unique_ptr<PackSource> source = teachersPack(std::move(opened.files));
    ReadQuiz read = readQuiz(source);
    if (!read.given)
        return {std::nullopt, std::move(read.problems)};
    const GivenQuiz &given = *read.given;

    std::vector<Problem> cannot;
    const auto laidOut = [&](const Place &place) {
        cannot.push_back(refusal(
            place,
            QCoreApplication::translate("quiz::pack::Draft",
                                        "the quiz maker lays this out itself and cannot keep it; edit this pack "
                                        "by hand, or make the quiz anew")));
    };
    const auto onlyKeys = [&](const QStringList &given, const Place &path, Keys keys) {
        for (const QString &key : given)
            if (!keys::contains(keys, key.toUtf8().constData()))
                laidOut(path.at(key));
    };
    if (given.format != QJsonValue(kFormat)) {
        cannot.push_back(refusal(
            Place().at("format"),
            QCoreApplication::translate("quiz::pack::Draft",
                                        "the quiz maker opens packs of format %1, whose regions are counted in the "
                                        "pixels of the photograph's file; edit this pack by hand")
                .arg(kFormat)));
        return {std::nullopt, std::move(cannot)};
    }
    onlyKeys(given.keys, {}, keys::kQuiz);

    Draft draft{.kept = given.kept, .finalKept = given.finalKept};
    bool readable = given.whole;
    const auto textOf = [&](const GivenText &t) {
        readable = readable && t;
        return t.value_or(QString());
    };
    for (size_t i = 0; readable && i < given.tasks.size(); ++i) {
        const GivenQuiz::Task &g = given.tasks[i];
        onlyKeys(g.keys, g.path, keys::shortForm::kTask);
        if (g.photoSized)
            laidOut(g.path.at("photo"));
        DraftTask task{.photo = textOf(g.photo), .kept = g.kept};
        for (size_t j = 0; readable && j < g.fragments.size(); ++j) {
            const GivenQuiz::Fragment &f = g.fragments[j];
            onlyKeys(f.keys, f.path, keys::shortForm::kFragment);
            if (!f.region) {
                readable = false;
                break;
            }
            const auto &r = *f.region;
            task.regions.push_back(QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])));
            task.captions.push_back(textOf(f.caption));
        }
        // As the maker keeps them: none past the last fragment given one.
        while (!task.captions.isEmpty() && task.captions.back().isEmpty())
            task.captions.removeLast();
        for (const GivenText &n : g.names)
            task.names.push_back(textOf(n));
        task.answer = textOf(g.answer);
        draft.tasks.push_back(task);
    }
    for (size_t i = 0; readable && i < given.items.size(); ++i) {
        const GivenQuiz::Item &g = given.items[i];
        onlyKeys(g.keys, g.path, keys::shortForm::kItem);
        if (g.pictureSized)
            laidOut(g.path.at("picture"));
        DraftItem item{textOf(g.picture), textOf(g.answer), {}};
        for (const GivenText &other : g.otherAnswers)
            item.otherAnswers.push_back(textOf(other));
        draft.items.push_back(item);
    }
    if (!cannot.empty())
        return {std::nullopt, std::move(cannot)};
    // What the quiz says of a pack the maker cannot read: a value it cannot
    // take is one the quiz refuses, so the walk has told it before any drawing.
    if (!readable)
        return {std::nullopt, std::move(read.problems)};
    // Pictures the pack names and has, read only as its files, which take no
    // name outside it; one it lacks is told of as the quiz tells it, while it is made.
    for (const QString &name : namedFiles(draft)) {
        const PackFiles::File f = source->read(name, kMaxPictureFileBytes);
        if (f.fault == PackFiles::Fault::None)
            draft.files.insert(name, f.data);
    }
    return {std::move(draft), {}};
}

std::optional<QString> addPicture(Draft &draft, const QString &fileName, const QByteArray &original, QString *fault,
                                  QSize *reducedFrom)
{
    QString name = QFileInfo(fileName).fileName();
    for (QChar &c : name)
        if (c.unicode() < 0x20 || c == u'\\' || c == u':' || c == u'/')
            c = u'_';
    const PictureFile picture = examinePicture(name, original);
    if (!picture.fault.isEmpty()) {
        *fault = picture.fault;
        return std::nullopt;
    }
    QByteArray bytes = original;
    if (reducedFrom)
        *reducedFrom = {};
    const QSize largest(kMaxPictureSide, kMaxPictureSide);
    if (!picture.drawing && (picture.size.width() > largest.width() || picture.size.height() > largest.height())) {
        // Drawn as the quiz draws it, upright and within its limits, then saved anew.
        const QImage reduced = drawPicture(original, picture.size.scaled(largest, Qt::KeepAspectRatio));
        QByteArray saved;
        QBuffer out(&saved);
        const bool jpeg = sniff(original) == ArtFormat::Jpeg;
        if (reduced.isNull() || !out.open(QIODevice::WriteOnly)
            || !(jpeg ? reduced.convertToFormat(QImage::Format_RGB32).save(&out, "JPEG", 92)
                      : reduced.save(&out, "PNG"))) {
            *fault = QCoreApplication::translate("quiz::pack::Draft", "\"%1\" cannot be made smaller").arg(name);
            return std::nullopt;
        }
        bytes = saved;
        if (reducedFrom)
            *reducedFrom = picture.size;
    }
    // The name says what the picture is, as a pack's names must.
    const ArtFormat format = sniff(bytes);
    const QString suffix = format == ArtFormat::Svg ? QStringLiteral("svg")
        : format == ArtFormat::Png                  ? QStringLiteral("png")
                                                    : QStringLiteral("jpg");
    QFileInfo info(name);
    QString base = info.completeBaseName(), ext = info.suffix().toLower();
    if (!(ext == suffix || (suffix == QLatin1String("jpg") && ext == QLatin1String("jpeg"))))
        ext = suffix;
    if (base.isEmpty())
        base = QStringLiteral("picture");
    // The same picture added twice is one file; another of the same name gets a number.
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? base + u'.' + ext : QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(ext);
        const auto there = draft.files.constFind(candidate);
        if (there == draft.files.constEnd()) {
            draft.files.insert(candidate, bytes);
            return candidate;
        }
        if (*there == bytes)
            return candidate;
    }
}

std::optional<QString> saveArchive(const Draft &draft, const QString &path)
{
    const auto files = draftFiles(draft);
    qint64 total = 0;
    for (const auto &[name, data] : files)
        total += data.size();
    if (total > kMaxArchiveInflated)
        return QCoreApplication::translate(
                   "quiz::pack::Draft",
                   "the pictures take %1 MiB; a pack may hold up to %2 MiB; save some of them smaller")
            .arg((total + (1 << 20) - 1) >> 20)
            .arg(kMaxArchiveInflated >> 20);
    QString error;
    const auto zipped = zipFiles(files, &error);
    if (!zipped)
        return error;
    // A new file renamed over the old: a link of that name is replaced itself, never written through, and the old
    // file stays whole until the new one is.
    if (const int failed = replaceFileSynced(path, *zipped))
        return qt_error_string(failed);
    return std::nullopt;
}

QStringList othersIn(const QString &dir, const Draft &draft)
{
    QSet<QString> ours;
    for (const auto &[name, data] : draftFiles(draft)) {
        // A picture in a folder of the pack makes that folder the pack's too.
        ours.insert(name.section(u'/', 0, 0));
    }
    int error = 0;
    QStringList others = OutputFolder(dir).names(&error).value_or(QStringList());
    others.removeIf([&](const QString &name) { return ours.contains(name); });
    others.sort();
    return others;
}

namespace {

// Makes the folder at path and those it lies in, as "mkdir -p" does, each
// named by the bytes of the path. A folder of the path may be reached
// through a link: the teacher chose it.
bool makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.left(slash);
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

} // namespace

std::optional<QString> saveFolder(const Draft &draft, const QString &dir)
{
    const auto cannotMake = [](const QString &folder, int error) {
        return QCoreApplication::translate("quiz::pack::Draft", "cannot make the folder %1").arg(folder)
            + QStringLiteral(": ") + qt_error_string(error);
    };
    if (!makeFolders(encodedPath(dir)))
        return cannotMake(dir, errno);
    // Every file is made inside this folder, never through a link of its own.
    const OutputFolder top(dir);
    if (!top.isOpen())
        return cannotMake(dir, top.openError());
    // Every folder a picture goes in is entered before anything is written:
    // one that cannot be leaves the pack saved before as it was.
    const auto files = draftFiles(draft);
    std::map<QString, std::unique_ptr<OutputFolder>> folders;
    std::vector<std::pair<const OutputFolder *, QString>> places;
    for (const auto &[name, data] : files) {
        QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
        parts.removeAll(QStringLiteral("."));
        if (!isPackFileName(name) || parts.isEmpty()) {
            places.emplace_back(nullptr, QString());
            continue;
        }
        const OutputFolder *in = &top;
        QString walked;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + parts[i];
            auto &folder = folders[walked];
            if (!folder) {
                int error = 0;
                folder = in->folder(parts[i], &error);
                if (!folder) {
                    if (error == ELOOP)
                        return QCoreApplication::translate(
                                   "quiz::pack::Draft",
                                   "\"%1\" is a link; the quiz's pictures are saved only into folders inside the one "
                                   "chosen, never through a link")
                            .arg(walked);
                    if (error == ENOTDIR)
                        return QCoreApplication::translate(
                                   "quiz::pack::Draft",
                                   "\"%1\" is not a folder; the quiz's pictures go into a folder of that name")
                            .arg(walked);
                    return cannotMake(walked, error);
                }
            }
            in = folder.get();
        }
        places.emplace_back(in, parts.back());
    }
    // Every file written before any is put in place: a disk that fills up
    // leaves the pack saved before as it was.
    std::vector<QString> temporaries(files.size());
    const auto failed = [&](std::size_t i, int error) {
        for (std::size_t k = 0; k < files.size(); ++k)
            if (places[k].first && !temporaries[k].isEmpty())
                places[k].first->remove(temporaries[k]);
        return QStringLiteral("%1: %2").arg(files[i].first, qt_error_string(error));
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (const auto &[in, name] = places[i]; in)
            if (const int error = in->prepare(name, files[i].second, &temporaries[i])) {
                temporaries[i].clear(); // nothing of it is left, or what is there is another's
                return failed(i, error);
            }
    // quiz.json last: until it is replaced, the pictures it names are still there.
    for (std::size_t k = 1; k <= files.size(); ++k) {
        const std::size_t i = k % files.size();
        if (const auto &[in, name] = places[i]; in) {
            const int error = in->replace(temporaries[i], name);
            temporaries[i].clear();
            if (error)
                return failed(i, error);
        }
    }
    return std::nullopt;
}

} // namespace quiz::pack
