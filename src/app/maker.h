// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz maker as the program starts it: --edit [PACK].

#include "teacher/makerwindow.h"

#include <QString>

namespace quiz::app {

// What the maker's «Try» runs: the quiz's own screens on the pack, in
// windows of their own, until the pupil's run ends or the maker closes.
maker::MakerWindow::TryOut quizTryOut(QObject *owner);

// Opens the maker on the pack at path: a pack to open when one is there, or
// where a new quiz is to be saved; empty, a new quiz. Runs until the maker is
// closed and gives the program's status.
int runMaker(const QString &path);

} // namespace quiz::app
