// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The values of quiz.json read by their kinds: each read checks its value,
// reports what is wrong with its place, and gives nothing when it is wrong,
// so that one reading of a pack finds every problem in it.

#include "model/elementdefs.h"
#include "pack/keys.h"
#include "pack/problem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace quiz::pack {

class JsonReader {
public:
    // A problem of quiz.json, or of a file it names.
    void error(const Place &place, const QString &what, const QString &file = kQuizFile);
    void warn(const Place &place, const QString &what);
    const std::vector<Problem> &problems() const { return m_problems; }
    std::vector<Problem> takeProblems() { return std::move(m_problems); }

    // What a value is, in words: "a list", "true or false".
    static QString typeName(const QJsonValue &v);

    // Unknown keys are warned of and left out.
    void checkKeys(const QJsonObject &o, const Place &path, Keys allowed);
    std::optional<QJsonObject> object(const QJsonValue &v, const Place &path);
    std::optional<QJsonArray> list(const QJsonObject &o, const Place &path, const char *key, int min, int max);
    // Each object of a list with its path and index, its keys checked; what
    // is not an object is reported and left out.
    template <typename Each>
    void eachObject(const QJsonObject &o, const Place &path, const char *key, int min, int max, Keys keys,
                    Each each);
    std::optional<int> integer(const QJsonValue &v, const Place &path, int min, int max);
    std::optional<int> integer(const QJsonObject &o, const Place &path, const char *key, int min, int max);
    std::optional<QString> text(const QJsonValue &v, const Place &path);
    std::optional<QString> text(const QJsonObject &o, const Place &path, const char *key,
                                std::optional<QString> fallback = std::nullopt);
    bool flag(const QJsonObject &o, const Place &path, const char *key);
    // count whole numbers from 0 to kMaxTwips; form says what they are, untranslated.
    std::optional<std::vector<int>> numbers(const QJsonValue &v, const Place &path, int count, const char *form);
    std::optional<ui::Rect> rect(const QJsonObject &o, const Place &path, const char *key);
    std::optional<ui::Place> place(const QJsonObject &o, const Place &path, const char *key);
    std::optional<ui::Colour> colour(const QJsonObject &o, const Place &path, const char *key);
    std::optional<ui::FontDef> font(const QJsonObject &o, const Place &path, const char *key);

private:
    // A value of the wrong kind, or none where one is needed.
    void wrong(const Place &place, const QJsonValue &v, const QString &wanted);

    std::vector<Problem> m_problems;
};

template <typename Each>
void JsonReader::eachObject(const QJsonObject &o, const Place &path, const char *key, int min, int max, Keys keys,
                            Each each)
{
    const auto items = list(o, path, key, min, max);
    for (qsizetype i = 0; items && i < items->size(); ++i) {
        const Place p = path.at(key).at(i);
        if (const auto item = object(items->at(i), p)) {
            checkKeys(*item, p, keys);
            each(*item, p, int(i));
        }
    }
}

} // namespace quiz::pack
