// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "pack/files.h"
#include "model/quiz.h"
#include "model/units.h"

#include <QApplication>
#include <QScreen>

#include <cmath>
#include <functional>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace quiz::app {

namespace {

using Task = CommandLine::Task;

// The program's own options, and nothing of Qt's: those are for the
// application object to take.
struct OwnOptions {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("quiz::app::CommandLine", "Shows this help.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("quiz::app::CommandLine", "Shows the version.")};
    const QCommandLineOption keyboard{
        QStringLiteral("keyboard"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Every step can be taken with the keyboard alone: Tab and "
                                    "Shift+Tab move between elements; Space or Enter presses "
                                    "a button, picks a piece or checks a name, and the focus "
                                    "goes on to where the next key is wanted; Alt+Down opens "
                                    "the list of names, typing a name's first letters finds "
                                    "it and Enter takes it; in the final test, type each name "
                                    "and press Enter.")};
    const QCommandLineOption pack{
        QStringLiteral("pack"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Runs the teacher's quiz PACK: a folder or an .iqpack file."),
        QStringLiteral("PACK")};
    const QCommandLineOption checkPack{
        QStringLiteral("check-pack"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Checks the quiz PACK (a folder or an .iqpack file) and lists "
                                    "its problems."),
        QStringLiteral("PACK")};
    const QCommandLineOption exportPack{
        QStringLiteral("export-pack"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Writes the built-in quiz as a pack: as the new file PACK when "
                                    "its name ends in .iqpack, else into the new folder PACK."),
        QStringLiteral("PACK")};

    const QCommandLineOption edit{
        QStringLiteral("edit"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Opens the quiz maker: on the pack PACK when one is given (a folder or an "
                                    ".iqpack file; a new quiz is saved there when it does not exist yet), or on a "
                                    "new quiz.")};

    const QCommandLineOption results{
        QStringLiteral("results"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Keeps each pupil's run in the folder DIR, such as a class's shared folder: the "
                                    "pupil's name and class are asked first, and one file per run is written at the "
                                    "results screen."),
        QStringLiteral("DIR")};
    const QCommandLineOption report{
        QStringLiteral("report"),
        QCoreApplication::translate("quiz::app::CommandLine",
                                    "Shows how the class did: the runs kept in the folder DIR, as a table of pupils "
                                    "and a chart of where they struggled, to save as CSV and HTML."),
        QStringLiteral("DIR")};

    OwnOptions()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "quiz::app::CommandLine", "Picture quiz on measuring instruments for school physics."));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({help, version, keyboard, pack, checkPack, exportPack, edit, results, report});
        // What a file manager gives when an .iqpack file is opened with the quiz.
        parser.addPositionalArgument(
            QStringLiteral("PACK"),
            QCoreApplication::translate("quiz::app::CommandLine", "Runs that pack, as --pack PACK does."),
            QStringLiteral("[PACK]"));
    }

    // The task asked for, whatever else the parser met: with both
    // --check-pack and --export-pack the reading stops with a mistake anyway.
    Task task() const
    {
        return parser.isSet(checkPack) ? Task::CheckPack
            : parser.isSet(exportPack) ? Task::ExportPack
            : parser.isSet(edit)       ? Task::Edit
            : parser.isSet(report)     ? Task::Report
                                       : Task::Run;
    }
};

CommandLine mistake(const QString &what)
{
    return {.exitNow = true,
            .status = 2,
            .message = QStringLiteral("%1: %2\n%3\n")
                           .arg(QCoreApplication::applicationName(), what,
                                QCoreApplication::translate("quiz::app::CommandLine", "Try --help."))};
}

struct Reading {
    CommandLine commandLine;
    // Whether the line holds an option or an argument that is not the
    // program's: Qt's own, perhaps, or the value of one.
    bool foreign = false;
    // The task the program's own options ask for, whatever else is there.
    Task asked = Task::Run;
};

Reading readCommandLine(const QStringList &arguments)
{
    OwnOptions o;
    const QCommandLineParser &parser = o.parser;
    Reading reading;
    const bool parsed = o.parser.parse(arguments);
    // A bare argument may be the value of one of Qt's options, until Qt has taken them.
    const QStringList bare = parser.positionalArguments();
    reading.foreign = !parser.unknownOptionNames().isEmpty() || !bare.isEmpty();
    reading.asked = o.task();
    CommandLine &result = reading.commandLine;
    if (!parsed) {
        result = mistake(parser.errorText());
    } else if (bare.size() > 1) {
        result =
            mistake(QCoreApplication::translate("quiz::app::CommandLine",
                                                "Unexpected argument: %1; give one pack, a folder or an .iqpack file")
                        .arg(bare.at(1)));
    } else if (!bare.isEmpty() && bare.front().isEmpty()) {
        result = mistake(QCoreApplication::translate(
            "quiz::app::CommandLine", "an empty argument names no pack; give a folder or an .iqpack file"));
    } else if (parser.isSet(o.help)) {
        // Named as the program calls itself, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'),
                     QCoreApplication::translate("quiz::app::CommandLine", "Usage: %1 [options] [PACK]")
                         .arg(QCoreApplication::applicationName()));
        result = {.exitNow = true, .message = text};
    } else if (parser.isSet(o.version)) {
        result = {.exitNow = true,
                  .message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                      + u'\n'};
    } else if (int(parser.isSet(o.pack)) + int(parser.isSet(o.checkPack)) + int(parser.isSet(o.exportPack))
                       + int(!bare.isEmpty()) > 1
               || parser.values(o.pack).size() > 1 || parser.values(o.checkPack).size() > 1
               || parser.values(o.exportPack).size() > 1) {
        result = mistake(QCoreApplication::translate(
            "quiz::app::CommandLine", "--pack, --check-pack, --export-pack and a bare PACK name one pack, once"));
    } else if (parser.isSet(o.edit) && (parser.isSet(o.pack) || parser.isSet(o.checkPack) || parser.isSet(o.exportPack))) {
        result = mistake(QCoreApplication::translate(
            "quiz::app::CommandLine", "--edit takes its pack as a bare PACK, and no other pack option"));
    } else if (parser.isSet(o.report)
               && (parser.isSet(o.pack) || parser.isSet(o.checkPack) || parser.isSet(o.exportPack)
                   || parser.isSet(o.edit) || parser.isSet(o.results) || !bare.isEmpty()
                   || parser.values(o.report).size() > 1)) {
        result = mistake(QCoreApplication::translate("quiz::app::CommandLine",
                                                     "--report names one results folder, and nothing else"));
    } else if (parser.isSet(o.results)
               && (parser.isSet(o.checkPack) || parser.isSet(o.exportPack) || parser.isSet(o.edit)
                   || parser.values(o.results).size() > 1 || parser.value(o.results).isEmpty())) {
        result = mistake(QCoreApplication::translate(
            "quiz::app::CommandLine", "--results names one folder, for a run of the quiz"));
    } else {
        if (parser.isSet(o.keyboard))
            result.input = ui::Input::Keyboard;
        result.task = reading.asked;
        result.results = parser.value(result.task == Task::Report ? o.report : o.results);
        result.pack = !bare.isEmpty() ? bare.front()
            : parser.value(result.task == Task::CheckPack ? o.checkPack
                           : result.task == Task::ExportPack ? o.exportPack
                                                             : o.pack);
    }
    return reading;
}

// Whether a window system is there to show windows on; without one the
// toolkit would abort.
bool hasWindowSystem(const QStringList &arguments)
{
#ifdef Q_OS_LINUX
    // A platform named on purpose (offscreen, say) needs no display.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

// What is said when the program stops before it has an application object
// of its own: read with one made for the texts alone, which needs no display
// and brings the desktop's language (pack/language.h).
CommandLine said(int &argc, char **argv, const std::function<CommandLine()> &say)
{
    if (QCoreApplication::instance())
        return say();
    QCoreApplication texts(argc, argv);
    return say();
}

} // namespace

Start start(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pack::decodedPath(argv[i]);
    const Reading first = readCommandLine(arguments);
    // With nothing on the line but the program's own options, there is nothing
    // for Qt to take: help, the version and a mistake need no application
    // object, and so no display.
    if (first.commandLine.exitNow && !first.foreign)
        return {nullptr, said(argc, argv, [&] { return readCommandLine(arguments).commandLine; })};

    // Which application object is made is decided before Qt has taken its own
    // options, by what the program's own ask for.
    std::unique_ptr<QGuiApplication> app;
    const bool offscreen = first.asked == Task::CheckPack || first.asked == Task::ExportPack;
    if (offscreen) {
        // Nothing is shown: a pack's pictures are drawn off the screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Checking measures the pack's texts in widgets, as the quiz shows them.
        if (first.asked == Task::CheckPack) {
            app = std::make_unique<QApplication>(argc, argv);
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        } else {
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
    } else if (!hasWindowSystem(arguments)) {
        // Without one Qt never starts to take its options: what is not the
        // program's stays a mistake, and a bare PACK is one to run.
        return {nullptr, said(argc, argv, [&] {
                    return first.commandLine.exitNow
                               ? readCommandLine(arguments).commandLine
                               : CommandLine{.exitNow = true,
                                             .status = 1,
                                             .message = QCoreApplication::translate(
                                                            "quiz::app::CommandLine",
                                                            "%1: no display to show the quiz on; start it "
                                                            "from a desktop session.\n")
                                                            .arg(QCoreApplication::applicationName())};
                })};
    } else {
        app = std::make_unique<QApplication>(argc, argv);
    }
    if (!first.foreign)
        return {std::move(app), readCommandLine(arguments).commandLine};

    // Read again from what Qt left of the arguments.
    // Read from argv, which the application object has left them in, rather
    // than from QCoreApplication::arguments(): a pack's path keeps its bytes.
    QStringList left;
    for (int i = 0; i < argc; ++i)
        left << pack::decodedPath(argv[i]);
    CommandLine commandLine = readCommandLine(left).commandLine;
    // A Qt option took --check-pack or --export-pack as its value, once the
    // application object had been chosen by it.
    if (offscreen && !commandLine.exitNow && commandLine.task != first.asked)
        commandLine = mistake(QCoreApplication::translate("quiz::app::CommandLine", "a Qt option took %1 as its value")
                                  .arg(first.asked == Task::CheckPack ? QStringLiteral("--check-pack")
                                                                      : QStringLiteral("--export-pack")));
    return {std::move(app), commandLine};
}

qreal fitFactor(const QSize &available)
{
    // Room for a window frame: its borders and title bar.
    constexpr int kFrameWidth = 8, kFrameHeight = 40;
    const QSize largest(pack::kFinalTestWidth / ui::kTwipsPerPixel + kFrameWidth,
                        pack::kFinalTestHeight / ui::kTwipsPerPixel + kFrameHeight);
    const qreal factor = std::min({1.0, qreal(available.width()) / largest.width(),
                                   qreal(available.height()) / largest.height()});
    return std::floor(factor * 100) / 100;
}

void fitToDisplay()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ui::setLayoutScale(fitFactor(screen->availableGeometry().size()));
}

void setUpApplication(QApplication &app, bool quizLanguage)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (!quizLanguage)
        return;
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace quiz::app
