// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "pack/problem.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <limits>

namespace quiz::app {

namespace {

using Task = CommandLine::Task;

// Every option of the line, plus Bare for the positional PACK; kOptions holds one row for each,
// which name() relies on when it looks a row up.
enum class Option {
    Help, Version, Keyboard, FullScreen, Pack, Seed, CheckPack, ExportPack, Edit, Results, Save, Quiz, Report, Bare
};

// What an option on the line makes of the program's CommandLine.
enum class Gives { Nothing, KeyboardInput, WholeScreen, Pack, Seed, Results, Save, Quiz };

// Ties an option to its spelling and help, and through task and gives to what it makes of
// CommandLine.
struct OptionRow {
    Option option;
    const char *name;             // as in --name; of Bare, the argument as --help names it
    const char *letter = nullptr; // as in -l
    const char *help;             // translated when --help is read
    const char *valueName = nullptr; // null: the option takes no value
    Task task = Task::Run;           // the task it asks for; Run: none of its own
    Gives gives = Gives::Nothing;
};

// The program's own options in the order --help lists them, and last the
// bare PACK: what a file manager gives when an .iqpack file is opened with
// the quiz. Where a line asks for several tasks, the first asked here is
// taken (and the rules below make a mistake of the line).
const OptionRow kOptions[] = {
    {.option = Option::Help, .name = "help", .letter = "h",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "Shows this help.")},
    {.option = Option::Version, .name = "version", .letter = "v",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "Shows the version.")},
    {.option = Option::Keyboard, .name = "keyboard",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Every step can be taken with the keyboard alone: Tab and "
                               "Shift+Tab move between elements; Space or Enter presses "
                               "a button, picks a piece or checks a name, and the focus "
                               "goes on to where the next key is wanted; Alt+Down opens "
                               "the list of names, typing a name's first letters finds "
                               "it and Enter takes it; in the final test, type each name "
                               "and press Enter."),
     .gives = Gives::KeyboardInput},
    {.option = Option::FullScreen, .name = "fullscreen",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Every screen of the quiz fills the display, drawn larger as a whole "
                               "so that it fits: for a projector, a whiteboard or a pupil who needs "
                               "larger pictures. Closing a window still ends the program."),
     .gives = Gives::WholeScreen},
    {.option = Option::Pack, .name = "pack",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "Runs the teacher's quiz PACK: a folder or an .iqpack file."),
     .valueName = "PACK", .gives = Gives::Pack},
    {.option = Option::Seed, .name = "seed",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "With --pack, when the pack shuffles: shows the names lists, loose pieces and tasks "
                               "in the orders drawn from N (0 to 4294967295), as the run that kept that seed in its "
                               "file showed them. Without it, each run draws its own."),
     .valueName = "N", .gives = Gives::Seed},
    {.option = Option::CheckPack, .name = "check-pack",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Checks the quiz PACK (a folder or an .iqpack file) and lists "
                               "its problems."),
     .valueName = "PACK", .task = Task::CheckPack, .gives = Gives::Pack},
    {.option = Option::ExportPack, .name = "export-pack",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Writes the built-in quiz as a pack: as the new file PACK when "
                               "its name ends in .iqpack, else into the new folder PACK."),
     .valueName = "PACK", .task = Task::ExportPack, .gives = Gives::Pack},
    {.option = Option::Edit, .name = "edit",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Opens the quiz maker: on the pack PACK when one is given (a folder or an "
                               ".iqpack file; a new quiz is saved there when it does not exist yet), or on a "
                               "new quiz."),
     .task = Task::Edit},
    {.option = Option::Results, .name = "results",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Keeps each pupil's run in the folder DIR, such as a class's shared folder: the "
                               "pupil's name and class are asked first; the run's one file is written then, marked "
                               "unfinished, and again after each task, each final answer checked and at the results "
                               "screen."),
     .valueName = "DIR", .gives = Gives::Results},
    // Before --report, whose task it takes over: a line with both asks for the report without a window.
    {.option = Option::Save, .name = "save",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "With --report DIR: writes the report into the new file FILE instead of showing it, "
                               "as CSV, HTML or PDF by the name's ending (.csv, .html, .pdf), and ends; a file "
                               "already there is not replaced."),
     .valueName = "FILE", .task = Task::SaveReport, .gives = Gives::Save},
    {.option = Option::Quiz, .name = "quiz",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "With --save: writes the report of the quiz TEXT names (its id or version, or the "
                               "start of one, or its title exactly) rather than of the quiz with the most runs."),
     .valueName = "TEXT", .gives = Gives::Quiz},
    {.option = Option::Report, .name = "report",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                               "Shows how the class did: the runs kept in the folder DIR, as a table of pupils "
                               "and a chart of where they struggled, to save as CSV and HTML."),
     .valueName = "DIR", .task = Task::Report, .gives = Gives::Results},
    {.option = Option::Bare, .name = "PACK",
     .help = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "Runs that pack, as --pack PACK does."),
     .gives = Gives::Pack},
};

// What goes together: a line with one of these options on it may have none
// of notWith (but itself) beside it, and has each of needs; with once, each of these is given once;
// with named, its value is not empty. A line that does not keep a rule is a
// mistake, said in fault; the first rule broken here is the one said.
struct Rule {
    QList<Option> these;
    QList<Option> notWith;
    QList<Option> needs; // each of them on the line too
    // With once, "--pack a --pack b" breaks the rule, since the option has two values.
    bool once = false;
    // With named, an empty value such as --results "" breaks the rule.
    bool named = false;
    const char *fault;
};

// In the first rule these and notWith are the same set, so any two different pack options together
// break it, and once catches one given twice; "--pack a b" breaks it through --pack beside the
// bare b.
const Rule kRules[] = {
    {.these = {Option::Pack, Option::CheckPack, Option::ExportPack, Option::Bare},
     .notWith = {Option::Pack, Option::CheckPack, Option::ExportPack, Option::Bare},
     .once = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                                "--pack, --check-pack, --export-pack and a bare PACK name one pack, once")},
    {.these = {Option::Edit},
     .notWith = {Option::Pack, Option::CheckPack, Option::ExportPack},
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine",
                                "--edit takes its pack as a bare PACK, and no other pack option")},
    {.these = {Option::Report},
     .notWith = {Option::Pack, Option::CheckPack, Option::ExportPack, Option::Edit, Option::Results, Option::Bare},
     .once = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--report names one results folder, and nothing else")},
    {.these = {Option::Results},
     .notWith = {Option::CheckPack, Option::ExportPack, Option::Edit},
     .once = true,
     .named = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--results names one folder, for a run of the quiz")},
    {.these = {Option::Save},
     .notWith = {Option::Keyboard, Option::FullScreen},
     .needs = {Option::Report},
     .once = true,
     .named = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--save names one new file, for --report DIR")},
    {.these = {Option::Quiz},
     .needs = {Option::Save},
     .once = true,
     .named = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--quiz names one quiz, for --report DIR --save FILE")},
    {.these = {Option::Seed},
     .needs = {Option::Pack},
     .once = true,
     .named = true,
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--seed gives one seed, for a run of --pack PACK")},
    {.these = {Option::FullScreen},
     .notWith = {Option::CheckPack, Option::ExportPack, Option::Edit, Option::Report},
     .fault = QT_TRANSLATE_NOOP("quiz::app::CommandLine", "--fullscreen is for a run of the quiz")},
};

// Looks the text up in the same context QT_TRANSLATE_NOOP marked it with, so the marked literals
// are translated when they are read.
QString translated(const char *text) { return QCoreApplication::translate("quiz::app::CommandLine", text); }

// A seed as a run file keeps it: a whole number of 32 bits, written in decimal digits alone.
std::optional<std::uint32_t> seedOf(const QString &text)
{
    // The digits check refuses anything the conversion might take besides plain digits, such as a
    // sign or spaces; an empty text fails the conversion, and 4294967296 fails the range test.
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok, 10);
    const bool digits = std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !digits || n > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return std::uint32_t(n);
}

// The line as the parser has read it, option by option.
class Given {
public:
    // The positional arguments are copied once, when the Given is made.
    explicit Given(const QCommandLineParser &parser) : m_parser(parser), m_bare(parser.positionalArguments()) {}

    // Bare counts as given when there is at least one positional argument.
    bool has(Option option) const { return isBare(option) ? !m_bare.isEmpty() : m_parser.isSet(name(option)); }
    QStringList values(Option option) const { return isBare(option) ? m_bare : m_parser.values(name(option)); }
    // For Bare the value is the first positional argument, an empty string when there is none.
    QString value(Option option) const { return isBare(option) ? m_bare.value(0) : m_parser.value(name(option)); }

    // A rule is broken when any option of its these is on the line and is given twice under once,
    // has an empty value under named, stands beside another of notWith, or lacks one of needs;
    // other != o lets an option be in its own notWith list.
    bool breaks(const Rule &rule) const
    {
        return std::ranges::any_of(rule.these, [&](Option o) {
            return has(o)
                && ((rule.once && values(o).size() > 1) || (rule.named && value(o).isEmpty())
                    || std::ranges::any_of(rule.notWith, [&](Option other) { return other != o && has(other); })
                || std::ranges::any_of(rule.needs, [&](Option needed) { return !has(needed); }));
        });
    }

    // The first row in kOptions order that asks for a task decides it, so a line with both --save
    // and --report gives SaveReport, because --save is listed first.
    Task asked() const
    {
        for (const OptionRow &row : kOptions)
            if (row.task != Task::Run && has(row.option))
                return row.task;
        return Task::Run;
    }

    // What a line that keeps every rule asks for.
    CommandLine commandLine() const
    {
        // The task comes from asked(); every other field is filled from the rows of the options
        // present.
        CommandLine result{.task = asked()};
        for (const OptionRow &row : kOptions) {
            if (!has(row.option))
                continue;
            if (row.gives == Gives::KeyboardInput)
                result.input = ui::Input::Keyboard;
            else if (row.gives == Gives::WholeScreen)
                result.wholeScreen = true;
            else if (row.gives == Gives::Pack)
                result.pack = value(row.option);
            else if (row.gives == Gives::Results)
                result.results = value(row.option);
            else if (row.gives == Gives::Save)
                result.save = value(row.option);
            else if (row.gives == Gives::Quiz)
                result.quiz = value(row.option);
            else if (row.gives == Gives::Seed)
                result.seed = seedOf(value(row.option));
        }
        return result;
    }

private:
    static bool isBare(Option option) { return option == Option::Bare; }
    static QString name(Option option)
    {
        // Every Option has a row, so the lookup always finds one.
        return QLatin1String(std::ranges::find(kOptions, option, &OptionRow::option)->name);
    }

    const QCommandLineParser &m_parser;
    const QStringList m_bare;
};

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "quiz::app::CommandLine", "Picture quiz on measuring instruments for school physics."));
    // A single dash before a word is read as a long option: "-pack x" means "--pack x".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow &row : kOptions) {
        const QString name = QLatin1String(row.name);
        // The bare PACK is a positional argument, listed in the usage as "[PACK]".
        if (row.option == Option::Bare) {
            parser.addPositionalArgument(name, translated(row.help), u'[' + name + u']');
            continue;
        }
        QStringList names{name};
        // The one-letter name comes first, so -h is listed before --help.
        if (row.letter)
            names.prepend(QLatin1String(row.letter));
        parser.addOption(QCommandLineOption(names, translated(row.help),
                                            row.valueName ? QLatin1String(row.valueName) : QString()));
    }
}

// The answer to a line that parses: a mistake, --help, --version, or what it asks for.
CommandLine answer(const QCommandLineParser &parser, const Given &given)
{
    // The bare arguments are checked before --help and --version, so "a b --help" is answered as a
    // mistake.
    const QStringList bare = given.values(Option::Bare);
    if (bare.size() > 1)
        return commandLineMistake(
            QCoreApplication::translate("quiz::app::CommandLine",
                                        "Unexpected argument: %1; give one pack, a folder or an .iqpack file")
                .arg(bare.at(1)));
    if (!bare.isEmpty() && bare.front().isEmpty())
        return commandLineMistake(QCoreApplication::translate(
            "quiz::app::CommandLine", "an empty argument names no pack; give a folder or an .iqpack file"));
    if (given.has(Option::Help)) {
        // Named as the program calls itself, not by the path it was started from.
        QString text = parser.helpText();
        // Replaces the help text's first line, which names the program by the path it was started
        // from, with one that uses the application name.
        text.replace(0, text.indexOf(u'\n'),
                     QCoreApplication::translate("quiz::app::CommandLine", "Usage: %1 [options] [PACK]")
                         .arg(QCoreApplication::applicationName()));
        return {.exitNow = true, .message = text};
    }
    if (given.has(Option::Version))
        return {.exitNow = true,
                .message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    // Rules are tried in kRules order, and only the first broken one is reported.
    for (const Rule &rule : kRules)
        if (given.breaks(rule))
            return commandLineMistake(translated(rule.fault));
    // The rules only make sure --seed is given once and not empty; here its value must be a seed,
    // and it is printed through printable since it comes from the line.
    if (given.has(Option::Seed) && !seedOf(given.value(Option::Seed)))
        return commandLineMistake(
            QCoreApplication::translate("quiz::app::CommandLine",
                                        "--seed %1 is not a seed; give a whole number from 0 to 4294967295")
                .arg(pack::printable(given.value(Option::Seed))));
    // Only a line that passed every check above is turned into what it asks for.
    return given.commandLine();
}

} // namespace

// Status 2 marks a mistake of the line; the message names the program and ends with a pointer to
// --help.
CommandLine commandLineMistake(const QString &what)
{
    return {.exitNow = true,
            .status = 2,
            .message = QStringLiteral("%1: %2\n%3\n")
                           .arg(QCoreApplication::applicationName(), what,
                                QCoreApplication::translate("quiz::app::CommandLine", "Try --help."))};
}

CommandLineReading readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // parse() reports an error instead of ending the program, so a failed parse becomes an
    // ordinary mistake answer.
    const bool parsed = parser.parse(arguments);
    // Given is made even when parsing failed, so foreign and asked are worked out for every line.
    const Given given(parser);
    // A bare argument may be the value of one of Qt's options, until Qt has taken them.
    return {.commandLine = parsed ? answer(parser, given) : commandLineMistake(parser.errorText()),
            .foreign = !parser.unknownOptionNames().isEmpty() || given.has(Option::Bare),
            .asked = given.asked()};
}

} // namespace quiz::app
