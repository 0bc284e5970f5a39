// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/givenquiz.h"

#include "pack/pack.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace quiz::pack {

namespace {

// Gives the text when the value is one, an empty text when the key is absent (an undefined value
// reads as an empty string), and nothing for any other kind, such as a number or a list.
GivenText givenText(const QJsonValue &v)
{
    return v.isString() || v.isUndefined() ? GivenText(v.toString()) : std::nullopt;
}

// An array of anything but four entries fails the size check, and so does a value that is not an
// array, because it reads as an empty array.
std::optional<std::array<int, 4>> givenRegion(const QJsonValue &v)
{
    const QJsonArray r = v.toArray();
    // Each entry is checked to be whole and within 0 to kMaxTwips before toInt is used, so [0,
    // 10.5, 3, 4] gives nothing rather than a truncated region.
    const bool numbers = r.size() == 4 && std::ranges::all_of(r, [](const QJsonValue &n) {
                             return n.isDouble() && n.toDouble() == std::floor(n.toDouble()) && n.toDouble() >= 0
                                 && n.toDouble() <= kMaxTwips;
                         });
    if (!numbers)
        return std::nullopt;
    return std::array{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

// Nothing is checked or reported here; each value is kept as given, beside its place, for the
// loader's walk.
GivenQuiz::Task givenTask(const QJsonObject &o, const Place &path)
{
    GivenQuiz::Task task{.path = path, .keys = o.keys()};
    const QJsonValue photo = o.value(QLatin1String("photo"));
    task.photo = givenText(photo);
    task.photoSized = photo.isObject();
    const QJsonArray fragments = o.value(QLatin1String("fragments")).toArray();
    for (qsizetype j = 0; j < fragments.size(); ++j) {
        // A fragment that is not an object reads as an empty object, so it still gets an entry: no
        // keys, no region and an empty caption.
        const QJsonObject f = fragments[j].toObject();
        task.fragments.push_back({path.at("fragments").at(j), f.keys(), givenRegion(f.value(QLatin1String("region"))),
                                  givenText(f.value(QLatin1String("caption")))});
    }
    // A "names" value that is not a list reads as an empty one and adds no names.
    for (const QJsonValue &n : o.value(QLatin1String("names")).toArray())
        task.names.push_back(givenText(n));
    task.answer = givenText(o.value(QLatin1String("answer")));
    // Kept only when the key is present, so an absent caption and one given as null stay apart.
    if (o.contains(QLatin1String("caption")))
        task.kept.insert(QStringLiteral("caption"), o.value(QLatin1String("caption")));
    return task;
}

} // namespace

GivenQuiz givenQuiz(const QJsonObject &root)
{
    GivenQuiz quiz{.format = root.value(QLatin1String("format")), .keys = root.keys()};
    // Of the quiz's own keys, only these three are copied here, and each only when it is present.
    for (const char *key : {"title", "mark", "results"})
        if (root.contains(QLatin1String(key)))
            quiz.kept.insert(QLatin1String(key), root.value(QLatin1String(key)));
    const QJsonArray tasks = root.value(QLatin1String("tasks")).toArray();
    for (qsizetype i = 0; i < tasks.size(); ++i)
        quiz.tasks.push_back(givenTask(tasks[i].toObject(), Place().at("tasks").at(i)));
    // A "final" that is not an object reads as empty, so finalKept and items both stay empty.
    const QJsonObject test = root.value(QLatin1String("final")).toObject();
    for (auto k = test.begin(); k != test.end(); ++k)
        if (k.key() != QLatin1String("items"))
            quiz.finalKept.insert(k.key(), k.value());
    const QJsonArray items = test.value(QLatin1String("items")).toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject o = items[i].toObject();
        const QJsonValue picture = o.value(QLatin1String("picture"));
        quiz.items.push_back({.path = Place().at("final").at("items").at(i), .keys = o.keys(),
                              .picture = givenText(picture), .pictureSized = picture.isObject(),
                              .answer = givenText(o.value(QLatin1String("answer")))});
    }
    return quiz;
}

} // namespace quiz::pack
