// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "pack/files.h"
#include "model/quiz.h"
#include "model/units.h"
#include "ui/grownstyle.h"
#include "ui/screen.h"

#include <QApplication>
#include <QScreen>

#include <cmath>
#include <functional>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace quiz::app {

namespace {

using Task = CommandLine::Task;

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
    const CommandLineReading first = readCommandLine(arguments);
    // With nothing on the line but the program's own options, there is nothing
    // for Qt to take: help, the version and a mistake need no application
    // object, and so no display.
    if (first.commandLine.exitNow && !first.foreign)
        return {nullptr, said(argc, argv, [&] { return readCommandLine(arguments).commandLine; })};

    // Which application object is made is decided before Qt has taken its own
    // options, by what the program's own ask for.
    std::unique_ptr<QGuiApplication> app;
    const bool offscreen
        = first.asked == Task::CheckPack || first.asked == Task::ExportPack || first.asked == Task::SaveReport;
    if (offscreen) {
        // Nothing is shown: a pack's pictures, or a report's chart, are drawn off the screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Checking measures the pack's texts in widgets, as the quiz shows them; the report's chart is one.
        if (first.asked == Task::CheckPack || first.asked == Task::SaveReport) {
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
        commandLine = commandLineMistake(
            QCoreApplication::translate("quiz::app::CommandLine", "a Qt option took %1 as its value")
                .arg(first.asked == Task::CheckPack    ? QStringLiteral("--check-pack")
                     : first.asked == Task::SaveReport ? QStringLiteral("--save")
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

qreal wholeScreenFactor(const QSize &screen)
{
    // Past 4 the photographs would be drawn from their art at sizes no
    // display needs; the window's colour fills the rest.
    constexpr qreal kLargest = 4.0;
    const QSize largest(pack::kFinalTestWidth / ui::kTwipsPerPixel, pack::kFinalTestHeight / ui::kTwipsPerPixel);
    const qreal factor = std::min({kLargest, qreal(screen.width()) / largest.width(),
                                   qreal(screen.height()) / largest.height()});
    return std::floor(factor * 100) / 100;
}

void fillDisplay()
{
    ui::setWholeScreen(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ui::setLayoutScale(wholeScreenFactor(screen->geometry().size()));
}

void fitToDisplay()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ui::setLayoutScale(fitFactor(screen->availableGeometry().size()));
}

void setUpApplication(QApplication &app, bool quizLanguage)
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    // The whole quiz drawn larger: the style's frames and arrows with it.
    QApplication::setStyle(ui::wholeScreen() ? new ui::GrownStyle(style) : style);
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (!quizLanguage)
        return;
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace quiz::app
