// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/draft.h"

#include "pack/archive.h"
#include "pack/art.h"
#include "pack/files.h"
#include "pack/jsontext.h"
#include "pack/keys.h"
#include "pack/newfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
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
    const PackFiles &files = *opened.files;
    // What the quiz would say of a pack the maker cannot read.
    const auto refusedAsTheQuizSays = [&] {
        Loaded loaded = load(path);
        return OpenedDraft{std::nullopt, std::move(loaded.problems)};
    };
    const PackFiles::File quizFile = files.read(kQuizFile, kMaxQuizFileBytes);
    if (quizFile.fault != PackFiles::Fault::None)
        return refusedAsTheQuizSays();
    const JsonText text = jsonText(quizFile.data);
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(text.utf8, &parsed);
    if (!text.fault.isEmpty() || parsed.error != QJsonParseError::NoError || !doc.isObject())
        return refusedAsTheQuizSays();
    const QJsonObject root = doc.object();

    std::vector<Problem> cannot;
    const auto laidOut = [&](const Place &place) {
        cannot.push_back(refusal(
            place,
            QCoreApplication::translate("quiz::pack::Draft",
                                        "the quiz maker lays this out itself and cannot keep it; edit this pack "
                                        "by hand, or make the quiz anew")));
    };
    const auto onlyKeys = [&](const QJsonObject &o, const Place &path, Keys keys) {
        for (auto k = o.begin(); k != o.end(); ++k)
            if (!keys::contains(keys, k.key().toUtf8().constData()))
                laidOut(path.at(k.key()));
    };
    const QJsonValue format = root.value(QLatin1String("format"));
    if (format != QJsonValue(kFormat)) {
        cannot.push_back(refusal(
            Place().at("format"),
            QCoreApplication::translate("quiz::pack::Draft",
                                        "the quiz maker opens packs of format %1, whose regions are counted in the "
                                        "pixels of the photograph's file; edit this pack by hand")
                .arg(kFormat)));
        return {std::nullopt, std::move(cannot)};
    }
    onlyKeys(root, {}, keys::kQuiz);

    Draft draft;
    bool readable = true;
    const auto textOf = [&](const QJsonValue &v) {
        if (!v.isString() && !v.isUndefined())
            readable = false;
        return v.toString();
    };
    for (const char *key : {"title", "results"})
        if (root.contains(QLatin1String(key)))
            draft.kept.insert(QLatin1String(key), root.value(QLatin1String(key)));
    const QJsonArray tasks = root.value(QLatin1String("tasks")).toArray();
    readable = readable && tasks.size() <= kMaxTasks;
    for (qsizetype i = 0; readable && i < tasks.size(); ++i) {
        const Place path = Place().at("tasks").at(i);
        const QJsonObject o = tasks[i].toObject();
        onlyKeys(o, path, keys::shortForm::kTask);
        DraftTask task;
        if (o.value(QLatin1String("photo")).isObject())
            laidOut(path.at("photo"));
        task.photo = textOf(o.value(QLatin1String("photo")));
        const QJsonArray fragments = o.value(QLatin1String("fragments")).toArray();
        readable = readable && fragments.size() <= kMaxFragments;
        for (qsizetype j = 0; readable && j < fragments.size(); ++j) {
            const QJsonObject f = fragments[j].toObject();
            onlyKeys(f, path.at("fragments").at(j), keys::shortForm::kFragment);
            const QJsonArray r = f.value(QLatin1String("region")).toArray();
            const bool numbers = r.size() == 4 && std::ranges::all_of(r, [](const QJsonValue &n) {
                                     return n.isDouble() && n.toDouble() == std::floor(n.toDouble())
                                         && n.toDouble() >= 0 && n.toDouble() <= kMaxTwips;
                                 });
            if (!numbers) {
                readable = false;
                break;
            }
            task.regions.push_back(QRect(QPoint(r[0].toInt(), r[1].toInt()), QPoint(r[2].toInt(), r[3].toInt())));
        }
        const QJsonArray names = o.value(QLatin1String("names")).toArray();
        readable = readable && names.size() <= kMaxNames;
        for (const QJsonValue &n : names)
            task.names.push_back(textOf(n));
        task.answer = textOf(o.value(QLatin1String("answer")));
        if (o.contains(QLatin1String("caption")))
            task.kept.insert(QStringLiteral("caption"), o.value(QLatin1String("caption")));
        draft.tasks.push_back(task);
    }
    const QJsonObject test = root.value(QLatin1String("final")).toObject();
    for (auto k = test.begin(); k != test.end(); ++k)
        if (k.key() != QLatin1String("items"))
            draft.finalKept.insert(k.key(), k.value());
    const QJsonArray items = test.value(QLatin1String("items")).toArray();
    readable = readable && items.size() <= kMaxFinalItems;
    for (qsizetype i = 0; readable && i < items.size(); ++i) {
        const QJsonObject o = items[i].toObject();
        const Place path = Place().at("final").at("items").at(i);
        onlyKeys(o, path, keys::shortForm::kItem);
        if (o.value(QLatin1String("picture")).isObject())
            laidOut(path.at("picture"));
        draft.items.push_back({textOf(o.value(QLatin1String("picture"))), textOf(o.value(QLatin1String("answer")))});
    }
    if (!cannot.empty())
        return {std::nullopt, std::move(cannot)};
    if (!readable)
        return refusedAsTheQuizSays();
    // Pictures the pack names and has, read only as its files, which take no
    // name outside it; one it lacks is told of as the quiz tells it, while it is made.
    for (const QString &name : namedFiles(draft)) {
        const PackFiles::File f = files.read(name, kMaxPictureFileBytes);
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
