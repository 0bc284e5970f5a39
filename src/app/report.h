// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's view of a class's results as the program starts it: --report DIR, in a window or, with --save FILE,
// written into a file for a school's scripts.

#include <QString>

#include <cstdio>

namespace quiz::app {

// Shows the runs kept in the folder dir until the window is closed; the program's status.
int runReport(const QString &dir);

// Writes the report of the runs kept in the folder dir into the new file file, as CSV, HTML or PDF by its name's
// ending, and says on err why not when it cannot: no runs, another ending, a file already there (never replaced), a
// folder not written. The report is of the quiz that quiz names (results::quizzesNamed), refused when it names none
// or more than one; of the quiz with the most runs when quiz is empty. The program's status: 0 once written, else 1.
int saveReport(const QString &dir, const QString &file, const QString &quiz, std::FILE *err);

} // namespace quiz::app
