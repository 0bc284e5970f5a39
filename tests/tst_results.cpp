// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's results: each run kept as one whole file among thirty written
// at once, and read back for the teacher, whatever else lies in the folder.

#include "app/quiz.h"
#include "app/runrecorder.h"
#include "final/results.h"
#include "packfixture.h"
#include "pupil/pupilscreen.h"
#include "quiztest.h"
#include "report/reportwindow.h"
#include "results/report.h"
#include "tasks/taskscreen.h"
#include "ui/names.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace quiz;
using results::RunRecord;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");

const pack::Pack &example()
{
    static const std::unique_ptr<pack::Pack> pack = pack::load(kExample).pack;
    return *pack;
}

// A clock for the run's start and end that moves only when told.
struct Clock {
    QDateTime at = QDateTime(QDate(2026, 12, 14), QTime(10, 15, 30), Qt::OffsetFromUTC, 3 * 3600);
    QDateTime operator()() const { return at; }
};

RunRecord sample(const QString &name, int seconds, int mistakes, const QString &checksum = QStringLiteral("sha256:aa"))
{
    RunRecord r;
    r.title = QStringLiteral("Электроизмерительные приборы");
    r.checksum = checksum;
    r.name = name;
    r.group = QStringLiteral("7Б");
    r.start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::OffsetFromUTC, 3 * 3600);
    r.end = r.start.addSecs(seconds);
    r.seconds = seconds;
    r.tasks = {{seconds / 2, mistakes, 0}, {seconds - seconds / 2, 0, 1}};
    r.hasFinal = true;
    r.finalSeconds = 0;
    r.items = {{{QStringLiteral("омметр")}}, {}};
    return r;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList runFiles(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The runs written into dir by as many threads, let go at once; while they
// write, meanwhile() runs. Each one's outcome, in the runs' order.
std::vector<results::Written> writeAtOnce(const std::vector<RunRecord> &runs, const QString &dir,
                                          const std::function<void()> &meanwhile = {})
{
    std::vector<results::Written> outcomes(runs.size());
    std::atomic<int> ready{0};
    std::vector<std::thread> writers;
    for (std::size_t i = 0; i < runs.size(); ++i)
        writers.emplace_back([&, i] {
            ++ready;
            while (ready < int(runs.size()))
                std::this_thread::yield();
            outcomes[i] = results::writeRun(dir, runs[i], QStringLiteral("pc"));
        });
    while (ready < int(runs.size()))
        std::this_thread::yield();
    if (meanwhile)
        meanwhile();
    for (std::thread &t : writers)
        t.join();
    return outcomes;
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT

private slots:
    void aRunIsKeptAsItWent();
    void thePupilGivesANameAndAClass();
    void theQuizBeginsOnceThePupilIsNamed();
    void aRunThatCannotBeKeptSaysSoAndTheQuizEnds();
    void thirtyWritersLoseNothing();
    void aFolderThatFillsUpKeepsNoHalfRun();
    void fileNamesAreSafeEverywhere_data();
    void fileNamesAreSafeEverywhere();
    void whatIsNotARunIsSkippedWithTheReason();
    void theFiguresAreTheClasss();
    void theTableAndTheReportAreSaved();
    void theTeachersViewSortsAndKeepsQuizzesApart();
};

void TestResults::aRunIsKeptAsItWent()
{
    // A scripted run, with a wrong pair, a wrong name and a wrong final entry, is kept as it went, and nothing more.
    QTemporaryDir dir;
    Clock clock;
    app::RunRecorder *recorder = nullptr;
    test::Run run({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
        recorder = new app::RunRecorder(
            chain, example(), QStringLiteral("  Иванов Иван "), QStringLiteral("7Б"),
            {.dir = dir.path(), .computer = QStringLiteral("pc07"), .now = [&clock] { return clock.at; }});
    });
    QSignalSpy written(recorder, &app::RunRecorder::written);
    auto *first = qobject_cast<tasks::TaskScreen *>(run.current());
    test::clickOn(first, "Command2");
    test::clickOn(first, "Image3"); // not fragment 2's piece
    run.tick(1, 5);
    QVERIFY(test::solveTask(first));
    QCOMPARE(test::clickOn(first, "ImageNext"), QStringLiteral("ImageNext"));
    auto *second = qobject_cast<tasks::TaskScreen *>(run.current());
    for (int k = 2; k <= 4; ++k) {
        test::clickOn(second, qPrintable(ui::names::fragmentButton(k)));
        test::clickOn(second, qPrintable(ui::names::piece(k)));
    }
    // A wrong name checked once the list shows, then the right one.
    auto *names = second->findChild<QComboBox *>(ui::names::kNamesList);
    test::replaceText(names->lineEdit(), QStringLiteral("Омметр"));
    test::clickOn(second, "ImageRed2");
    test::replaceText(names->lineEdit(), QStringLiteral("Вольтметр"));
    test::clickOn(second, "ImageRed2");
    run.tick(1, 3);
    QCOMPARE(test::clickOn(second, "ImageNext"), QStringLiteral("ImageNext"));
    ui::Screen *test = run.current();
    const auto enter = [&](int n, const QString &text) {
        test::replaceText(test->findChild<QLineEdit *>(example().quiz().finalTest.items[n - 1].field), text);
        test::clickOn(test, qPrintable(QStringLiteral("ImageR%1").arg(n)));
    };
    enter(1, QStringLiteral("амперметр"));
    enter(1, QStringLiteral("вольтметр"));
    enter(2, QStringLiteral("амперметр"));
    run.tick(1, 7);
    clock.at = clock.at.addSecs(15);
    test::clickOn(test, "ImageNext");
    QVERIFY(written.wait(10000));
    const results::Written outcome = written.front().front().value<results::Written>();
    QCOMPARE(outcome.fault, QString());
    QCOMPARE(outcome.file, QStringLiteral("2026-12-14_10-15-45_pc07_Иванов-Иван.json"));
    QCOMPARE(runFiles(dir.path()), QStringList{outcome.file}); // and no temporary file left

    const QByteArray json = readAll(dir.filePath(outcome.file));
    QString why;
    const auto kept = results::fromJson(json, &why);
    QVERIFY2(kept, qPrintable(why));
    QCOMPARE(kept->title, QStringLiteral("Электроизмерительные приборы"));
    QCOMPARE(kept->checksum, example().checksum());
    QVERIFY(kept->checksum.startsWith(QLatin1String("sha256:")));
    QCOMPARE(kept->name, QStringLiteral("Иванов Иван"));
    QCOMPARE(kept->group, QStringLiteral("7Б"));
    QCOMPARE(kept->start, Clock().at);
    QCOMPARE(kept->end, Clock().at.addSecs(15));
    QCOMPARE(kept->seconds, 15);
    QCOMPARE(kept->tasks, (QList<results::TaskRecord>{{5, 1, 0}, {3, 0, 1}}));
    QVERIFY(kept->hasFinal);
    QCOMPARE(kept->finalSeconds, 7);
    QCOMPARE(kept->items, (QList<results::ItemRecord>{{{QStringLiteral("амперметр")}}, {}}));
    QCOMPARE(kept->mistakes(), 3);
    // Nothing else about the computer or the pupil.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QCOMPARE(root.keys(), (QStringList{"end", "final", "format", "pupil", "quiz", "seconds", "start", "tasks"}));
    QCOMPARE(root.value("pupil").toObject().keys(), (QStringList{"class", "name"}));
    QCOMPARE(root.value("start").toString(), QStringLiteral("2026-12-14T10:15:30+03:00"));
    QVERIFY(!json.contains("pc07"));
}

void TestResults::thePupilGivesANameAndAClass()
{
    // Both are needed, trimmed and at most 60 characters; Enter goes on; the quiz begins only then.
    pupil::PupilScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *name = screen.findChild<QLineEdit *>(QStringLiteral("PupilName"));
    auto *group = screen.findChild<QLineEdit *>(QStringLiteral("PupilClass"));
    auto *begin = screen.findChild<QPushButton *>(QStringLiteral("Begin"));
    QSignalSpy begun(&screen, &pupil::PupilScreen::begun);
    QVERIFY(!begin->isEnabled());
    name->setFocus();
    test::typeText(name, QStringLiteral("   "));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!begin->isEnabled());
    QCOMPARE(QApplication::focusWidget(), group);
    test::typeText(group, QStringLiteral(" 7Б "));
    QTest::keyClick(group, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), name); // the name is still missing
    QVERIFY(begun.isEmpty());
    test::typeText(name, QString(70, u'я'));
    QCOMPARE(name->text().size(), 60);
    QVERIFY(begin->isEnabled());
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(begun.size(), 1);
    QCOMPARE(begun.front().at(0).toString(), screen.name());
    QCOMPARE(screen.name(), QString(57, u'я')); // the field holds 60 characters, the spaces typed first among them
    QCOMPARE(screen.group(), QStringLiteral("7Б"));
}

void TestResults::theQuizBeginsOnceThePupilIsNamed()
{
    // With results kept, the question comes first and the first task after it, watched; closed, the question ends the
    // run.
    const auto pupilScreen = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FormPupil") && w->isVisible())
                return qobject_cast<pupil::PupilScreen *>(w);
        return static_cast<pupil::PupilScreen *>(nullptr);
    };
    const auto tickers = [](QObject *owner) { return new test::ManualTicker(owner); };
    QTemporaryDir dir;
    auto chain = app::makeQuiz({}, tickers, ui::Input::Mouse, example());
    app::startKept(*chain, example(), {.dir = dir.path(), .computer = QStringLiteral("pc")});
    pupil::PupilScreen *question = pupilScreen();
    QVERIFY(question);
    QVERIFY(!chain->screen(1));
    auto *name = question->findChild<QLineEdit *>(QStringLiteral("PupilName"));
    test::typeText(name, QStringLiteral("Оля"));
    test::typeText(question->findChild<QLineEdit *>(QStringLiteral("PupilClass")), QStringLiteral("7В"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(chain->current(), 1);
    QVERIFY(chain->screen(1)->isVisible());
    QVERIFY(!pupilScreen());
    auto *recorder = chain->findChild<app::RunRecorder *>();
    QVERIFY(recorder);
    QCOMPARE(recorder->record().name, QStringLiteral("Оля"));
    QCOMPARE(recorder->record().group, QStringLiteral("7В"));

    auto closed = app::makeQuiz({}, tickers, ui::Input::Mouse, example());
    QSignalSpy finished(closed.get(), &app::ScreenChain::finished);
    app::startKept(*closed, example(), {.dir = dir.path(), .computer = QStringLiteral("pc")});
    QVERIFY(pupilScreen()->close());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toInt(), 0);
    QVERIFY(!closed->screen(1));
    QVERIFY(runFiles(dir.path()).isEmpty());
}

void TestResults::aRunThatCannotBeKeptSaysSoAndTheQuizEnds()
{
    // The results screen tells in one line why the run was not kept; «Выход» still ends the quiz as always.
    QTemporaryDir dir;
    // A long way to a folder that is not there: the line still fits.
    const QString gone = dir.filePath(QString(100, u'a') + u'/' + QString(100, u'b'));
    app::RunRecorder *recorder = nullptr;
    test::Run run({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
        recorder = new app::RunRecorder(chain, example(), QStringLiteral("Петя"), QStringLiteral("7А"),
                                        {.dir = gone, .computer = QStringLiteral("pc01")});
    });
    QSignalSpy written(recorder, &app::RunRecorder::written);
    run.jumpTo(4);
    auto *results = qobject_cast<closing::ResultsScreen *>(run.current());
    QVERIFY(results);
    QVERIFY(written.wait(10000));
    auto *note = results->findChild<QLabel *>(ui::names::kResultsNote);
    QVERIFY(note && note->isVisible());
    QVERIFY(note->accessibleName().contains(gone));
    QCOMPARE(note->text().count(u'\n'), 0);
    QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->contentsRect().width());
    QVERIFY(note->geometry().bottom() < results->findChild<QWidget *>(ui::names::kExit)->geometry().top());
    test::grab(results, QStringLiteral("results-not-kept.png"));
    QCOMPARE(test::clickOn(results, "Command2"), QStringLiteral("Command2"));
    QVERIFY(run.finished());
    QCOMPARE(run.exitStatus(), 0);
    // Kept, the screen is as it always was: no note at all.
    test::Run kept({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
        recorder = new app::RunRecorder(chain, example(), QStringLiteral("Петя"), QStringLiteral("7А"),
                                        {.dir = dir.path(), .computer = QStringLiteral("pc01")});
    });
    QSignalSpy keptWritten(recorder, &app::RunRecorder::written);
    kept.jumpTo(4);
    QVERIFY(keptWritten.wait(10000));
    QVERIFY(!kept.current()->findChild<QLabel *>(ui::names::kResultsNote));
}

void TestResults::thirtyWritersLoseNothing()
{
    // Thirty computers ending at the same second, some with the same pupil's name, each keep a whole file of their own.
    QTemporaryDir dir;
    std::vector<RunRecord> runs;
    for (int i = 0; i < 30; ++i)
        runs.push_back(sample(i % 3 ? QStringLiteral("Ученик %1").arg(i) : QStringLiteral("Иванов"), 300, i));
    std::vector<results::Written> outcomes = writeAtOnce(runs, dir.path());
    QSet<QString> names;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QCOMPARE(outcomes[i].fault, QString());
        names.insert(outcomes[i].file);
        QString why;
        const auto read = results::fromJson(readAll(dir.filePath(outcomes[i].file)), &why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(*read, runs[i]);
    }
    QCOMPARE(names.size(), 30);
    QCOMPARE(runFiles(dir.path()).size(), 30); // nothing else, no temporary file
    QCOMPARE(results::readRuns(dir.path()).quizzes.front().runs.size(), 30);
    // The folder taken away while thirty write: each run is whole where its folder went, or says it was not kept.
    QTemporaryDir moving;
    const QString shared = moving.filePath(QStringLiteral("shared")), away = moving.filePath(QStringLiteral("away"));
    QVERIFY(QDir().mkpath(shared));
    outcomes = writeAtOnce(runs, shared, [&] { QVERIFY(QDir().rename(shared, away)); });
    int kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QVERIFY(outcomes[i].file.isEmpty() != outcomes[i].fault.isEmpty());
        if (outcomes[i].file.isEmpty())
            continue;
        ++kept;
        QString why;
        QCOMPARE(results::fromJson(readAll(QDir(away).filePath(outcomes[i].file)), &why).value_or(RunRecord()),
                 runs[i]);
    }
    QCOMPARE(runFiles(away).size(), kept); // no half run, no temporary file
    // A name already taken, even by a link to elsewhere, is never written over or through.
    const QString taken = results::runFileName(runs[1], QStringLiteral("pc"));
    QFile::remove(dir.filePath(taken));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("../elsewhere.json")), dir.filePath(taken)));
    const results::Written again = results::writeRun(dir.path(), runs[1], QStringLiteral("pc"));
    QCOMPARE(again.fault, QString());
    QVERIFY(again.file != taken);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("../elsewhere.json"))));
    // A folder that is gone says so.
    const results::Written nowhere = results::writeRun(dir.filePath(QStringLiteral("gone")), runs[0], {});
    QVERIFY(nowhere.file.isEmpty());
    QVERIFY(nowhere.fault.contains(QStringLiteral("gone")));
}

void TestResults::aFolderThatFillsUpKeepsNoHalfRun()
{
    // A folder that fills up as the run is written keeps nothing of it, and says why; with room, the same run is kept.
    QTemporaryDir dir;
    for (const qint64 room : {qint64(200), qint64(1 << 20)}) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--write-with-room"), QString::number(room), dir.path()});
        QVERIFY(writer.waitForFinished(30000));
        const QString said = QString::fromUtf8(writer.readAllStandardOutput());
        if (room == 200) {
            QCOMPARE(writer.exitCode(), 1);
            QVERIFY2(!said.isEmpty(), "no reason given");
            QVERIFY(runFiles(dir.path()).isEmpty()); // not even the temporary file
        } else {
            QCOMPARE(writer.exitCode(), 0);
            QCOMPARE(runFiles(dir.path()).size(), 1);
        }
    }
}

void TestResults::fileNamesAreSafeEverywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("Cyrillic kept") << "Иванов Иван"
                                   << "Иванов-Иван";
    QTest::newRow("a way out") << "../../etc/passwd"
                               << "etc-passwd";
    QTest::newRow("Windows' forbidden") << "a<b>c:d\"e/f\\g|h?i*j"
                                        << "a-b-c-d-e-f-g-h-i-j";
    QTest::newRow("controls and dots") << ".\n\t.. name ."
                                       << "name";
    QTest::newRow("nothing left") << "..."
                                  << "x";
    QTest::newRow("emoji") << "Маша 😀"
                           << "Маша";
    QTest::newRow("cut at 40") << QString(50, u'ж') << QString(40, u'ж');
}

void TestResults::fileNamesAreSafeEverywhere()
{
    // Only letters and digits of a pupil's name reach the file's name, at most 40 of them.
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(results::safeForFileNames(text, 40), safe);
}

void TestResults::whatIsNotARunIsSkippedWithTheReason()
{
    // Damaged and foreign files are listed with the reason and never stop the reading; runs of another quiz stand
    // apart.
    QTemporaryDir dir;
    const QByteArray good = results::toJson(sample(QStringLiteral("Аня"), 200, 1));
    test::writeFile(dir.path(), QStringLiteral("a-good.json"), good);
    test::writeFile(dir.path(), QStringLiteral("b-other-quiz.json"),
                    results::toJson(sample(QStringLiteral("Боря"), 100, 0, QStringLiteral("sha256:bb"))));
    test::writeFile(dir.path(), QStringLiteral("c-cut.json"), good.left(good.size() / 2));
    test::writeFile(dir.path(), QStringLiteral("d-text.json"), "hello");
    test::writeFile(dir.path(), QStringLiteral("e-huge.json"), QByteArray(results::kMaxRunFileBytes + 1, ' '));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a-good.json")), dir.filePath(QStringLiteral("f-link.json"))));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("g-pipe.json"))).constData(), 0644), 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("h-folder.json")));
    test::writeFile(dir.path(), QStringLiteral("i-notes.txt"), "5 5 4");
    test::writeFile(dir.path(), QStringLiteral("j-wrong.json"), "{\"format\": 1, \"seconds\": -5}");
    test::writeFile(dir.path(), QStringLiteral(".run-1-abc.tmp"), good.left(10)); // being written
    // As large as a run file may be: read.
    test::writeFile(dir.path(), QStringLiteral("k-padded.json"),
                    good + QByteArray(results::kMaxRunFileBytes - good.size(), ' '));
    const results::Folder read = results::readRuns(dir.path());
    QCOMPARE(read.quizzes.size(), qsizetype(2));
    QCOMPARE(read.quizzes[0].files, (QStringList{QStringLiteral("a-good.json"), QStringLiteral("k-padded.json")}));
    QCOMPARE(read.quizzes[1].checksum, QStringLiteral("sha256:bb"));
    QStringList skipped;
    for (const results::Skipped &s : read.skipped)
        skipped << s.file + QStringLiteral(": ") + s.why;
    QCOMPARE(skipped.size(), 8);
    const QStringList expected{"c-cut.json: not JSON",        "d-text.json: not JSON",
                               "e-huge.json: 65537 bytes",    "f-link.json: a link",
                               "g-pipe.json: not a file",     "h-folder.json: not a file",
                               "i-notes.txt: not a run file", "j-wrong.json: a run file with a value"};
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(skipped[i].startsWith(expected[i]), qPrintable(skipped[i]));
    QVERIFY(read.fault.isEmpty());
    QVERIFY(!results::readRuns(dir.filePath(QStringLiteral("none"))).fault.isEmpty());
}

void TestResults::theFiguresAreTheClasss()
{
    // Each task's mean time and mistakes, each final item's wrong entries, from every run of the quiz.
    results::QuizRuns quiz;
    quiz.runs = {sample(QStringLiteral("Аня"), 100, 1), sample(QStringLiteral("Боря"), 300, 4)};
    quiz.runs[1].items[1].wrong = {QStringLiteral("ваттметр"), QStringLiteral("омметр")};
    const results::Figures f = results::figures(quiz);
    QCOMPARE(f.taskSeconds, (QList<double>{100.0, 100.0}));
    QCOMPARE(f.taskMistakes, (QList<int>{5, 2}));
    QCOMPARE(f.itemMistakes, (QList<int>{2, 2}));
    QCOMPARE(f.meanSeconds, 200.0);
    QCOMPARE(quiz.runs[1].mistakes(), 4 + 1 + 1 + 2);
}

void TestResults::theTableAndTheReportAreSaved()
{
    // The CSV reads back as the table, formulas kept as text; the HTML holds every pupil, escaped, and the chart.
    results::QuizRuns quiz;
    quiz.title = QStringLiteral("Приборы <тест>");
    quiz.runs = {sample(QStringLiteral("=HYPERLINK(\"x\")"), 65, 1), sample(QStringLiteral("<b>Вася</b>, 7"), 125, 0)};
    quiz.runs[1].group = QStringLiteral("7А"); // listed first: by class, then by name
    const QByteArray csv = results::csv(quiz);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QLatin1String("Name,Class,Finished,Seconds,Mistakes,Task 1, seconds"))
            || lines[0].startsWith(QLatin1String("Name,Class,Finished,Seconds,Mistakes,\"Task 1, seconds\"")));
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"<b>Вася</b>, 7\",7А,")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\",7Б,")), qPrintable(lines[2]));
    QVERIFY2(lines[2].endsWith(QStringLiteral(",65,3,32,1,33,1,омметр,")), qPrintable(lines[2]));
    const QString html = QString::fromUtf8(
        results::html(quiz, {{QStringLiteral("x.json"), QStringLiteral("a <link>")}}, QByteArray("PNGDATA")));
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;Вася&lt;/b&gt;, 7")));
    QVERIFY(!html.contains(QStringLiteral("<b>Вася")));
    QVERIFY(html.indexOf(QStringLiteral("Вася")) < html.indexOf(QStringLiteral("HYPERLINK"))); // as the CSV orders them
    QVERIFY(html.contains(QStringLiteral("Приборы &lt;тест&gt;")));
    QVERIFY(html.contains(QStringLiteral("data:image/png;base64,")
                          + QString::fromLatin1(QByteArray("PNGDATA").toBase64())));
    QVERIFY(html.contains(QStringLiteral("x.json: a &lt;link&gt;")));
    QVERIFY(html.contains(QStringLiteral("<td class=\"n\">1:05</td>")));
}

void TestResults::theTeachersViewSortsAndKeepsQuizzesApart()
{
    // The view lists the shown quiz's pupils, sorts time as time, shows another quiz apart and saves both files.
    QTemporaryDir dir;
    int i = 0;
    for (const auto &[name, seconds] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("Вера"), 65}, {QStringLiteral("Анна"), 600}, {QStringLiteral("Глеб"), 125}})
        QCOMPARE(results::writeRun(dir.path(), sample(name, seconds, i++), QStringLiteral("pc")).fault, QString());
    QCOMPARE(
        results::writeRun(dir.path(), sample(QStringLiteral("Дима"), 50, 0, QStringLiteral("sha256:bb")), {}).fault,
        QString());
    test::writeFile(dir.path(), QStringLiteral("broken.json"), "{");
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    auto *model = table->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Анна")); // by name at first
    // A click on the time's heading sorts by time: 1:05 before 2:05 before 10:00.
    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    QStringList times;
    for (int r = 0; r < 3; ++r)
        times << model->index(r, 2).data().toString();
    QCOMPARE(times, (QStringList{"1:05", "2:05", "10:00"}));
    // From the keyboard: the longest time first.
    auto *sortBy = view.findChild<QComboBox *>(QStringLiteral("SortBy"));
    sortBy->setFocus();
    QTest::keyClick(sortBy, Qt::Key_Down); // class
    QTest::keyClick(sortBy, Qt::Key_Down); // time
    times.clear();
    for (int r = 0; r < 3; ++r)
        times << model->index(r, 2).data().toString();
    QCOMPARE(times, (QStringList{"10:00", "2:05", "1:05"}));
    QCOMPARE(view.findChild<QListWidget *>(QStringLiteral("Skipped"))->count(), 1);
    auto *quizzes = view.findChild<QComboBox *>(QStringLiteral("Quiz"));
    QCOMPARE(quizzes->count(), 2);
    quizzes->setCurrentIndex(1);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Дима"));
    quizzes->setCurrentIndex(0);
    QVERIFY(!view.chartPng().isEmpty());
    const QString base = dir.filePath(QStringLiteral("saved/7Б"));
    QVERIFY(view.saveAs(base)); // no such folder
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("saved")));
    QCOMPARE(view.saveAs(base), std::nullopt);
    QCOMPARE(readAll(base + QStringLiteral(".csv")), results::csv(view.folder().quizzes[0]));
    QVERIFY(readAll(base + QStringLiteral(".html")).contains("data:image/png;base64,"));
}

// The writer of aFolderThatFillsUpKeepsNoHalfRun, run as a process of its
// own: its files may grow only by so many bytes, as on a full disk.
static int writeWithRoom(qint64 room, const QString &dir)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(room), rlim_t(room)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const results::Written w = results::writeRun(dir, sample(QStringLiteral("Оля"), 100, 2), QStringLiteral("pc"));
    std::fputs(qPrintable(w.fault), stdout);
    return w.fault.isEmpty() ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--write-with-room") == 0) {
        QCoreApplication app(argc, argv);
        return writeWithRoom(QByteArray(argv[2]).toLongLong(), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TestResults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_results.moc"
