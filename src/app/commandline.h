// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's own command line: its options, which of them go together,
// and what a line of them asks the program to do. Qt's own options are not
// among them: those are for the application object to take.

#include "ui/screen.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quiz::app {

struct CommandLine {
    enum class Task {
        Run,        // the quiz: the built-in one, or the pack named
        CheckPack,  // --check-pack: list a pack's problems
        ExportPack, // --export-pack: write the built-in quiz as a pack
        Edit,       // --edit: the quiz maker, on the pack named or a new one
        Report,     // --report: the class's results in a folder
        SaveReport, // --report with --save: the class's results written into a file, no window
    };
    Task task = Task::Run;
    QString pack; // the pack's folder or .iqpack file; empty: the built-in quiz
    QString results; // --results: the folder each run is kept in; --report: the folder read
    QString save; // --save: the new file the report is written into
    QString quiz; // --quiz: the quiz of the folder the saved report is of; empty: the one with the most runs
    std::optional<std::uint32_t> seed; // --seed: the run's orders drawn from it; none: from a seed made at the start
    ui::Input input = ui::Input::Mouse;
    bool wholeScreen = false; // --fullscreen: every screen fills the display
    bool exitNow = false; // --help, --version, a mistake or no display: print and stop
    int status = 0;
    QString message;      // for standard output when status is 0, else for standard error
};

// A command line as the program's own options read it.
struct CommandLineReading {
    CommandLine commandLine;
    // Whether the line holds an option or an argument that is not the
    // program's: Qt's own, perhaps, or the value of one.
    bool foreign = false;
    // The task the program's own options ask for, whatever else is there.
    CommandLine::Task asked = CommandLine::Task::Run;
};

// Reads arguments, the program's name first.
CommandLineReading readCommandLine(const QStringList &arguments);

// A mistake on the command line, said with a pointer to --help: status 2.
CommandLine commandLineMistake(const QString &what);

} // namespace quiz::app
