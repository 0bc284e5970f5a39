// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "pack/quiz.h"
#include "ui/units.h"

#include <QApplication>
#include <QScreen>

#include <cmath>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace quiz::app {

// Parsing needs no application object, and nothing is printed here. Errors, help and version come
// back with exitNow set, for the caller to print and stop.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Picture quiz on measuring instruments for school physics."));
    // Lets single-dash words such as -platform count as long options, the way Qt's own arguments
    // are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption keyboard(QStringLiteral("keyboard"),
                                      QStringLiteral("Every step can be taken with the keyboard alone."));
    parser.addOption(keyboard);
    const QCommandLineOption pack(QStringLiteral("pack"), QStringLiteral("Runs the teacher's quiz in the folder DIR."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption checkPack(QStringLiteral("check-pack"),
                                       QStringLiteral("Checks the quiz in the folder DIR and lists its problems."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption exportPack(QStringLiteral("export-pack"),
                                        QStringLiteral("Writes the built-in quiz as a pack into the new folder DIR."),
                                        QStringLiteral("DIR"));
    parser.addOptions({pack, checkPack, exportPack});
    // Qt's own options; QApplication takes them from the arguments itself.
    for (const char *name : {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle",
                             "qwindowicon", "platformtheme", "plugin", "session"}) {
        // Registered and hidden from help, so that the parser accepts these with their value
        // instead of failing on an unknown option.
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    // The same for Qt's options that take no value.
    for (const char *name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtFlag(QString::fromLatin1(name));
        qtFlag.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtFlag);
    }

    CommandLine result;
    // A parse error, like a stray positional argument below, ends with status 2 and so gets the
    // error prefix added at the end.
    if (!parser.parse(arguments)) {
        result = {.exitNow = true, .status = 2, .message = parser.errorText()};
    } else if (!parser.positionalArguments().isEmpty()) {
        result = {.exitNow = true, .status = 2,
                  .message = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().front())};
    } else if (parser.isSet(help)) {
        // Before the application object exists the parser cannot name the program.
        QString text = parser.helpText();
        // Replaces the help text's first line, up to its first newline, with a usage line that
        // names the program.
        text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(QCoreApplication::applicationName()));
        // Help and version keep status 0, so their text goes to standard output and gets no error
        // prefix.
        result = {.exitNow = true, .message = text};
    } else if (parser.isSet(version)) {
        result = {.exitNow = true,
                  .message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                      + u'\n'};
    } else if (int(parser.isSet(pack)) + int(parser.isSet(checkPack)) + int(parser.isSet(exportPack)) > 1
               || parser.values(pack).size() > 1 || parser.values(checkPack).size() > 1
               || parser.values(exportPack).size() > 1) {
        // Reached when two of the three folder options are combined, or when one is repeated, as
        // in --pack a --pack b.
        result = {.exitNow = true, .status = 2,
                  .message = QStringLiteral("--pack, --check-pack and --export-pack name one folder, once")};
    } else {
        if (parser.isSet(keyboard))
            result.input = ui::Input::Keyboard;
        // At most one of these three is set here. A plain --pack keeps the task Run and only fills
        // in the folder.
        if (parser.isSet(pack)) {
            result.pack = parser.value(pack);
        } else if (parser.isSet(checkPack)) {
            result.task = CommandLine::Task::CheckPack;
            result.pack = parser.value(checkPack);
        } else if (parser.isSet(exportPack)) {
            result.task = CommandLine::Task::ExportPack;
            result.pack = parser.value(exportPack);
        }
    }
    // Only failures get the program's name in front and the hint after, as in "<name>: Unexpected
    // argument: x" followed by "Try --help.".
    if (result.exitNow && result.status != 0)
        result.message = QStringLiteral("%1: %2\nTry --help.\n").arg(QCoreApplication::applicationName(), result.message);
    return result;
}

bool hasWindowSystem(const QStringList &arguments)
{
#ifdef Q_OS_LINUX
    // A platform named on purpose (offscreen, say) needs no display.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform")))
        return true;
    // Otherwise an X11 or Wayland display must be named in the environment.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(arguments);
    // On other systems a window system is taken to be there.
    return true;
#endif
}

qreal fitFactor(const QSize &available)
{
    // Room for a window frame: its borders and title bar.
    constexpr int kFrameWidth = 8, kFrameHeight = 40;
    // The final test's window stands for the largest one. Its size in twips is turned into pixels,
    // and the frame allowance is added.
    const QSize largest(pack::kFinalTestWidth / ui::kTwipsPerPixel + kFrameWidth,
                        pack::kFinalTestHeight / ui::kTwipsPerPixel + kFrameHeight);
    // The tighter of the two sides decides the factor. For example, 606 pixels available against
    // 808 needed gives 0.75, and a roomy display stays at 1.
    const qreal factor = std::min({1.0, qreal(available.width()) / largest.width(),
                                   qreal(available.height()) / largest.height()});
    // Rounded down to whole hundredths, never up, so that 0.759 becomes 0.75 and the window still
    // fits.
    return std::floor(factor * 100) / 100;
}

void fitToDisplay()
{
    // Without a primary screen the layout scale is left as it was.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ui::setLayoutScale(fitFactor(screen->availableGeometry().size()));
}

void setUpApplication(QApplication &app)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Takes the style's own palette, so the desktop's colour scheme does not carry over.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Parented to the application, which owns it from here on.
    auto *qtTexts = new QTranslator(&app);
    // When Qt's Russian translation is not found, the translator is never installed and Qt's texts
    // keep their default language.
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace quiz::app
