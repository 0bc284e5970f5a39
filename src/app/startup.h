// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What happens before the first screen: the command line, the window system
// check, and the program's own look and language.

#include "app/commandline.h"

#include <QGuiApplication>
#include <QString>

#include <memory>

class QApplication;

namespace quiz::app {

// The application object the command line asks for, and what the program
// is started to do.
struct Start {
    std::unique_ptr<QGuiApplication> app; // null when the program stops before making one
    CommandLine commandLine;
};

// Reads the command line (argc and argv, which must outlive the application
// object) and makes the application object it asks for: a QGuiApplication on
// the offscreen platform for --check-pack and --export-pack, a QApplication
// to run the quiz. That object takes Qt's own options (-platform, -style and
// the like) from argc and argv; the program's own are read from what it
// leaves. --help, --version and a mistake on a line with nothing else on it
// are answered before any application object exists, with no display needed.
// Without a window system to run the quiz on, none is made and commandLine
// says so.
Start start(int &argc, char **argv);

// The factor by which the whole quiz is drawn so that its largest window,
// with a title bar, fits the available area; never above 1.
qreal fitFactor(const QSize &available);

// On a display too small for the quiz, has it drawn smaller by fitFactor:
// every place, size, font and picture of every screen alike.
void fitToDisplay();

// The factor by which the whole quiz is drawn so that its largest window,
// with no frame, fills a screen of the given size: floored to hundredths,
// never above 4; below 1 on a screen too small for the quiz.
qreal wholeScreenFactor(const QSize &screen);

// --fullscreen: every screen fills the display, its layout drawn larger by
// wholeScreenFactor of the display's whole area and centred in the window.
void fillDisplay();

// The toolkit's own light look whatever the desktop's theme, and Qt's own
// texts (context menus) in Russian, as the rest of the quiz.
// The maker keeps Qt's texts in the desktop's language (quizLanguage false).
void setUpApplication(QApplication &app, bool quizLanguage = true);

} // namespace quiz::app
