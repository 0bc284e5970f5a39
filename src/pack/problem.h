// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fault of a pack, and how the program words it: each with its file and
// its place, as --check-pack prints it and as a window lists it.

#include "pack/place.h"

#include <QJsonParseError>
#include <QString>
#include <QStringList>

#include <vector>

namespace quiz::pack {

struct Problem {
    QString file;   // in the pack, e.g. "quiz.json"; or the pack itself
    Place place;    // where in the file, such as tasks[2].fragments[0].region; empty: the whole file
    QString what;   // what is wrong, and what is allowed
    bool warning = false; // a warning does not stop the pack
};

// Text from a pack with every control, format and line separator character
// written out as \u001b, so that it can neither steer a terminal, turn a
// line around, hide, nor break or cut a line.
QString printable(const QString &text);
// Where a place lies, in words counted from one, as a person finds it:
// "task 1, fragment 3" for tasks[0].fragments[2].region, "item 5 of the
// final test" for final.items[4].answer; empty when no list is in it.
QString placeInWords(const Place &place);
// Where a place lies and what stands there, in words alone, as the quiz
// maker lists it: "task 2, fragment 1, region" for tasks[1].fragments[0].region,
// "item 5 of the final test, answer" for final.items[4].answer; every entry
// counted from one, every key the program knows named as a teacher knows
// it, a key of the teacher's own quoted as given; "quiz file" for the whole
// of quiz.json, and another file by its name.
QString whereInWords(const Place &place, const QString &file = QStringLiteral("quiz.json"));
// "error:" or "warning:", as every list of problems starts the problem's own words.
QString severity(const Problem &problem);
// "quiz.json: tasks[2].answer (task 3): error: ..." as a line of
// --check-pack, printable.
QString describe(const Problem &problem);
// "task 3, answer: error: ..." as the quiz maker lists it, in words alone, printable.
QString describeInWords(const Problem &problem);
// How many problems a window lists; the rest are counted. A pack can hold
// tens of thousands of problems, which would take minutes to lay out and
// which nobody reads; --check-pack prints them all.
inline constexpr int kListedProblems = 10;
// The problems as a window lists them: all, or when there are more than
// kListedProblems, that many described, errors before warnings, then a line
// saying how many more there are; each said as line says it.
QStringList listedProblems(const std::vector<Problem> &problems, QString (*line)(const Problem &) = describe);

// What a slip in JSON text is, in the program's words: Qt's own are English
// whatever the language.
QString jsonSlip(QJsonParseError::ParseError error);

bool anyError(const std::vector<Problem> &problems);

} // namespace quiz::pack
