// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// quiz.json as its file gives it: the values themselves, with the keys
// given beside them and their places, met by the loader on the one walk
// that checks them. The quiz maker opens a pack from this alone.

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
        GivenText answer; // or the first of the answers
        std::vector<GivenText> otherAnswers; // the rest of them
    };

    QJsonValue format;
    QStringList keys; // the file's own
    QJsonObject kept; // "id", "title", "mark", "results", "marking" and "shuffle" as given
    std::vector<Task> tasks;
    QJsonObject finalKept; // the final test's keys but its items, as given
    std::vector<Item> items; // the final test's
    // Every list above holds every entry the file gives: none was another kind of
    // value than an object, and no list was another kind of value or past its limit.
    bool whole = true;
};

// quiz.json of source read and walked as the loader reads it; nothing, with the problems that say why, when
// it cannot be. source is lent and given back.
struct ReadQuiz {
    std::optional<GivenQuiz> given;
    std::vector<Problem> problems;
};
ReadQuiz readQuiz(std::unique_ptr<PackSource> &source);

} // namespace quiz::pack
