// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/quiz.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("instrument-quiz"));
    QApplication::setDesktopFileName(QStringLiteral("org.instrumentquiz.InstrumentQuiz"));
    // Hiding the only visible screen between two steps must not end the
    // program; the run itself says when it is over.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser options;
    const QCommandLineOption keyboard(QStringLiteral("keyboard"),
                                      QStringLiteral("Every step can be taken with the keyboard alone."));
    options.addOption(keyboard);
    options.parse(QApplication::arguments());

    auto quiz = quiz::app::makeQuiz({}, quiz::app::timerTickers(),
                                    options.isSet(keyboard) ? quiz::ui::Input::Keyboard : quiz::ui::Input::Mouse);
    QObject::connect(quiz.get(), &quiz::app::ScreenChain::finished, &app, &QApplication::exit);
    quiz->start();
    return app.exec();
}
