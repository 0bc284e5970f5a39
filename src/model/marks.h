// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A run's mark for the register: the share of the quiz done without a
// mistake, and the school's five-point mark it earns. Every place that marks
// a run or shows its percentage (the pupil's results screen, the run file,
// the class's report) goes through these, so that a pupil and a teacher
// never see two different marks for one run.

#include <QtGlobal>

namespace quiz {

// The least percentage that earns a 5, a 4 and a 3; below the 3's, a 2. Whole
// percentages from 0 to 100, never rising from 5 down to 3; equal ones are
// allowed, so that a teacher may give no 4s at all.
struct Thresholds {
    int five = 90;
    int four = 75;
    int three = 50;
    bool operator==(const Thresholds &) const = default;
};
// What a quiz that says nothing of its marking is marked by.
inline constexpr Thresholds kDefaultThresholds{};
inline constexpr int kMaxThreshold = 100;

constexpr bool ordered(const Thresholds &t)
{
    return t.three >= 0 && t.three <= t.four && t.four <= t.five && t.five <= kMaxThreshold;
}

// Tasks and final-test items done without a mistake (a task with no wrong
// pair and no wrong name, an item with no wrong entry), of all the quiz has.
struct Score {
    int clean = 0;
    int of = 0;
    bool operator==(const Score &) const = default;
};

constexpr bool valid(const Score &s) { return s.of >= 1 && s.clean >= 0 && s.clean <= s.of; }

// Whether the score's percentage reaches a threshold, compared unrounded and
// exactly: 13 of 15 (86.67 %) does not reach 87.
constexpr bool reaches(const Score &s, int threshold)
{
    return qint64(s.clean) * 100 >= qint64(threshold) * s.of;
}

// 5, 4, 3 or 2.
constexpr int mark(const Score &s, const Thresholds &t)
{
    return reaches(s, t.five) ? 5 : reaches(s, t.four) ? 4 : reaches(s, t.three) ? 3 : 2;
}

// The percentage as shown, rounded down to a whole one: a pupil shown 89 %
// never holds a 5 that takes 90.
constexpr int shownPercent(const Score &s)
{
    return s.of > 0 ? int(qint64(s.clean) * 100 / s.of) : 0;
}

inline constexpr int kMarks[] = {5, 4, 3, 2};

} // namespace quiz
