// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/packs.h"
#include "app/quiz.h"
#include "app/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("instrument-quiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIZ_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const quiz::app::CommandLine commandLine = quiz::app::readCommandLine(arguments);
    if (commandLine.exitNow) {
        std::fputs(qPrintable(commandLine.message), commandLine.status == 0 ? stdout : stderr);
        return commandLine.status;
    }
    using Task = quiz::app::CommandLine::Task;
    if (commandLine.task != Task::Run) {
        // Nothing is shown: a pack's pictures are drawn off the screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return commandLine.task == Task::CheckPack ? quiz::app::checkPack(commandLine.pack, stdout)
                                                   : quiz::app::exportPack(commandLine.pack, stderr);
    }
    if (!quiz::app::hasWindowSystem(arguments)) {
        std::fputs("instrument-quiz: no display to show the quiz on; start it from a desktop session.\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    quiz::app::fitToDisplay();
    QApplication::setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
    // Hiding the only visible screen between two steps must not end the
    // program; the run itself says when it is over.
    QApplication::setQuitOnLastWindowClosed(false);
    quiz::app::setUpApplication(app);

    // A teacher's pack, when one is named; it lives as long as the run.
    std::unique_ptr<quiz::pack::Pack> pack;
    if (!commandLine.pack.isEmpty()) {
        pack = quiz::app::openPack(commandLine.pack, stderr);
        if (!pack)
            return 1;
    }
    auto quiz = quiz::app::makeQuiz({}, quiz::app::timerTickers(), commandLine.input,
                                    pack ? *pack : quiz::pack::builtIn());
    QObject::connect(quiz.get(), &quiz::app::ScreenChain::finished, &app, &QApplication::exit);
    quiz->start();
    return app.exec();
}
