// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// quiz.json as its file gives it, read, decoded and parsed by the loader's
// own reading: the values themselves, before any of them is checked, with
// the keys given beside them and their places. The quiz maker opens a pack
// from this alone; the loader checks the same parsed object.

#include "pack/place.h"
#include "pack/problem.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quiz::pack {

class PackSource;

// A text as given: nothing where the file gives another kind of value, empty where it gives none.
using GivenText = std::optional<QString>;

struct GivenQuiz {
    // An entry of a list that is not an object is given as an empty one,
    // and a list that is not one as no entries.
    struct Fragment {
        Place path;
        QStringList keys; // as given, in the file's order
        std::optional<std::array<int, 4>> region; // none unless four whole numbers from 0 to kMaxTwips
        GivenText caption;
    };
    struct Task {
        Place path;
        QStringList keys;
        GivenText photo;
        bool photoSized = false; // given as an object, with the size it is shown at
        std::vector<Fragment> fragments;
        std::vector<GivenText> names;
        GivenText answer;
        QJsonObject kept; // "caption" as given, if it is
    };
    struct Item {
        Place path;
        QStringList keys;
        GivenText picture;
        bool pictureSized = false;
        GivenText answer;
    };

    QJsonValue format;
    QStringList keys; // the file's own
    QJsonObject kept; // "title", "mark" and "results" as given
    std::vector<Task> tasks;
    QJsonObject finalKept; // the final test's keys but its items, as given
    std::vector<Item> items; // the final test's
};

// The values of the file's whole object.
GivenQuiz givenQuiz(const QJsonObject &root);

// quiz.json of source read, decoded and parsed as the loader reads it; nothing, with the problems that say why, when
// it cannot be. source is lent and given back.
struct ReadQuiz {
    std::optional<GivenQuiz> given;
    std::vector<Problem> problems;
};
ReadQuiz readQuiz(std::unique_ptr<PackSource> &source);

} // namespace quiz::pack
