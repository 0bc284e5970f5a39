// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A teacher's quiz: a folder with quiz.json and the pictures it names. A pack
// is data only: reading one runs nothing, fetches nothing and writes nothing,
// and every fault in it is reported with its place instead of being shown.

#include "app/quizdef.h"
#include "tasks/assembly.h"

#include <QString>

#include <memory>
#include <vector>

namespace quiz::pack {

// The format this program reads and writes.
inline constexpr int kFormat = 1;

// What a pack may hold. Pictures are checked against these before anything
// of them is decoded.
inline constexpr int kMaxTasks = 20;
inline constexpr int kMaxFragments = tasks::Assembly::kMaxCount; // a task's
inline constexpr int kMaxFinalItems = 12;
inline constexpr int kMaxNames = 30;         // a names list's
inline constexpr int kMaxExtras = 20;        // a task's further labels, or its further pictures
inline constexpr int kMaxTextLength = 500;   // characters
inline constexpr int kMaxPictureSide = 2000; // pixels, as the picture is shown at 1x
inline constexpr qint64 kMaxQuizFileBytes = 1 << 20;
inline constexpr qint64 kMaxPictureFileBytes = 16 << 20;

struct Problem {
    QString file;   // in the pack's folder, e.g. "quiz.json"
    QString place;  // a JSON path such as tasks[2].fragments[0].region; empty: the whole file
    QString what;   // what is wrong, and what is allowed
    bool warning = false; // a warning does not stop the pack
};

// Text from a pack with every control character written out as \u001b, so
// that it can neither steer a terminal nor break or cut a line.
QString printable(const QString &text);
// "quiz.json: tasks[2].answer: error: ..." as a line of --check-pack, printable.
QString describe(const Problem &problem);

// A loaded pack: the quiz it describes, whose views and pictures live as
// long as the pack.
class Pack {
public:
    Pack();
    ~Pack();
    Pack(const Pack &) = delete;
    Pack &operator=(const Pack &) = delete;

    const app::QuizDef &quiz() const { return m_quiz; }

private:
    friend class Loader;
    struct Storage;
    std::unique_ptr<Storage> m_storage;
    app::QuizDef m_quiz;
};

struct Loaded {
    std::unique_ptr<Pack> pack; // null when any problem is an error
    std::vector<Problem> problems;

    bool hasErrors() const;
};

// Reads and checks the pack in the folder dir, and draws each of its
// pictures at the size it is shown at 1x. Needs a GUI application.
Loaded load(const QString &dir);

} // namespace quiz::pack
