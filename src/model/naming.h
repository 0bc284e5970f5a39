// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The naming check of the task screens and of the final test.

#include <QString>

namespace quiz::tasks {

// The exact text: same length and characters; case, blanks, е and ё all count.
inline bool isAnswer(const QString &typed, const QString &answer) { return typed == answer; }

// What a quiz may forgive in a typed answer: its letters' case, and blanks
// at its ends or more than one between its words. Nothing else: е and ё,
// and every other character, still count.
struct Forgiving {
    bool letterCase = false;
    bool spaces = false;
    bool operator==(const Forgiving &) const = default;
};

inline bool isAnswer(const QString &typed, const QString &answer, Forgiving forgiving)
{
    const auto checked = [&](const QString &text) {
        const QString blanks = forgiving.spaces ? text.simplified() : text;
        return forgiving.letterCase ? blanks.toLower() : blanks;
    };
    return checked(typed) == checked(answer);
}

} // namespace quiz::tasks
