// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What happens before the first screen: the command line, the window system
// check, and the program's own look and language.

#include "ui/screen.h"

#include <QString>
#include <QStringList>

class QApplication;

namespace quiz::app {

struct CommandLine {
    enum class Task {
        Run,        // the quiz: the built-in one, or the pack named
        CheckPack,  // --check-pack: list a pack's problems
        ExportPack, // --export-pack: write the built-in quiz as a pack
    };
    Task task = Task::Run;
    QString pack; // the pack's folder; empty: the built-in quiz
    ui::Input input = ui::Input::Mouse;
    bool exitNow = false; // --help, --version or a mistake: print and stop
    int status = 0;
    QString message;      // for standard output when status is 0, else for standard error
};

// Reads the arguments (the program's name first). Qt's own options, such as
// -platform or -style, are let through for the application to take.
CommandLine readCommandLine(const QStringList &arguments);

// Whether a window system is there to show windows on; without one the
// toolkit would abort.
bool hasWindowSystem(const QStringList &arguments);

// The factor by which the whole quiz is drawn so that its largest window,
// with a title bar, fits the available area; never above 1.
qreal fitFactor(const QSize &available);

// On a display too small for the quiz, has it drawn smaller by fitFactor:
// every place, size, font and picture of every screen alike.
void fitToDisplay();

// The toolkit's own light look whatever the desktop's theme, and Qt's own
// texts (context menus) in Russian, as the rest of the quiz.
void setUpApplication(QApplication &app);

} // namespace quiz::app
