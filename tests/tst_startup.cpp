// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before the first screen: the command line, and the program's own look and
// language whatever the desktop's.

#include "app/startup.h"
#include "pack/files.h"
#include "quiztest.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace quiz;
using namespace quiz::test;
using Task = quiz::app::CommandLine::Task;

Q_DECLARE_METATYPE(Task)

namespace {

// Set in a child of this test: the arguments it starts with, a line each.
const char kChildArguments[] = "QUIZ_STARTUP_ARGUMENTS";

// The command line read as the program reads it, in a child of this test
// that starts as the program does: its application object made from these
// arguments, Qt's own options taken by it.
app::CommandLine started(const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each argument's bytes percent-encoded, so that a byte that is no UTF-8 reaches the child as it is.
    QStringList encoded;
    for (const QString &a : arguments)
        encoded << QString::fromLatin1(pack::encodedPath(a).toPercentEncoding());
    environment.insert(QLatin1String(kChildArguments), encoded.join(u'\n'));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished() || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the child reading the command line failed: %s", child.readAllStandardError().constData());
    const QByteArray bytes = child.readAllStandardOutput();
    const QString out = QString::fromLocal8Bit(bytes);
    const QStringList head = out.section(u'\n', 0, 0).split(u' ');
    app::CommandLine c;
    c.exitNow = head.value(0) == u'1';
    c.status = head.value(1).toInt();
    c.input = head.value(2) == u'1' ? ui::Input::Keyboard : ui::Input::Mouse;
    c.task = app::CommandLine::Task(head.value(3).toInt());
    c.pack = pack::decodedPath(bytes.split('\n').value(1));
    c.message = out.section(u'\n', 2);
    return c;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

public:
    static void initMain();

private slots:
    void commandLine_data();
    void commandLine();
    void fitFactor_data();
    void fitFactor();
    void ownLightLookOnADarkDesktop();
    void qtTextsInRussian();
};

void StartupTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exitNow");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("pack");
    const QString none;
    const auto row = [](const char *name, const QStringList &arguments, bool exitNow, int status, const QString &says,
                        bool keyboard = false, Task task = Task::Run, const QString &pack = {}) {
        QTest::newRow(name) << arguments << exitNow << status << says << keyboard << task << pack;
    };
    row("nothing", {}, false, 0, none);
    row("keyboard", {"--keyboard"}, false, 0, none, true);
    row("help", {"--help"}, true, 0, "--keyboard");
    row("help names the keys", {"--help"}, true, 0, "Alt+Down opens");
    row("short help", {"-h"}, true, 0, "Usage: instrument-quiz [options] [PACK]");
    row("version", {"--version"}, true, 0, "instrument-quiz 1.");
    row("unknown option", {"--bogus"}, true, 2, "Unknown option 'bogus'");
    row("stray argument", {"quiz.iqpack", "quiz.txt"}, true, 2, "Unexpected argument: quiz.txt; give one pack");
    row("Qt's own options", {"-platform", "offscreen", "-reverse"}, false, 0, none);
    row("Qt's own among ours", {"-style", "fusion", "--keyboard", "-reverse"}, false, 0, none, true);
    row("version among Qt's own", {"-platform", "offscreen", "--version"}, true, 0, "instrument-quiz 1.");
    row("unknown among Qt's own", {"-reverse", "--bogus"}, true, 2, "Unknown option 'bogus'");
    row("stray among Qt's own", {"-platform", "offscreen", "a.iqpack", "quiz.txt"}, true, 2,
        "Unexpected argument: quiz.txt");
    row("--check-pack taken by a Qt option", {"-qwindowtitle", "--check-pack=pack"}, true, 2,
        "a Qt option took --check-pack");
    // Packs: a folder or an .iqpack file, by an option or bare, as a file
    // manager gives the file it opens; one at a time.
    row("--pack", {"--pack", "quiz.iqpack"}, false, 0, none, false, Task::Run, "quiz.iqpack");
    row("bare pack", {"/home/t/Загрузки/quiz.iqpack"}, false, 0, none, false, Task::Run,
        "/home/t/Загрузки/quiz.iqpack");
    row("bare folder, keyboard", {"--keyboard", "pack"}, false, 0, none, true, Task::Run, "pack");
    row("bare pack among Qt's own", {"-platform", "offscreen", "quiz.iqpack", "-reverse"}, false, 0, none, false,
        Task::Run, "quiz.iqpack");
    row("bare pack taken by a Qt option", {"-qwindowtitle", "quiz.iqpack"}, false, 0, none);
    row("bare pack and --pack", {"a.iqpack", "--pack", "b.iqpack"}, true, 2, "name one pack, once");
    row("bare pack and --check-pack", {"--check-pack", "a.iqpack", "b"}, true, 2, "name one pack, once");
    row("--check-pack of a file", {"--check-pack", "a.iqpack"}, false, 0, none, false, Task::CheckPack, "a.iqpack");
    row("--export-pack to a file", {"--export-pack", "new.IQPACK"}, false, 0, none, false, Task::ExportPack,
        "new.IQPACK");
    // A path whose bytes are no UTF-8, as a folder named in another encoding,
    // is kept byte for byte, with Qt's own options taken or not.
    const QString ff = pack::decodedPath("/tmp/\xff quiz-\xd0\xb2\xd0");
    row("--pack named with bytes not UTF-8", {"--pack", ff}, false, 0, none, false, Task::Run, ff);
    row("bare pack named with bytes not UTF-8", {ff}, false, 0, none, false, Task::Run, ff);
    row("--check-pack named with bytes not UTF-8", {"--check-pack", ff}, false, 0, none, false, Task::CheckPack, ff);
    row("--check-pack named with bytes not UTF-8, among Qt's own", {"-reverse", "--check-pack", ff}, false, 0, none,
        false, Task::CheckPack, ff);
    row("--edit named with bytes not UTF-8", {"--edit", ff}, false, 0, none, false, Task::Edit, ff);
    row("--edit named with bytes not UTF-8, among Qt's own", {"-platform", "offscreen", "--edit", ff}, false, 0,
        none, false, Task::Edit, ff);
    // What goes with what: each mistake names the option it is about, the
    // first one broken where there are several.
    row("--pack twice", {"--pack", "a", "--pack", "b"}, true, 2, "name one pack, once");
    row("--check-pack and --export-pack", {"--check-pack", "a", "--export-pack", "b"}, true, 2,
        "name one pack, once");
    row("--edit and --pack", {"--edit", "--pack", "a"}, true, 2, "--edit takes its pack as a bare PACK");
    row("--edit, --pack and --report", {"--report", "r", "--edit", "--pack", "a"}, true, 2,
        "--edit takes its pack as a bare PACK");
    row("--report", {"--report", "r"}, false, 0, none, false, Task::Report);
    row("--report and a bare pack", {"--report", "r", "a"}, true, 2, "--report names one results folder");
    row("--report and --edit", {"--edit", "--report", "r"}, true, 2, "--report names one results folder");
    row("--report and an empty --results", {"--report", "r", "--results="}, true, 2,
        "--report names one results folder");
    row("--report twice", {"--report", "r", "--report", "s"}, true, 2, "--report names one results folder");
    row("--results with --pack", {"--results", "r", "--pack", "a", "--keyboard"}, false, 0, none, true, Task::Run,
        "a");
    // The report written without a window: --save beside --report, once, and naming a file.
    row("--report and --save", {"--report", "r", "--save", "r.csv"}, false, 0, none, false, Task::SaveReport);
    row("--save before --report, among Qt's own", {"-reverse", "--save", "r.pdf", "--report", "r"}, false, 0, none,
        false, Task::SaveReport);
    row("--save without --report", {"--save", "r.csv"}, true, 2, "--save names one new file, for --report DIR");
    row("--save with --results", {"--results", "r", "--save", "r.csv"}, true, 2, "--save names one new file");
    row("--save twice", {"--report", "r", "--save", "a.csv", "--save", "b.csv"}, true, 2,
        "--save names one new file");
    row("--save empty", {"--report", "r", "--save="}, true, 2, "--save names one new file");
    row("--save with --fullscreen", {"--report", "r", "--save", "a.csv", "--fullscreen"}, true, 2,
        "--save names one new file");
    row("--save taken by a Qt option", {"--report", "r", "-qwindowtitle", "--save=a.csv"}, true, 2,
        "a Qt option took --save");
    row("--results empty", {"--results="}, true, 2, "--results names one folder");
    row("--results with --edit", {"--results", "r", "--edit"}, true, 2, "--results names one folder");
    row("--results with --check-pack", {"--check-pack", "a", "--results", "r"}, true, 2, "--results names one folder");
}

// In the child started() starts: the program's start on the arguments
// given, before any test, its reading printed for the test to compare.
void StartupTest::initMain()
{
    if (!qEnvironmentVariableIsSet(kChildArguments))
        return;
    static std::vector<QByteArray> given{"instrument-quiz"};
    for (const QByteArray &a : qgetenv(kChildArguments).split('\n'))
        if (!a.isEmpty())
            given.push_back(QByteArray::fromPercentEncoding(a));
    static std::vector<char *> argv;
    for (QByteArray &a : given)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    static int argc = int(given.size());
    QCoreApplication::setApplicationName(QStringLiteral("instrument-quiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    {
        const app::Start start = app::start(argc, argv.data());
        const app::CommandLine &c = start.commandLine;
        std::printf("%d %d %d %d\n%s\n%s", int(c.exitNow), c.status, int(c.input == ui::Input::Keyboard),
                    int(c.task), pack::encodedPath(c.pack).constData(), c.message.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    std::exit(0);
}

// --help and --version answer and stop; a mistake stops with status 2 and
// says what was wrong; Qt's own options are taken by Qt, wherever they stand.
void StartupTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exitNow);
    QFETCH(int, status);
    QFETCH(QString, says);
    QFETCH(bool, keyboard);
    const app::CommandLine c = started(arguments);
    QCOMPARE(c.exitNow, exitNow);
    QCOMPARE(c.status, status);
    QVERIFY2(c.message.contains(says), qPrintable(c.message));
    QCOMPARE(c.input == ui::Input::Keyboard, keyboard);
    QTEST(c.task, "task");
    QTEST(c.pack, "pack");
}

void StartupTest::fitFactor_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("room to spare") << QSize(1280, 1024) << 1.0;
    QTest::newRow("just room") << QSize(967, 700) << 1.0;
    QTest::newRow("netbook") << QSize(1024, 600) << 0.85;
    QTest::newRow("netbook under a panel") << QSize(1024, 576) << 0.82;
    QTest::newRow("800 x 600") << QSize(800, 600) << 0.82;
    QTest::newRow("narrow") << QSize(640, 1024) << 0.66;
}

// The quiz is drawn smaller by one factor when its largest window and a
// title bar do not fit, never larger than designed.
void StartupTest::fitFactor()
{
    QFETCH(QSize, available);
    QFETCH(qreal, factor);
    QCOMPARE(app::fitFactor(available), factor);
}

// A dark desktop palette does not reach the screens: they keep the
// toolkit's own light colours.
void StartupTest::ownLightLookOnADarkDesktop()
{
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    app::setUpApplication(*qApp);
    Run run;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    ui::Screen *s = run.screen(1);
    QCOMPARE(s->palette().color(QPalette::Window), light.color(QPalette::Window));
    QCOMPARE(s->findChild<QWidget *>("Command2")->palette().color(QPalette::ButtonText),
             light.color(QPalette::ButtonText));
    QCOMPARE(s->findChild<QLabel *>("Label3")->palette().color(QPalette::WindowText), QColor(0x0000C0));
    QCOMPARE(s->grab().toImage().pixelColor(2, 2), light.color(QPalette::Window));
}

// Qt's own texts, such as a field's context menu, are in Russian.
void StartupTest::qtTextsInRussian()
{
    app::setUpApplication(*qApp);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), qstr("&Отменить действие"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
