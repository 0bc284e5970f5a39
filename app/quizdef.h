// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A whole quiz as plain data: its tasks, its final test and its results
// screen, and where their pictures come from. The built-in quiz is one;
// a teacher's pack makes another.

#include "final/closingtables.h"
#include "tasks/tasktable.h"

namespace quiz::assets {
class Catalogue;
}

namespace quiz::app {

struct QuizDef {
    std::span<const tasks::TaskTable> tasks;
    closing::FinalTestDef finalTest; // without items the quiz has no final test
    closing::ResultsDef results;
    const assets::Catalogue *pictures = nullptr;
};

// The quiz the program was made with.
const QuizDef &builtInQuiz();

} // namespace quiz::app
