// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/maker.h"
#include "app/packs.h"
#include "app/report.h"
#include "run/runrecorder.h"
#include "app/quiz.h"
#include "app/startup.h"

#include <QApplication>
#include <QSysInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Named before the built-in quiz is read and before the command line is taken.
    QCoreApplication::setApplicationName(QStringLiteral("instrument-quiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIZ_VERSION));
    // Reading the built-in quiz starts before the command line is taken, so it overlaps the rest
    // of start-up; the future is held until main returns.
    const std::future<void> builtIn = quiz::app::readBuiltInAhead();
    // Qt's own options are taken by the application object; ours are read from what it leaves.
    const quiz::app::Start started = quiz::app::start(argc, argv);
    const quiz::app::CommandLine &commandLine = started.commandLine;
    if (commandLine.exitNow) {
        // A message with status 0 goes to standard output, any other to standard error, and the
        // program ends with that status.
        std::fputs(qPrintable(commandLine.message), commandLine.status == 0 ? stdout : stderr);
        return commandLine.status;
    }
    using Task = quiz::app::CommandLine::Task;
    // Checking and exporting a pack end here, before the display is set up; a check reports to
    // standard output, an export to standard error.
    if (commandLine.task == Task::CheckPack || commandLine.task == Task::ExportPack)
        return commandLine.task == Task::CheckPack ? quiz::app::checkPack(commandLine.pack, stdout)
                                                   : quiz::app::exportPack(commandLine.pack, stderr);

    if (commandLine.wholeScreen)
        quiz::app::fillDisplay();
    else
        quiz::app::fitToDisplay();
    QApplication::setDesktopFileName(QStringLiteral(QUIZ_APP_ID));
    // Hiding the only visible screen between two steps must not end the
    // program; the run itself says when it is over.
    QApplication::setQuitOnLastWindowClosed(false);
    // The second argument is true for every task but editing.
    quiz::app::setUpApplication(*qApp, commandLine.task != Task::Edit);
    if (commandLine.task == Task::Edit)
        return quiz::app::runMaker(commandLine.pack);
    if (commandLine.task == Task::Report)
        return quiz::app::runReport(commandLine.results);
    if (commandLine.task == Task::SaveReport)
        return quiz::app::saveReport(commandLine.results, commandLine.save, commandLine.quiz, stderr);

    // A teacher's pack, when one is named; it lives as long as the run.
    std::unique_ptr<quiz::pack::Pack> pack;
    if (!commandLine.pack.isEmpty()) {
        quiz::pack::Loaded opened =
            quiz::app::openPack(commandLine.pack, stderr, quiz::pack::DrawnWhen::ScreenByScreen);
        // A pack that cannot be opened ends the program with what showRefusedPack returns.
        if (!opened.pack)
            return quiz::app::showRefusedPack(commandLine.pack, opened.problems);
        pack = std::move(opened.pack);
    }
    auto quiz = quiz::app::makeQuiz({}, quiz::app::timerTickers(), commandLine.input,
                                    pack ? *pack : quiz::pack::builtIn(), commandLine.seed);
    // With quitting on the last closed window turned off, the quiz's finished signal is what ends
    // the event loop.
    QObject::connect(quiz.get(), &quiz::app::ScreenChain::finished, qApp, &QApplication::exit);
    // Only a teacher's pack with a late part gets drawAlong and startAfterFirstPaint; the built-in
    // quiz never does.
    if (pack && pack->late()) {
        quiz::app::drawAlong(*quiz, *pack->late(), commandLine.pack, stderr);
        quiz::app::startAfterFirstPaint(*pack->late());
    }
    // Without a results folder a pupil is recorded from the start; with one, startKept is given
    // that folder and this computer's host name.
    if (commandLine.results.isEmpty()) {
        quiz::app::recordForPupil(*quiz, pack ? *pack : quiz::pack::builtIn());
        quiz->start();
    } else {
        quiz::app::startKept(*quiz, pack ? *pack : quiz::pack::builtIn(),
                             {.dir = commandLine.results, .computer = QSysInfo::machineHostName()});
    }
    return QApplication::exec();
}
