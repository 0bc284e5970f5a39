// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's results: each run kept as one whole file among thirty written
// at once, and read back for the teacher, whatever else lies in the folder.

#include "app/quiz.h"
#include "run/runrecorder.h"
#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "packfixture.h"
#include "screens/pupilscreen.h"
#include "quiztest.h"
#include "teacher/reportwindow.h"
#include "teacher/rundetail.h"
#include "results/report.h"
#include "syncwatch.h"
#include "screens/taskscreen.h"
#include "model/names.h"

#include <QApplication>
#include <QClipboard>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QAccessible>
#include <QMessageBox>
#include <QProcess>
#include <QLineSeries>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QValueAxis>
#include <QPrintDialog>
#include <QDialogButtonBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <QtTest>

#include "pack/newfile.h"
#include "pack/problem.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace quiz;
using results::RunRecord;

Q_DECLARE_METATYPE(std::optional<std::uint32_t>)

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

// Three pupils whose mistakes of each kind order them differently: by wrong pairs Аня, Борис, Вика; by wrong names
// Борис, Вика, Аня; by wrong final answers Вика, Аня, Борис (most first). What they typed holds markup, a formula and
// a control character.
QList<RunRecord> mistakesOfEachKind()
{
    RunRecord a = sample(QStringLiteral("Аня"), 100, 0);
    a.tasks = {{40, 3, 0, QStringLiteral("амперметр")}, {60, 2, 0, QStringLiteral("вольтметр")}};
    a.items = {{{QStringLiteral("<b>ом</b>метр"), QStringLiteral("=1+1")}}, {}};
    RunRecord b = sample(QStringLiteral("Борис"), 200, 0);
    b.tasks = {{70, 1, 3, QStringLiteral("амперметр")}, {130, 0, 1, QStringLiteral("вольтметр")}};
    b.items = {{}, {}};
    RunRecord v = sample(QStringLiteral("Вика"), 300, 0);
    v.tasks = {{100, 0, 2, QStringLiteral("амперметр")}, {200, 0, 0, QStringLiteral("вольтметр")}};
    v.items = {{{QStringLiteral("вольт\tметр")}}, {{QStringLiteral("@SUM(A1)"), QStringLiteral("<i>x</i> & y")}}};
    return {a, b, v};
}

// The example pack with marking given as it is (none when undefined), read from a copy in dir.
std::unique_ptr<pack::Pack> exampleMarked(const QString &dir, const QJsonValue &marking)
{
    test::copyFolder(kExample, dir);
    if (!marking.isUndefined())
        test::editJson(dir, QStringLiteral("marking"), marking);
    pack::Loaded loaded = pack::load(dir);
    if (!loaded.pack)
        qWarning("%s", qPrintable(test::problems(loaded)));
    return std::move(loaded.pack);
}

// A finished run of four tasks and three final items (7 in all, so that no share is a whole percentage) with clean of
// them done without a mistake, the others with mistakes the run's own, by the thresholds given.
RunRecord marked(const QString &name, int clean, const QList<int> &mistakes, std::optional<Thresholds> thresholds)
{
    RunRecord r = sample(name, 100 + 10 * clean, 0);
    r.group = QStringLiteral("7Б <i>&amp;</i> =1+2");
    r.tasks = {{10, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    r.items = {{}, {}, {}};
    // The mistakes go to the last tasks and items, one of each kind in turn.
    for (qsizetype i = 0; i < mistakes.size(); ++i) {
        const qsizetype at = 6 - i;
        if (at >= 4)
            r.items[at - 4].wrong = QStringList(mistakes[i], QStringLiteral("@x\t<b>"));
        else
            (i % 2 ? r.tasks[at].wrongNames : r.tasks[at].wrongPairs) = mistakes[i];
    }
    Q_ASSERT(r.tally().clean == clean);
    r.score = r.tally();
    r.thresholds = thresholds;
    return r;
}

// The names down the table's first column, as shown.
QStringList namesDown(const QAbstractItemModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

void grabWidget(QWidget *w, const QString &file)
{
    const QString dir = qEnvironmentVariable("QUIZ_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(file));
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

// The CSV's cells, read strictly as RFC 4180 has them, with the separator given: a byte order mark first, every
// line ended by CR LF, a quote only around a whole cell or doubled inside one. Nothing, with a warning, at the first
// fault: the test then fails on what it compares.
QList<QStringList> csvRows(const QByteArray &csv, QChar separator = u',')
{
    const auto fault = [](const char *what, qsizetype at) {
        qWarning("the CSV breaks its form at %lld: %s", qint64(at), what);
        return QList<QStringList>();
    };
    if (!csv.startsWith("\xEF\xBB\xBF"))
        return fault("no byte order mark", 0);
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(csv.mid(3));
    QStringList row;
    QString cell;
    enum { Start, Unquoted, Quoted, Closed } state = Start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (state == Quoted) {
            if (c == u'"' && next == u'"')
                cell += text[++i];
            else if (c == u'"')
                state = Closed;
            else
                cell += c;
        } else if (c == separator || c == u'\r') {
            if (c == u'\r' && next != u'\n')
                return fault("a CR without LF", i);
            row << std::exchange(cell, QString());
            state = Start;
            if (c == u'\r') {
                ++i;
                rows << std::exchange(row, QStringList());
            }
        } else if (state == Closed) {
            return fault("text after a closing quote", i);
        } else if (c == u'"') {
            if (state != Start)
                return fault("a quote inside an unquoted cell", i);
            state = Quoted;
        } else if (c == u'\n') {
            return fault("a line ended without CR", i);
        } else {
            cell += c;
            state = Unquoted;
        }
    }
    if (state == Quoted)
        return fault("a quote left open", text.size());
    if (!row.isEmpty() || !cell.isEmpty())
        return fault("a last line without CR LF", text.size());
    return rows;
}

// Whether some part of a cell, as a spreadsheet that splits on ';' sees it, starts (past spaces and quotes) with a
// sign that makes a formula.
bool readsAsFormula(const QString &cell)
{
    for (const QString &part : cell.split(u';')) {
        for (const QChar c : part) {
            if (c == u' ' || c == u'"')
                continue;
            if (QStringLiteral("=+-@\t\r").contains(c))
                return true;
            break;
        }
    }
    return false;
}

// Acts on each modal window of kind T once it is shown, from inside its own event loop, until the timer it waits
// with, which is given, is deleted.
template <typename T>
QTimer *whenShown(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [act] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (w && w->isVisible() && !w->property("answered").toBool()) {
            w->setProperty("answered", true);
            act(w);
        }
    });
    timer->start();
    return timer;
}

// The mtime of name in dir set to so many seconds ago; the name itself, if it is a link.
void ageBy(const QString &dir, const QString &name, qint64 seconds)
{
    const timespec when{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {when, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(QDir(dir).filePath(name)).constData(), times,
                         AT_SYMLINK_NOFOLLOW),
             0);
}

// A process id no process has: one that has just ended.
qint64 deadPid()
{
    QProcess done;
    qint64 pid = 0;
    QObject::connect(&done, &QProcess::started, &done, [&] { pid = done.processId(); });
    done.start(QStringLiteral("/bin/true"), {});
    done.waitForFinished(30000);
    return pid;
}

// A text of n characters that is markup, a formula and Cyrillic at once, as a pupil might type.
QString awkward(int n, const QString &lead = QStringLiteral("+<b>&'\""))
{
    return (lead + QString(n, u'Ё')).left(n);
}

// Through the window as the teacher saves: the button of that name clicked where it is on the screen, path typed
// into the file dialog it opens, a question whether to replace files answered "replace" or "cancel". Each question
// asked, by its name and text; nothing when no file dialog came.
std::optional<QStringList> saveThroughWindow(report::ReportWindow &view, const QString &button, const QString &path,
                                             const QString &answer)
{
    bool chosen = false;
    QStringList questions;
    QTimer *dialog = whenShown<QFileDialog>([&](QFileDialog *d) {
        chosen = true;
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return d->reject();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTimer *question = whenShown<QMessageBox>([&](QMessageBox *box) {
        questions << box->objectName() + u':' + box->text();
        QAbstractButton *clicked = answer == u"replace" ? box->findChild<QPushButton *>(QStringLiteral("Replace"))
                                                        : box->button(QMessageBox::Cancel);
        if (box->objectName() != u"ReplaceQuestion") // the dialog's own: agreed to, so that the saving goes on
            clicked = box->button(QMessageBox::Yes);
        QTest::mouseClick(clicked, Qt::LeftButton);
    });
    auto *save = view.findChild<QPushButton *>(button);
    const QPoint at = save->mapTo(&view, save->rect().center());
    if (view.childAt(at) == save)
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
    delete dialog;
    delete question;
    return chosen ? std::optional(questions) : std::nullopt;
}

// The text of a PDF file, as pdftotext reads it; a warning and nothing when it cannot be read.
QString pdfText(const QString &path)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty()) {
        qWarning("pdftotext (poppler-utils) is not installed: scripts/setup installs it");
        return {};
    }
    QProcess p;
    p.start(reader, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("pdftotext: %s", p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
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
    void thirtyRunsKeptAsTheyGoKeepAFileEach();
    void aFolderThatFillsUpKeepsNoHalfRun();
    void fileNamesAreSafeEverywhere_data();
    void fileNamesAreSafeEverywhere();
    void whatIsNotARunIsSkippedWithTheReason();
    void theFiguresAreTheClasss();
    void theTableAndTheReportAreSaved();
    void theTeachersViewSortsAndKeepsQuizzesApart();
    void eachKindOfMistakeSortsApart_data();
    void eachKindOfMistakeSortsApart();
    void aPupilsRunOpensInDetail();
    void aShuffledRunShowsItsSeed_data();
    void aShuffledRunShowsItsSeed();
    void aRunRenamedInWhileTheReportIsOpenIsShown_data();
    void aRunRenamedInWhileTheReportIsOpenIsShown();
    void theTeachersChoicesOutlastAReading_data();
    void theTeachersChoicesOutlastAReading();
    void aStoppedRunFinishedChangesItsRowInPlace();
    void markersInTextStayText_data();
    void markersInTextStayText();
    void scalesStepByWholeNumbers_data();
    void scalesStepByWholeNumbers();
    void theChartNamesEachTaskWholeAndTellsItsData_data();
    void theChartNamesEachTaskWholeAndTellsItsData();
    void theTableFollowsTheTeachersLocale_data();
    void theTableFollowsTheTeachersLocale();
    void csvCellsNeverReadAsFormulas_data();
    void csvCellsNeverReadAsFormulas();
    void countsAreKeptAsTheReaderTakesThem_data();
    void countsAreKeptAsTheReaderTakesThem();
    void aLargeClassIsSummedWhole();
    void aRunAtEachLimitIsListed_data();
    void aRunAtEachLimitIsListed();
    void textsAreKeptAsTheReaderTakesThem_data();
    void textsAreKeptAsTheReaderTakesThem();
    void quittingAtTheResultsKeepsTheRun_data();
    void quittingAtTheResultsKeepsTheRun();
    void markupStaysTextInTheReport_data();
    void markupStaysTextInTheReport();
    void pupilsAreListedByClassThenName();
    void theRunIsOnTheDiskBeforeItIsNamed_data();
    void theRunIsOnTheDiskBeforeItIsNamed();
    void savingAsksBeforeReplacingAndNeverFollowsALink_data();
    void savingAsksBeforeReplacingAndNeverFollowsALink();
    void thePdfAndThePrintHoldTheReport_data();
    void thePdfAndThePrintHoldTheReport();
    void anOpenRunFollowsItsFile();
    void theTableStaysScrolledToItsRunsAcrossAReading_data();
    void theTableStaysScrolledToItsRunsAcrossAReading();
    void labelsWrapByWidthAtSyllables_data();
    void labelsWrapByWidthAtSyllables();
    void aDropBoxTakesRunsItCannotList();
    void deadWritersTemporariesAreRemoved_data();
    void deadWritersTemporariesAreRemoved();
    void aKilledWritersTemporaryGoesWithTheNextRun();
    void theMarkIsShownOnlyWhenTheQuizAsks_data();
    void theMarkIsShownOnlyWhenTheQuizAsks();
    void theReviewListsWhatThePupilDidWrong_data();
    void theReviewListsWhatThePupilDidWrong();
    void marksSortAndTheClassIsSpread();
    void aRunKeepsItsQuizsId();
    void versionsOfOneQuizAreOneTable();
    void aQuizIsNamedByItsIdVersionOrTitle_data();
    void aQuizIsNamedByItsIdVersionOrTitle();
};

void TestResults::aRunIsKeptAsItWent()
{
    // A scripted run, with a wrong pair, a wrong name and a wrong final entry, is kept as it went, and nothing more.
    // Its one file is there from the moment the pupil is named, unfinished with the tasks done so far, whole after
    // every step: a run stopped at any of them leaves that file.
    QTemporaryDir dir;
    Clock clock;
    const QString file = QStringLiteral("2026-12-14_10-15-30_pc07_Иванов-Иван.json");
    app::RunRecorder *recorder = nullptr;
    std::unique_ptr<QSignalSpy> soFar;
    test::Run run({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
        recorder = new app::RunRecorder(
            chain, example(), QStringLiteral("  Иванов Иван "), QStringLiteral("7Б"),
            {.dir = dir.path(), .computer = QStringLiteral("pc07"), .now = [&clock] { return clock.at; }});
        soFar = std::make_unique<QSignalSpy>(recorder, &app::RunRecorder::keptSoFar);
    });
    QSignalSpy written(recorder, &app::RunRecorder::written);
    // The run as its file holds it once the writer has kept it with done tasks.
    const auto keptWith = [&](int done) {
        while (soFar->isEmpty() || soFar->back().at(1).toInt() != done)
            if (!soFar->wait(10000))
                return RunRecord();
        const results::Written outcome = soFar->back().front().value<results::Written>();
        if (outcome.file != file || runFiles(dir.path()) != QStringList{file})
            return RunRecord();
        QString why;
        return results::fromJson(readAll(dir.filePath(file)), &why).value_or(RunRecord());
    };
    const RunRecord named = keptWith(0);
    QCOMPARE(named.name, QStringLiteral("Иванов Иван"));
    QCOMPARE(named.finished, false);
    QCOMPARE(named.tasks, QList<results::TaskRecord>());
    QVERIFY(!named.hasFinal);
    auto *first = qobject_cast<tasks::TaskScreen *>(run.current());
    test::clickOn(first, "Command2");
    test::clickOn(first, "Image3"); // not fragment 2's piece
    run.tick(1, 5);
    QVERIFY(test::solveTask(first));
    clock.at = clock.at.addSecs(5);
    QCOMPARE(test::clickOn(first, "ImageNext"), QStringLiteral("ImageNext"));
    const RunRecord afterFirst = keptWith(1);
    QCOMPARE(afterFirst.finished, false);
    QCOMPARE(afterFirst.tasks, (QList<results::TaskRecord>{{5, 1, 0, QStringLiteral("Амперметр")}}));
    QCOMPARE(afterFirst.seconds, 5);
    QCOMPARE(afterFirst.end, Clock().at.addSecs(5));
    QCOMPARE(afterFirst.start, Clock().at);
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
    const RunRecord afterSecond = keptWith(2);
    QCOMPARE(afterSecond.finished, false);
    QCOMPARE(afterSecond.tasks, (QList<results::TaskRecord>{{5, 1, 0, QStringLiteral("Амперметр")}, {3, 0, 1, QStringLiteral("Вольтметр")}}));
    QCOMPARE(afterSecond.seconds, 8);
    QVERIFY(!afterSecond.hasFinal); // the final test is not done yet
    ui::Screen *test = run.current();
    const auto enter = [&](int n, const QString &text) {
        test::replaceText(test->findChild<QLineEdit *>(example().quiz().finalTest.items[n - 1].field), text);
        test::clickOn(test, qPrintable(QStringLiteral("ImageR%1").arg(n)));
    };
    // Each answer checked in the final test is on the disk at once: a run stopped in the test keeps it.
    const auto onDisk = [&] {
        QString why;
        return results::fromJson(readAll(dir.filePath(file)), &why).value_or(RunRecord());
    };
    enter(1, QStringLiteral("амперметр"));
    QTRY_COMPARE(onDisk().items.value(0).wrong, QStringList{QStringLiteral("амперметр")});
    const RunRecord inTheTest = onDisk();
    QVERIFY(!inTheTest.finished);
    QVERIFY(inTheTest.hasFinal);
    QCOMPARE(inTheTest.tasks, afterSecond.tasks);
    QCOMPARE(inTheTest.items, (QList<results::ItemRecord>{{{QStringLiteral("амперметр")}, QStringLiteral("вольтметр")},
                                                          {{}, QStringLiteral("амперметр")}}));
    run.tick(1, 4);
    enter(1, QStringLiteral("вольтметр")); // right: kept too, with the time so far
    QTRY_COMPARE(onDisk().finalSeconds, 4);
    QCOMPARE(onDisk().items, inTheTest.items);
    enter(2, QStringLiteral("амперметр"));
    run.tick(1, 3);
    clock.at = clock.at.addSecs(10);
    test::clickOn(test, "ImageNext");
    QVERIFY(written.wait(10000));
    const results::Written outcome = written.front().front().value<results::Written>();
    QCOMPARE(outcome.fault, QString());
    QCOMPARE(outcome.file, file); // named when the run began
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
    QCOMPARE(kept->tasks, (QList<results::TaskRecord>{{5, 1, 0, QStringLiteral("Амперметр")}, {3, 0, 1, QStringLiteral("Вольтметр")}}));
    QVERIFY(kept->hasFinal);
    QCOMPARE(kept->finalSeconds, 7);
    QCOMPARE(kept->items, (QList<results::ItemRecord>{{{QStringLiteral("амперметр")}, QStringLiteral("вольтметр")},
                                                       {{}, QStringLiteral("амперметр")}}));
    QCOMPARE(kept->mistakes(), 3);
    QVERIFY(kept->finished);
    // Nothing else about the computer or the pupil.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QCOMPARE(root.keys(),
             (QStringList{"end", "final", "finished", "format", "marking", "pupil", "quiz", "score", "seconds", "start",
                          "tasks"}));
    // Marked by the defaults, as the example gives no marking: only the second item of 4 without a mistake.
    QCOMPARE(kept->score, std::optional(Score{1, 4}));
    QCOMPARE(kept->thresholds, std::optional(kDefaultThresholds));
    QCOMPARE(kept->mark(), std::optional(2));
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
    // Kept from now on, in a file of its own.
    QSignalSpy kept(recorder, &app::RunRecorder::keptSoFar);
    QVERIFY(!kept.isEmpty() || kept.wait(10000));
    const QStringList named = runFiles(dir.path());
    QCOMPARE(named.size(), 1);
    QVERIFY(named.front().endsWith(QStringLiteral("_pc_Оля.json")));

    auto closed = app::makeQuiz({}, tickers, ui::Input::Mouse, example());
    QSignalSpy finished(closed.get(), &app::ScreenChain::finished);
    app::startKept(*closed, example(), {.dir = dir.path(), .computer = QStringLiteral("pc")});
    QVERIFY(pupilScreen()->close());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toInt(), 0);
    QVERIFY(!closed->screen(1));
    QCOMPARE(runFiles(dir.path()), named); // no pupil named, no run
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

void TestResults::thirtyRunsKeptAsTheyGoKeepAFileEach()
{
    // Thirty pupils named at the same second, some with the same name, each run rewritten after each task while the
    // others are: every run ends in one file of its own, whole, as it was last kept, and nothing else is left.
    QTemporaryDir dir;
    std::vector<RunRecord> runs;
    for (int i = 0; i < 30; ++i)
        runs.push_back(sample(i % 3 ? QStringLiteral("Ученик %1").arg(i) : QStringLiteral("Иванов"), 300 + i, i));
    std::vector<QString> files(runs.size());
    std::vector<QString> faults(runs.size());
    std::atomic<int> ready{0};
    std::vector<std::thread> writers;
    for (std::size_t i = 0; i < runs.size(); ++i)
        writers.emplace_back([&, i] {
            ++ready;
            while (ready < int(runs.size()))
                std::this_thread::yield();
            RunRecord soFar = runs[i];
            soFar.finished = false;
            soFar.hasFinal = false;
            soFar.items.clear();
            soFar.tasks.clear();
            results::Written w = results::writeRun(dir.path(), soFar, QStringLiteral("pc"));
            for (qsizetype done = 1; done <= runs[i].tasks.size() && w.fault.isEmpty(); ++done) {
                soFar.tasks = runs[i].tasks.mid(0, done);
                w = results::rewriteRun(dir.path(), w.file, soFar);
            }
            if (w.fault.isEmpty())
                w = results::rewriteRun(dir.path(), w.file, runs[i]);
            files[i] = w.file;
            faults[i] = w.fault;
        });
    for (std::thread &t : writers)
        t.join();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QCOMPARE(faults[i], QString());
        QString why;
        const auto read = results::fromJson(readAll(dir.filePath(files[i])), &why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(*read, runs[i]);
    }
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 30);
    QCOMPARE(runFiles(dir.path()).size(), 30); // nothing else, no temporary file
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
    QCOMPARE(f.taskMistakes, (QList<qint64>{5, 2}));
    QCOMPARE(f.itemMistakes, (QList<qint64>{2, 2}));
    QCOMPARE(f.meanSeconds, 200.0);
    QCOMPARE(quiz.runs[1].mistakes(), 4 + 1 + 1 + 2);

    // Means that are not whole, of runs whose time holds the final test's: nothing is cut off or left out, in the
    // figures, the report and the chart.
    results::QuizRuns timed;
    timed.runs = {sample(QStringLiteral("Аня"), 101, 1), sample(QStringLiteral("Боря"), 300, 4)};
    timed.runs[0].tasks = {{20, 1, 0}, {31, 0, 1}};
    timed.runs[0].finalSeconds = 50;
    timed.runs[1].tasks = {{81, 4, 0}, {150, 0, 1}};
    timed.runs[1].finalSeconds = 69;
    const results::Figures t = results::figures(timed);
    QCOMPARE(t.taskSeconds, (QList<double>{50.5, 90.5}));
    QCOMPARE(t.meanSeconds, 200.5);
    const QString html = QString::fromUtf8(results::html(timed, {}, {}));
    QVERIFY2(html.contains(QStringLiteral("<p>2 finished runs; mean time 3:21</p>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Task 1</td><td class=\"n\">0:51</td>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Task 2</td><td class=\"n\">1:31</td>")));
    // A run stopped on the way is listed with how far it went and counted in no figure: its one long task, its
    // mistakes and its time would change every one of them.
    results::QuizRuns withStopped = timed;
    RunRecord stopped = sample(QStringLiteral("Вера"), 900, 7);
    stopped.finished = false;
    stopped.tasks = {{900, 7, 3}};
    stopped.hasFinal = false;
    stopped.items.clear();
    withStopped.runs.push_back(stopped);
    const results::Figures s = results::figures(withStopped);
    QCOMPARE(s.taskSeconds, t.taskSeconds);
    QCOMPARE(s.taskMistakes, t.taskMistakes);
    QCOMPARE(s.itemMistakes, t.itemMistakes);
    QCOMPARE(s.meanSeconds, t.meanSeconds);
    const QString stoppedHtml = QString::fromUtf8(results::html(withStopped, {}, {}));
    QVERIFY2(stoppedHtml.contains(QStringLiteral("<p>2 finished runs; mean time 3:21; 1 not finished</p>")),
             qPrintable(stoppedHtml));
    QVERIFY(stoppedHtml.contains(QStringLiteral("<td>Вера</td><td>7Б</td><td class=\"n\">15:00</td>"
                                                "<td class=\"n\">7</td><td class=\"n\">3</td><td class=\"n\">0</td>"
                                                "<td class=\"n\"></td><td class=\"n\"></td>"
                                                "<td>not finished, 1 task done</td>")));
    const QList<QStringList> rows = csvRows(results::csv(withStopped));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[3].mid(0, 9), (QStringList{"Вера", "7Б", "not finished, 1 task done", "900", "7", "3", "0", "", ""}));
    QTemporaryDir dir;
    for (const RunRecord &r : timed.runs)
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    QChart *chart = view.findChild<QChartView *>(QStringLiteral("Chart"))->chart();
    QLineSeries *time = nullptr;
    for (QAbstractSeries *s : chart->series())
        time = time ? time : qobject_cast<QLineSeries *>(s);
    QVERIFY(time);
    QCOMPARE(time->points(), (QList<QPointF>{{0, 50.5}, {1, 90.5}}));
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
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(
        QLatin1String("\"Name\",\"Class\",\"Finished\",\"Seconds\",\"Wrong pairs\",\"Wrong names\",\"Wrong answers\","
                      "\"Percent\",\"Mark\",\"Task 1, seconds\"")));
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"<b>Вася</b>, 7\",\"7А\",")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\",\"7Б\",")), qPrintable(lines[2]));
    QVERIFY2(lines[2].endsWith(
                 QStringLiteral(",\"65\",\"1\",\"1\",\"1\",\"25\",\"2\",\"32\",\"1\",\"33\",\"1\",\"омметр\",\"\",\"aa\"")),
             qPrintable(lines[2]));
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

void TestResults::eachKindOfMistakeSortsApart_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("counts"); // of Аня, Борис, Вика
    QTest::addColumn<QStringList>("mostFirst");
    QTest::newRow("pairs") << 3 << "Wrong pairs" << QStringList{"5", "1", "0"} << QStringList{"Аня", "Борис", "Вика"};
    QTest::newRow("names") << 4 << "Wrong names" << QStringList{"0", "4", "2"} << QStringList{"Борис", "Вика", "Аня"};
    QTest::newRow("answers") << 5 << "Wrong answers" << QStringList{"2", "0", "3"}
                             << QStringList{"Вика", "Аня", "Борис"};
}

void TestResults::eachKindOfMistakeSortsApart()
{
    // Each kind of mistake has a column of its own in the table, the CSV and the report, and the table sorts by it:
    // fewest first by a click on its heading, most first from the keyboard.
    QFETCH(int, column);
    QFETCH(QString, heading);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, mostFirst);
    const QList<RunRecord> runs = mistakesOfEachKind();
    const results::QuizRuns quiz{runs[0].title, runs[0].checksum, runs, {}};
    const int kind = column - 3;
    for (int i = 0; i < 3; ++i) {
        const results::Kinds k = results::kinds(runs[i]);
        QCOMPARE(QString::number(QList<qint64>{k.pairs, k.names, k.answers}[kind]), counts[i]);
    }
    const QList<QStringList> rows = csvRows(results::csv(quiz));
    QCOMPARE(rows[0][column + 1], heading); // the CSV has the finishing time before the seconds
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rows[i + 1][column + 1], counts[i]); // listed by class and name: Аня, Борис, Вика
    const QString html = QString::fromUtf8(results::html(quiz, {}, {}));
    QVERIFY(html.contains(QStringLiteral("<th>") + heading + QStringLiteral("</th>")));
    for (int i = 0; i < 3; ++i) {
        const int row = int(html.indexOf(QStringLiteral("<tr><td>") + runs[i].name + QStringLiteral("</td>")));
        QVERIFY(row > 0);
        QStringList cells;
        for (qsizetype at = html.indexOf(QStringLiteral("<td class=\"n\">"), row), end = html.indexOf(u'\n', row);
             at > 0 && at < end; at = html.indexOf(QStringLiteral("<td class=\"n\">"), at + 1))
            cells << html.mid(at + 14, html.indexOf(u'<', at + 14) - at - 14);
        QCOMPARE(cells.size(), 6); // the time, the three kinds, the percentage and the mark
        QCOMPARE(cells[kind + 1], counts[i]);
    }

    QTemporaryDir dir;
    for (const RunRecord &r : runs)
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), heading);
    QCOMPARE(model->columnCount(), 10);
    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
    QStringList fewestFirst = mostFirst;
    std::reverse(fewestFirst.begin(), fewestFirst.end());
    QCOMPARE(namesDown(model), fewestFirst);
    const QStringList byName{"Аня", "Борис", "Вика"};
    for (int r = 0; r < 3; ++r)
        QCOMPARE(model->index(r, column).data().toString(), counts[byName.indexOf(fewestFirst[r])]);
    auto *sortBy = view.findChild<QComboBox *>(QStringLiteral("SortBy"));
    QCOMPARE(sortBy->itemText(column), heading);
    sortBy->setFocus();
    for (int i = 0; i < column; ++i)
        QTest::keyClick(sortBy, Qt::Key_Down);
    QCOMPARE(namesDown(model), mostFirst);
}

void TestResults::aShuffledRunShowsItsSeed_data()
{
    QTest::addColumn<std::optional<std::uint32_t>>("seed");
    QTest::newRow("a quiz that does not shuffle") << std::optional<std::uint32_t>();
    QTest::newRow("0") << std::optional<std::uint32_t>(0);
    QTest::newRow("the largest") << std::optional<std::uint32_t>(4294967295u);
}

void TestResults::aShuffledRunShowsItsSeed()
{
    // The seed a run's orders were drawn from is in its detail, to show the run again; a run without one says
    // nothing of it.
    QFETCH(std::optional<std::uint32_t>, seed);
    RunRecord run = mistakesOfEachKind().first();
    run.seed = seed;
    report::RunDetail detail(run);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    const QString who = detail.findChild<QLabel *>(QStringLiteral("Who"))->text();
    QCOMPARE(who.contains(QLatin1String("seed")), bool(seed));
    if (seed)
        QVERIFY2(who.endsWith(QStringLiteral("Shuffled from seed %1 (--pack PACK --seed %1 shows this run's orders)")
                                  .arg(*seed)),
                 qPrintable(who));
    if (seed == 4294967295u)
        grabWidget(&detail, QStringLiteral("run-detail-seed.png"));
}

void TestResults::aPupilsRunOpensInDetail()
{
    // A double click on a pupil's row, or Enter on it, opens the run: each task by its instrument with its time and
    // its mistakes of each kind, and every wrong final answer as typed, shown as text.
    const QList<RunRecord> runs = mistakesOfEachKind();
    QTemporaryDir dir;
    for (const RunRecord &r : runs)
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    grabWidget(&view, QStringLiteral("report-kinds.png"));
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    const QAbstractItemModel *model = table->model();
    const int vika = int(namesDown(model).indexOf(QStringLiteral("Вика")));
    QVERIFY(vika >= 0);
    // Where the row is on the screen, and that nothing lies over it there.
    const QPoint at = table->visualRect(model->index(vika, 2)).center();
    QCOMPARE(view.childAt(table->viewport()->mapTo(&view, at)), table->viewport());
    QVERIFY(!view.findChild<report::RunDetail *>());
    // Through the window, as the screen delivers it: to whatever is in front there.
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, table->viewport()->mapTo(&view, at));
    auto *detail = view.findChild<report::RunDetail *>();
    QVERIFY(detail);
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QVERIFY(detail->windowTitle().contains(QStringLiteral("Вика")));
    QVERIFY(!detail->accessibleName().isEmpty());
    const auto texts = [](const QTableWidget *t) {
        QList<QStringList> out;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < t->columnCount(); ++c)
                row << t->item(r, c)->text();
            out << row;
        }
        return out;
    };
    QCOMPARE(texts(detail->tasks()), (QList<QStringList>{{"амперметр", "1:40", "0", "2"}, {"вольтметр", "3:20", "0", "0"}}));
    // As typed: the markup and the formula as they are, the tab written out as the report writes it.
    QCOMPARE(texts(detail->answers()), (QList<QStringList>{{"Final test 1", pack::printable(QStringLiteral("вольт\tметр"))},
                                                           {"Final test 2", "@SUM(A1)"},
                                                           {"Final test 2", "<i>x</i> & y"}}));
    QVERIFY(!texts(detail->answers())[0][1].contains(u'\t'));
    for (const QTableWidget *t : {detail->tasks(), detail->answers()}) {
        QVERIFY(!t->accessibleName().isEmpty());
        QVERIFY(t->isVisible());
        QVERIFY(t->focusPolicy() & Qt::TabFocus);
    }
    for (const QLabel *label : detail->findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText || !label->text().contains(u'<'), qPrintable(label->text()));
    grabWidget(detail, QStringLiteral("run-detail.png"));
    detail->close();
    QTRY_VERIFY(!view.findChild<report::RunDetail *>());

    // From the keyboard: to Аня's row with the arrows, then Enter.
    view.activateWindow();
    table->setFocus();
    const int anya = int(namesDown(model).indexOf(QStringLiteral("Аня")));
    table->setCurrentIndex(model->index(0, 0));
    for (int r = 0; r < anya; ++r)
        QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), anya);
    QTest::keyClick(table, Qt::Key_Return);
    detail = view.findChild<report::RunDetail *>();
    QVERIFY(detail);
    QVERIFY(detail->windowTitle().contains(QStringLiteral("Аня")));
    QCOMPARE(texts(detail->tasks()), (QList<QStringList>{{"амперметр", "0:40", "3", "0"}, {"вольтметр", "1:00", "2", "0"}}));
    QCOMPARE(texts(detail->answers()),
             (QList<QStringList>{{"Final test 1", "<b>ом</b>метр"}, {"Final test 1", "=1+1"}}));
    // Борис typed nothing wrong: no empty table to tab through.
    detail->close();
    const int boris = int(namesDown(model).indexOf(QStringLiteral("Борис")));
    detail = view.showRun(model->index(boris, 0));
    QVERIFY(detail);
    QCOMPARE(detail->answers()->rowCount(), 0);
    QVERIFY(!detail->answers()->isVisibleTo(detail));
}

// The names in the table, top to bottom.
static QStringList namesShown(const QAbstractItemModel *model)
{
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

// A run of the quiz checksum names, begun minutes after ten.
static RunRecord runOf(const QString &name, const QString &group, int seconds, int mistakes, int minutes,
                        const QString &checksum)
{
    RunRecord r = sample(name, seconds, mistakes, checksum);
    r.group = group;
    r.start = r.start.addSecs(minutes * 60);
    r.end = r.start.addSecs(seconds);
    return r;
}

void TestResults::aRunRenamedInWhileTheReportIsOpenIsShown_data()
{
    QTest::addColumn<bool>("watched");
    QTest::newRow("the folder tells of the change") << true;
    QTest::newRow("a share that tells nothing, read on the clock") << false;
}

void TestResults::aRunRenamedInWhileTheReportIsOpenIsShown()
{
    // A run renamed into the folder comes into the open report by itself, by the folder's watcher or, where the
    // folder tells of no change, by the reading on the clock.
    QFETCH(bool, watched);
    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Вера"), 65, 1), QStringLiteral("pc")).fault,
             QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *periodic = view.findChild<QTimer *>(QStringLiteral("Periodic"));
    QVERIFY(periodic);
    QCOMPARE(periodic->intervalAsDuration(), report::kRereadEvery);
    QVERIFY(periodic->isActive());
    if (watched) {
        periodic->stop(); // only the watcher can tell
    } else {
        auto *watcher = view.findChild<QFileSystemWatcher *>(QStringLiteral("FolderWatcher"));
        QVERIFY(watcher);
        watcher->removePaths(watcher->directories());
        periodic->start(20);
    }
    auto *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Анна"), 600, 2), QStringLiteral("pc")).fault,
             QString());
    QTRY_COMPARE(namesShown(model), (QStringList{QStringLiteral("Анна"), QStringLiteral("Вера")}));
}

void TestResults::theTeachersChoicesOutlastAReading_data()
{
    QTest::addColumn<int>("downs"); // in the sort's list, from the name
    QTest::addColumn<QStringList>("order");
    // The four pupils sort each way differently.
    QTest::newRow("name") << 0 << QStringList{"Алла", "Борис", "Вова", "Галя"};
    QTest::newRow("class") << 1 << QStringList{"Галя", "Борис", "Алла", "Вова"};
    QTest::newRow("time, the longest first") << 2 << QStringList{"Вова", "Борис", "Алла", "Галя"};
    QTest::newRow("wrong pairs, the most first") << 3 << QStringList{"Алла", "Галя", "Борис", "Вова"};
    QTest::newRow("finished") << 8 << QStringList{"Борис", "Вова", "Алла", "Галя"};
}

void TestResults::theTeachersChoicesOutlastAReading()
{
    // The teacher watches the second quiz, sorted their way, a pupil chosen; two runs of it come in and make it the
    // quiz with the most runs. The reading keeps the quiz, the sort and the pupil.
    QFETCH(int, downs);
    QFETCH(QStringList, order);
    const QString other = QStringLiteral("sha256:aa"), watched = QStringLiteral("sha256:bb");
    QTemporaryDir dir;
    const auto write = [&](const RunRecord &r) {
        return results::writeRun(dir.path(), r, QStringLiteral("pc")).fault.isEmpty();
    };
    for (const QString &name : {QStringLiteral("Оля"), QStringLiteral("Петя"), QStringLiteral("Рома")})
        QVERIFY(write(sample(name, 100, 1, other)));
    QVERIFY(write(runOf(QStringLiteral("Борис"), QStringLiteral("6А"), 300, 1, 0, watched)));
    QVERIFY(write(runOf(QStringLiteral("Алла"), QStringLiteral("7А"), 120, 3, 10, watched)));
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.findChild<QTimer *>(QStringLiteral("Periodic"))->stop();
    auto *quizzes = view.findChild<QComboBox *>(QStringLiteral("Quiz"));
    QCOMPARE(quizzes->count(), 2);
    quizzes->setFocus();
    QTest::keyClick(quizzes, Qt::Key_Down);
    QCOMPARE(view.folder().quizzes[view.quizShown()].checksum, watched);
    auto *sortBy = view.findChild<QComboBox *>(QStringLiteral("SortBy"));
    sortBy->setFocus();
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(sortBy, Qt::Key_Down);
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    auto *model = table->model();
    const int boris = int(namesShown(model).indexOf(QStringLiteral("Борис")));
    QVERIFY(boris >= 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(boris, 1)).center());
    QCOMPARE(table->currentIndex().row(), boris);

    QVERIFY(write(runOf(QStringLiteral("Вова"), QStringLiteral("8А"), 600, 0, 1, watched)));
    QVERIFY(write(runOf(QStringLiteral("Галя"), QStringLiteral("5А"), 60, 2, 20, watched)));
    QTRY_COMPARE(view.folder().quizzes.value(0).runs.size(), 4);
    QCOMPARE(view.folder().quizzes[view.quizShown()].checksum, watched);
    QCOMPARE(quizzes->currentIndex(), 0);
    QCOMPARE(namesShown(model), order);
    QCOMPARE(sortBy->currentIndex(), downs);
    const QModelIndex chosen = table->currentIndex();
    QCOMPARE(chosen.siblingAtColumn(0).data().toString(), QStringLiteral("Борис"));
    QCOMPARE(chosen.column(), 1);
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].data().toString(), QStringLiteral("Борис"));
    test::grab(&view, QStringLiteral("report-after-reading-%1.png").arg(downs));
}

void TestResults::aStoppedRunFinishedChangesItsRowInPlace()
{
    // A run is kept unfinished from the moment the pupil is named and replaced whole when it ends: its row changes
    // where it is, chosen still, and no row is added.
    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Вера"), 65, 1), QStringLiteral("pc")).fault,
             QString());
    RunRecord going = sample(QStringLiteral("Глеб"), 40, 0);
    going.finished = false;
    going.tasks.resize(1);
    going.hasFinal = false;
    going.items.clear();
    const results::Written kept = results::writeRun(dir.path(), going, QStringLiteral("pc"));
    QCOMPARE(kept.fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    auto *model = table->model();
    QCOMPARE(namesShown(model), (QStringList{QStringLiteral("Вера"), QStringLiteral("Глеб")}));
    QCOMPARE(model->index(1, 8).data().toString(), results::finishedText(going));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(1, 0)).center());

    const RunRecord done = sample(QStringLiteral("Глеб"), 140, 2);
    QCOMPARE(results::rewriteRun(dir.path(), kept.file, done).fault, QString());
    QTRY_COMPARE(model->index(1, 8).data().toString(), results::finishedText(done));
    QCOMPARE(namesShown(model), (QStringList{QStringLiteral("Вера"), QStringLiteral("Глеб")}));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("2:20"));
    QCOMPARE(table->currentIndex().row(), 1);
}

void TestResults::markersInTextStayText_data()
{
    QTest::addColumn<QString>("marker");
    for (const char *marker : {"%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8", "%9", "%L1", "%%"})
        QTest::newRow(marker) << QString::fromLatin1(marker);
}

void TestResults::markersInTextStayText()
{
    // A "%1" a pupil types, or a run file holds, in any text is shown as typed, in its own column, in the saved
    // report, the CSV and the teacher's table; no column takes another's value.
    QFETCH(QString, marker);
    RunRecord r = sample(marker + QStringLiteral(" Петров"), 65, 2);
    r.title = QStringLiteral("Приборы ") + marker;
    r.group = marker;
    r.tasks = {{30, 2, 1}, {35, 0, 4}};
    r.items = {{{marker + QStringLiteral(" ом"), QStringLiteral("вольт")}}, {}};
    QCOMPARE(r.mistakes(), qint64(9));
    const QString finished = r.end.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    results::QuizRuns quiz{r.title, r.checksum, {r}, {QStringLiteral("a.json")}};
    const results::Skipped skipped{marker + QStringLiteral(".json"), QStringLiteral("why ") + marker};

    const QString html = QString::fromUtf8(results::html(quiz, {skipped}, {}));
    const QString row =
        QStringLiteral("<tr><td>%1 Петров</td><td>%1</td><td class=\"n\">1:05</td><td class=\"n\">2</td>"
                       "<td class=\"n\">5</td><td class=\"n\">2</td><td class=\"n\">25 %</td><td class=\"n\">2</td>")
            .replace(QStringLiteral("%1"), marker)
        + QStringLiteral("<td>") + finished + QStringLiteral("</td><td>aa</td></tr>");
    QVERIFY2(html.contains(row), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<h1>Results: Приборы ") + marker + QStringLiteral("</h1>")));
    QVERIFY(html.contains(QStringLiteral("<li>") + marker + QStringLiteral(".json: why ") + marker
                          + QStringLiteral("</li>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Task 2</td><td class=\"n\">0:35</td><td class=\"n\">4</td></tr>")));

    const QList<QStringList> rows = csvRows(results::csv(quiz));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1], (QStringList{marker + QStringLiteral(" Петров"), marker, finished, "65", "2", "5", "2", "25", "2",
                                   "30", "3", "35", "4", marker + QStringLiteral(" ом; вольт"), "", "aa"}));

    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    test::writeFile(dir.path(), marker + QStringLiteral(".txt"), "notes");
    report::ReportWindow view(dir.path());
    const QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QStringList shown;
    for (int c = 0; c < model->columnCount(); ++c)
        shown << model->index(0, c).data().toString();
    QCOMPARE(shown,
             (QStringList{marker + QStringLiteral(" Петров"), marker, "1:05", "2", "5", "2", "25 %", "2", finished, "aa"}));
    const QString quizShown = view.findChild<QComboBox *>(QStringLiteral("Quiz"))->itemText(0);
    QVERIFY2(quizShown.startsWith(r.title + QStringLiteral(" — ")), qPrintable(quizShown));
    QVERIFY(view.findChild<QListWidget *>(QStringLiteral("Skipped"))
                ->item(0)
                ->text()
                .startsWith(marker + QStringLiteral(".txt: not a run file")));
}

void TestResults::scalesStepByWholeNumbers_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("step");
    // Each side of where a step grows: eight steps at most.
    QTest::newRow("nothing") << 0.0 << qint64(1) << qint64(1);
    QTest::newRow("two, in halves before") << 2.0 << qint64(2) << qint64(1);
    QTest::newRow("a mean past a whole") << 2.5 << qint64(3) << qint64(1);
    QTest::newRow("eight") << 8.0 << qint64(8) << qint64(1);
    QTest::newRow("nine") << 9.0 << qint64(10) << qint64(2);
    QTest::newRow("sixteen") << 16.0 << qint64(16) << qint64(2);
    QTest::newRow("seventeen") << 17.0 << qint64(20) << qint64(5);
    QTest::newRow("forty") << 40.0 << qint64(40) << qint64(5);
    QTest::newRow("forty-one") << 41.0 << qint64(50) << qint64(10);
    // A sum near the largest count: the scale stops short of it rather than wrap round.
    QTest::newRow("a large class's sum") << 9.0e18 << qint64(4'000'000'000'000'000'000) << qint64(500'000'000'000'000'000);
}

void TestResults::scalesStepByWholeNumbers()
{
    QFETCH(double, largest);
    QFETCH(qint64, top);
    QFETCH(qint64, step);
    QCOMPARE(results::wholeScale(largest), (results::Scale{top, step}));
}

void TestResults::theChartNamesEachTaskWholeAndTellsItsData_data()
{
    QTest::addColumn<QStringList>("items"); // each final test item's right answer, as the second run keeps it
    QTest::addColumn<QStringList>("bars"); // the items' bars as named
    QTest::newRow("runs kept before items were named") << QStringList{{}, {}} << QStringList{"Final 1", "Final 2"};
    QTest::newRow("items named by the second run")
        << QStringList{"<i>вольт</i>метр =1", " амперметр "}
        << QStringList{"Final: <i>вольт</i>метр =1", "Final: амперметр"};
}

void TestResults::theChartNamesEachTaskWholeAndTellsItsData()
{
    // Tasks named by their instruments, final test items by their right answers where the runs keep them (by their
    // places where runs kept before do not), long ones on more lines but never cut, markup only text; each scale in
    // whole steps from nought; and the figures told to a screen reader in words. A stopped run counts in none of it.
    QFETCH(QStringList, items);
    QFETCH(QStringList, bars);
    QTemporaryDir dir;
    const QStringList answers{QStringLiteral("Ваттметр электродинамический"), QStringLiteral("<b>Ом</b>метр &amp;")};
    RunRecord a = sample(QStringLiteral("Аня"), 100, 1), b = sample(QStringLiteral("Боря"), 201, 2);
    for (RunRecord *r : {&a, &b})
        for (qsizetype i = 0; i < answers.size(); ++i)
            r->tasks[i].answer = answers[i];
    for (qsizetype i = 0; i < items.size(); ++i)
        b.items[i].answer = items[i];
    RunRecord stopped = sample(QStringLiteral("Вера"), 900, 40);
    stopped.finished = false;
    stopped.tasks = {{900, 40, 0, answers[0]}};
    stopped.items.clear();
    stopped.hasFinal = false;
    for (const RunRecord &r : {a, b, stopped})
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The stopped run is in the table, with how far it went.
    const QAbstractItemModel *pupils = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QCOMPARE(pupils->rowCount(), 3);
    QCOMPARE(pupils->index(2, 0).data().toString(), QStringLiteral("Вера"));
    QCOMPARE(pupils->index(2, 8).data().toString(), QStringLiteral("not finished, 1 task done"));
    auto *chartView = view.findChild<QChartView *>(QStringLiteral("Chart"));
    QChart *chart = chartView->chart();
    auto *across = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(across);
    QVERIFY(!across->truncateLabels());
    QStringList shown;
    for (QString label : across->categories())
        shown << QTextDocumentFragment::fromHtml(label.replace(QStringLiteral("-<br>"), QString())
                                                     .replace(QStringLiteral("<br>"), QStringLiteral(" ")))
                     .toPlainText();
    QCOMPARE(shown, (QStringList{answers[0], answers[1]} + bars));
    QVERIFY(across->categories()[0].contains(QStringLiteral("<br>")));
    // Mistakes 3 at most, mean times 75.5 s at most: whole ticks, none twice.
    const QList<QAbstractAxis *> scales = chart->axes(Qt::Vertical);
    QCOMPARE(scales.size(), 2);
    QList<qint64> tops;
    for (QAbstractAxis *axis : scales) {
        auto *values = qobject_cast<QValueAxis *>(axis);
        QCOMPARE(values->min(), 0.0);
        const double step = values->max() / (values->tickCount() - 1);
        QVERIFY2(step >= 1 && step == std::floor(step), qPrintable(QString::number(step)));
        tops << qint64(values->max());
    }
    QCOMPARE(tops, (QList<qint64>{3, 80}));
    const QString told = chartView->accessibleDescription();
    QVERIFY2(told.contains(answers[0] + QStringLiteral(": 3 mistakes, mean time 1:15"))
                 && told.contains(answers[1] + QStringLiteral(": 2 mistakes, mean time 1:16"))
                 && told.contains(bars[0] + QStringLiteral(": 2 mistakes")),
             qPrintable(told));
}

void TestResults::theTableFollowsTheTeachersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("point"); // the decimal one
    // Where the decimal point is a comma, a spreadsheet splits on ';'.
    QTest::newRow("Russian") << "ru_RU" << QChar(u';') << ",";
    QTest::newRow("German") << "de_DE" << QChar(u';') << ",";
    QTest::newRow("English") << "en_US" << QChar(u',') << ".";
    QTest::newRow("C") << "C" << QChar(u',') << ".";
}

void TestResults::theTableFollowsTheTeachersLocale()
{
    // A spreadsheet of the teacher's locale opening the file by a double click finds every cell in its column and
    // every mean a number; markup, formula signs and both separators in every text stay text.
    QFETCH(QString, locale);
    QFETCH(QChar, separator);
    QFETCH(QString, point);
    const QString hostile = QStringLiteral("=1+1;@A1,<b>\"x\"</b>");
    const QString kept = QStringLiteral("'=1+1;'@A1,<b>\"x\"</b>");
    results::QuizRuns quiz;
    quiz.runs = {sample(QStringLiteral("Аня ") + hostile, 101, 1), sample(QStringLiteral("Боря"), 300, 4)};
    quiz.runs[0].tasks = {{20, 1, 0}, {31, 0, 1}};
    quiz.runs[0].items = {{{hostile}}, {{QStringLiteral("-5")}}};
    quiz.runs[1].tasks = {{81, 4, 2}, {150, 3, 1}};
    quiz.runs[1].group = hostile;
    RunRecord stopped = sample(QStringLiteral("Вера"), 900, 7);
    stopped.finished = false;
    stopped.tasks = {{900, 7, 3}};
    stopped.hasFinal = false;
    stopped.items.clear();
    stopped.checksum = hostile; // a version is a run file's text too
    quiz.runs << stopped;
    const QByteArray csv = results::csv(quiz, QLocale(locale));
    const QList<QStringList> rows = csvRows(csv, separator);
    QCOMPARE(rows.size(), 5);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 16);
    const QString ended = quiz.runs[0].end.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QCOMPARE(rows[1], (QStringList{QStringLiteral("Аня =1+1;'@A1,<b>\"x\"</b>"), "7Б", ended, "101", "1", "1", "2", "0", "2",
                                   "20", "1", "31", "1", kept, "'-5", "aa"}));
    QCOMPARE(rows[2], (QStringList{"Вера", "7Б", "not finished, 1 task done", "900", "7", "3", "0", "", "", "900",
                                   "10", "", "", "", "", "'=1+1;'@A1"}));
    QCOMPARE(rows[3].mid(0, 2), (QStringList{"Боря", kept}));
    // Means that are not whole, of the finished runs alone, with the locale's decimal point; under the marks, their
    // spread.
    QCOMPARE(rows[4], (QStringList{"Mean of the finished runs", "", "", "200" + point + "5", "", "", "",
                                   "12" + point + "5", "5 — 0, 4 — 0, 3 — 0, 2 — 2", "50" + point + "5", "",
                                   "90" + point + "5", "", "", "", ""}));
    // Read with the other separator, it is not a table at all.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the CSV breaks its form"));
    QVERIFY(csvRows(csv, separator == u';' ? u',' : u';').isEmpty());
}

void TestResults::csvCellsNeverReadAsFormulas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell"); // as a spreadsheet reads it back
    QTest::newRow("plain") << "Петров"
                           << "Петров";
    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("plus") << "+7 999"
                          << "'+7 999";
    QTest::newRow("minus") << "-2"
                           << "'-2";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("after a semicolon") << "Петров;=1+1"
                                       << "Петров;'=1+1";
    QTest::newRow("after a semicolon and spaces") << "a;  -1;b"
                                                  << "a;'  -1;b";
    QTest::newRow("behind a quote") << "x;\"=1"
                                    << "x;'\"=1";
    QTest::newRow("commas and quotes") << "a, \"b\""
                                       << "a, \"b\"";
    QTest::newRow("control bytes") << QStringLiteral("a\u0007b\u001bc") + QChar(0) + QStringLiteral("d")
                                   << "a\\u0007b\\u001bc\\u0000d";
    QTest::newRow("tab, return and line") << "\t=1\r\n=2"
                                          << "\\u0009=1\\u000d\\u000a=2";
    QTest::newRow("sign later") << "Петров=1"
                                << "Петров=1";
    QTest::newRow("plus behind spaces") << "  +1"
                                        << "'  +1";
    QTest::newRow("at behind a quote") << "\"@A1"
                                       << "'\"@A1";
    QTest::newRow("minus alone") << "-"
                                 << "'-";
    QTest::newRow("equals alone") << "="
                                  << "'=";
}

void TestResults::csvCellsNeverReadAsFormulas()
{
    // Every cell is quoted, every part of it a spreadsheet could take for a formula is kept as text, and no control
    // byte is copied: as a name, as a class and among the final test's entries, joined by "; ".
    QFETCH(QString, text);
    QFETCH(QString, cell);
    RunRecord r = sample(text, 65, 1);
    r.group = text;
    r.items = {{{QStringLiteral("омметр"), text}}, {{text}}};
    const QByteArray csv = results::csv({r.title, r.checksum, {r}, {}});
    const QList<QStringList> rows = csvRows(csv);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1].size(), 16);
    QCOMPARE(rows[1][0], cell);
    QCOMPARE(rows[1][1], cell);
    QCOMPARE(rows[1][14], cell);
    for (const QStringList &row : rows)
        for (const QString &c : row)
            QVERIFY2(!readsAsFormula(c), qPrintable(c));
    // Quoted each, so that neither a ',' nor a ';' splits a cell where the quotes are read.
    const QRegularExpression quoted(QStringLiteral("^\"([^\"]|\"\")*\"(,\"([^\"]|\"\")*\")*$"));
    for (const QString &line : QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        QVERIFY2(quoted.match(line).hasMatch(), qPrintable(line));
    const QByteArray betweenLines = csv.mid(3).replace("\r\n", "");
    for (const char byte : betweenLines)
        QVERIFY2(uchar(byte) >= 0x20 && byte != 0x7f, qPrintable(QString::number(uchar(byte))));
}

void TestResults::countsAreKeptAsTheReaderTakesThem_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("read");
    const qint64 limit = results::kMaxRunCount;
    for (const char *count : {"seconds", "final seconds", "task seconds", "wrong pairs", "wrong names"}) {
        QTest::addRow("%s at the limit", count) << QString::fromLatin1(count) << limit << true;
        QTest::addRow("%s past it", count) << QString::fromLatin1(count) << limit + 1 << false;
        QTest::addRow("%s nought", count) << QString::fromLatin1(count) << qint64(0) << true;
        QTest::addRow("%s below nought", count) << QString::fromLatin1(count) << qint64(-1) << false;
        QTest::addRow("%s past 32 bits", count) << QString::fromLatin1(count) << (qint64(1) << 32) << false;
    }
}

void TestResults::countsAreKeptAsTheReaderTakesThem()
{
    // A run file gives each count within the limit or is refused; the writer keeps a count past it as the limit, so
    // that every run it writes is read back.
    QFETCH(QString, count);
    QFETCH(qint64, value);
    QFETCH(bool, read);
    RunRecord r = sample(QStringLiteral("Оля"), 100, 2);
    const int asInt = int(std::clamp(value, qint64(INT_MIN), qint64(INT_MAX)));
    int *in = count == u"seconds" ? &r.seconds
        : count == u"final seconds" ? &r.finalSeconds
        : count == u"task seconds"  ? &r.tasks[1].seconds
        : count == u"wrong pairs"   ? &r.tasks[1].wrongPairs
                                    : &r.tasks[1].wrongNames;
    *in = asInt;
    // What the writer writes is read back, as the limit where it was past.
    QString why;
    const auto back = results::fromJson(results::toJson(r), &why);
    QVERIFY2(back, qPrintable(why));
    RunRecord expected = r;
    int *out = count == u"seconds" ? &expected.seconds
        : count == u"final seconds" ? &expected.finalSeconds
        : count == u"task seconds"  ? &expected.tasks[1].seconds
        : count == u"wrong pairs"   ? &expected.tasks[1].wrongPairs
                                    : &expected.tasks[1].wrongNames;
    *out = int(std::clamp(value, qint64(0), qint64(results::kMaxRunCount)));
    QCOMPARE(*back, expected);
    // What a file says is read only within the limit.
    *in = 7;
    QJsonObject root = QJsonDocument::fromJson(results::toJson(r)).object();
    if (count == u"seconds") {
        root.insert(QStringLiteral("seconds"), value);
    } else if (count == u"final seconds") {
        QJsonObject test = root.value(QStringLiteral("final")).toObject();
        test.insert(QStringLiteral("seconds"), value);
        root.insert(QStringLiteral("final"), test);
    } else {
        QJsonArray tasks = root.value(QStringLiteral("tasks")).toArray();
        QJsonObject task = tasks[1].toObject();
        task.insert(count == u"task seconds" ? QStringLiteral("seconds")
                        : count == u"wrong pairs" ? QStringLiteral("wrongPairs")
                                                  : QStringLiteral("wrongNames"),
                    value);
        tasks[1] = task;
        root.insert(QStringLiteral("tasks"), tasks);
    }
    const auto given = results::fromJson(QJsonDocument(root).toJson(), &why);
    QCOMPARE(bool(given), read);
    if (read)
        QCOMPARE(*given, expected);
}

void TestResults::aLargeClassIsSummedWhole()
{
    // 110 runs, each with as many wrong pairs and names as a run file may give: every sum is whole, in the figures,
    // the table and the chart.
    QTemporaryDir dir;
    RunRecord r = sample(QStringLiteral("Оля"), 100, 0);
    r.tasks = {{50, results::kMaxRunCount, results::kMaxRunCount}, {50, 1, 2}};
    r.items = {{QStringList(results::kMaxWrongEntries, QStringLiteral("омметр"))}, {}};
    const qint64 perRun = 2 * qint64(results::kMaxRunCount) + 3 + results::kMaxWrongEntries;
    QCOMPARE(r.mistakes(), perRun);
    // Made in memory rather than read, a record's counts may be any int; their sum still is whole.
    const RunRecord made{.tasks = {{0, INT_MAX, INT_MAX}, {0, INT_MAX, 1}}};
    QCOMPARE(made.mistakes(), 3 * qint64(INT_MAX) + 1);
    results::QuizRuns quiz{r.title, r.checksum, {}, {}};
    for (int i = 0; i < 110; ++i) {
        r.name = QStringLiteral("Ученик %1").arg(i);
        quiz.runs << r;
        test::writeFile(dir.path(), QStringLiteral("%1.json").arg(i, 3, 10, QLatin1Char('0')), results::toJson(r));
    }
    const results::Figures f = results::figures(quiz);
    QCOMPARE(f.taskMistakes, (QList<qint64>{110 * 2 * qint64(results::kMaxRunCount), 110 * 3}));
    QCOMPARE(f.itemMistakes, (QList<qint64>{110 * results::kMaxWrongEntries, 0}));
    const QList<QStringList> rows = csvRows(results::csv(quiz));
    QCOMPARE(rows[1].mid(4, 3), (QStringList{QString::number(qint64(results::kMaxRunCount) + 1),
                                             QString::number(qint64(results::kMaxRunCount) + 2),
                                             QString::number(results::kMaxWrongEntries)}));
    QCOMPARE(rows[1][10], QString::number(2 * qint64(results::kMaxRunCount)));
    QVERIFY(results::html(quiz, {}, {}).contains(
        QStringLiteral("<td class=\"n\">%1</td>").arg(110 * 2 * qint64(results::kMaxRunCount)).toUtf8()));

    report::ReportWindow view(dir.path());
    QCOMPARE(view.folder().quizzes.size(), qsizetype(1));
    QCOMPARE(view.folder().quizzes[0].runs.size(), qsizetype(110));
    const QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QCOMPARE(model->index(0, 3).data().toString(), QString::number(qint64(results::kMaxRunCount) + 1));
    QChart *chart = view.findChild<QChartView *>(QStringLiteral("Chart"))->chart();
    auto *bars = qobject_cast<QBarSeries *>(chart->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->barSets().front()->at(0), 110 * 2 * double(results::kMaxRunCount));
    auto *scale = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical, bars).value(0));
    QVERIFY(scale);
    QVERIFY(scale->max() >= 110 * 2 * double(results::kMaxRunCount));
}

void TestResults::aRunAtEachLimitIsListed_data()
{
    QTest::addColumn<QString>("what"); // "name", "class", "entry" (its length) or "entries" (how many)
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    const int text = results::kMaxPupilText, entry = results::kMaxEntryLength, entries = results::kMaxWrongEntries;
    QTest::newRow("name at the limit") << "name" << text << text;
    QTest::newRow("name past it") << "name" << text + 1 << text;
    QTest::newRow("class at the limit") << "class" << text << text;
    QTest::newRow("class past it") << "class" << text + 1 << text;
    QTest::newRow("entry at the limit") << "entry" << entry << entry;
    QTest::newRow("entry past it") << "entry" << entry + 1 << entry;
    QTest::newRow("entries at the limit") << "entries" << entries << entries;
    QTest::newRow("entries past it") << "entries" << entries + 1 << entries;
}

void TestResults::aRunAtEachLimitIsListed()
{
    // A run recorded at any of its limits, or past one, is written as its reader takes it: the report lists it, with
    // what the recorder kept, and skips nothing.
    QFETCH(QString, what);
    QFETCH(int, given);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString name = what == u"name" ? awkward(given) : QStringLiteral("Оля");
    const QString group = what == u"class" ? awkward(given, QStringLiteral("-@<i>")) : QStringLiteral("7Б");
    const Clock clock;
    app::RunRecorder *recorder = nullptr;
    test::Run run({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
        recorder = new app::RunRecorder(chain, example(), name, group,
                                        {.dir = dir.path(), .computer = QStringLiteral("pc"), .now = clock});
    });
    QSignalSpy written(recorder, &app::RunRecorder::written);
    run.jumpTo(3);
    ui::Screen *test = run.current();
    QVERIFY(qobject_cast<closing::FinalTestScreen *>(test));
    auto *field = test->findChild<QLineEdit *>(example().quiz().finalTest.items[0].field);
    const int entries = what == u"entries" ? given : 1;
    for (int i = 0; i < entries; ++i) {
        test::replaceText(field, what == u"entry" ? awkward(given, QStringLiteral("=<b>&"))
                                                  : QStringLiteral("=<b>%1").arg(i));
        test::clickOn(test, "ImageR1");
    }
    run.jumpTo(4);
    QVERIFY(written.wait(10000));
    QCOMPARE(written.front().front().value<results::Written>().fault, QString());

    const results::RunRecord &r = recorder->record();
    QCOMPARE(r.name.size(), what == u"name" ? kept : 3);
    QCOMPARE(r.group.size(), what == u"class" ? kept : 2);
    QCOMPARE(r.items[0].wrong.size(), what == u"entries" ? kept : 1);
    const QString last = what == u"entry" ? awkward(kept, QStringLiteral("=<b>&"))
                                          : QStringLiteral("=<b>%1").arg(what == u"entries" ? kept - 1 : 0);
    QCOMPARE(r.items[0].wrong.back(), last);
    const results::Folder read = results::readRuns(dir.path());
    QCOMPARE(read.skipped.size(), qsizetype(0));
    QCOMPARE(read.quizzes.size(), qsizetype(1));
    QCOMPARE(read.quizzes[0].runs, QList<RunRecord>{r});
    report::ReportWindow view(dir.path());
    const QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), r.name);
    QCOMPARE(model->index(0, 1).data().toString(), r.group);
}

void TestResults::textsAreKeptAsTheReaderTakesThem_data()
{
    QTest::addColumn<QString>("what"); // the text, or "entries", "tasks" or "items" for how many
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("read"); // whether a file that says so is read
    const std::vector<std::pair<const char *, int>> limits{{"name", results::kMaxPupilText},
                                                           {"class", results::kMaxPupilText},
                                                           {"title", results::kMaxRunTitle},
                                                           {"checksum", results::kMaxRunChecksum},
                                                           {"entry", results::kMaxEntryLength},
                                                           {"answer", results::kMaxEntryLength},
                                                           {"item's answer", results::kMaxEntryLength},
                                                           {"entries", results::kMaxWrongEntries},
                                                           {"tasks", results::kMaxRunTasks},
                                                           {"items", results::kMaxRunItems}};
    for (const auto &[what, limit] : limits) {
        QTest::addRow("%s at the limit", what) << QString::fromLatin1(what) << limit << limit << true;
        QTest::addRow("%s past it", what) << QString::fromLatin1(what) << limit << limit + 1 << false;
    }
    // A quiz's title may be as long as any text of its pack.
    QTest::newRow("title as long as a pack's texts")
        << "title" << results::kMaxRunTitle << pack::kMaxTextLength << true;
    QTest::newRow("as many tasks as a pack's") << "tasks" << results::kMaxRunTasks << pack::kMaxTasks << true;
    QTest::newRow("as many items as a pack's") << "items" << results::kMaxRunItems << pack::kMaxFinalItems << true;
}

void TestResults::textsAreKeptAsTheReaderTakesThem()
{
    // Of each text a run file holds, of an item's wrong entries and of the tasks and items, the reader takes up to its
    // limit and refuses a file with more; the writer keeps as much as the reader takes, so that every run it writes is
    // read back. A quiz as large as a pack may be is kept whole.
    QFETCH(QString, what);
    QFETCH(int, limit);
    QFETCH(int, given);
    QFETCH(bool, read);
    const auto put = [&](RunRecord &r, int n) {
        if (what == u"name")
            r.name = awkward(n);
        else if (what == u"class")
            r.group = awkward(n);
        else if (what == u"title")
            r.title = awkward(n);
        else if (what == u"checksum")
            r.checksum = awkward(n, QStringLiteral("sha256:<"));
        else if (what == u"entry")
            r.items[1].wrong = {QStringLiteral("ом"), awkward(n, QStringLiteral("@<b>"))};
        else if (what == u"answer")
            r.tasks[1].answer = awkward(n, QStringLiteral("=<i>"));
        else if (what == u"item's answer")
            r.items[1].answer = awkward(n, QStringLiteral("-<b>&amp;"));
        else if (what == u"entries")
            r.items[1].wrong = QStringList(n, QStringLiteral("=<b>"));
        else if (what == u"tasks")
            r.tasks = QList<results::TaskRecord>(n, {7, 1, 2});
        else
            r.items = QList<results::ItemRecord>(n, {{QStringLiteral("-<i>")}});
    };
    RunRecord r = sample(QStringLiteral("Оля"), 100, 2);
    put(r, given);
    RunRecord expected = sample(QStringLiteral("Оля"), 100, 2);
    put(expected, std::min(given, limit));
    QString why;
    const auto back = results::fromJson(results::toJson(r), &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(*back, expected);
    // A file that holds the text whole, written by another program, is read only within the limit.
    QJsonObject root = QJsonDocument::fromJson(results::toJson(expected)).object();
    const auto within = [&](const QString &key, const QString &inner, const QJsonValue &v) {
        QJsonObject o = root.value(key).toObject();
        o.insert(inner, v);
        root.insert(key, o);
    };
    if (what == u"name")
        within(QStringLiteral("pupil"), QStringLiteral("name"), r.name);
    else if (what == u"class")
        within(QStringLiteral("pupil"), QStringLiteral("class"), r.group);
    else if (what == u"title")
        within(QStringLiteral("quiz"), QStringLiteral("title"), r.title);
    else if (what == u"checksum")
        within(QStringLiteral("quiz"), QStringLiteral("checksum"), r.checksum);
    else if (what == u"tasks" || what == u"answer") {
        QJsonArray tasks;
        for (const results::TaskRecord &task : r.tasks)
            tasks.append(QJsonObject{{QStringLiteral("seconds"), task.seconds},
                                     {QStringLiteral("wrongPairs"), task.wrongPairs},
                                     {QStringLiteral("wrongNames"), task.wrongNames},
                                     {QStringLiteral("answer"), task.answer}});
        root.insert(QStringLiteral("tasks"), tasks);
    } else {
        QJsonArray items;
        for (const results::ItemRecord &i : r.items)
            items.append(QJsonObject{{QStringLiteral("wrong"), QJsonArray::fromStringList(i.wrong)},
                                     {QStringLiteral("answer"), i.answer}});
        within(QStringLiteral("final"), QStringLiteral("items"), items);
    }
    QCOMPARE(bool(results::fromJson(QJsonDocument(root).toJson(), &why)), read);
    // Cut, a text never ends in half of a character.
    if (what == u"name" && !read) {
        RunRecord halved = r;
        const QString emoji = QStringLiteral("\U0001F600");
        halved.name = QString(results::kMaxPupilText - 1, u'я') + emoji;
        const auto cut = results::fromJson(results::toJson(halved), &why);
        QVERIFY2(cut, qPrintable(why));
        QCOMPARE(cut->name, QString(results::kMaxPupilText - 1, u'я'));
    }
}

void TestResults::quittingAtTheResultsKeepsTheRun_data()
{
    QTest::addColumn<bool>("exit"); // «Выход» clicked at once, or the program ended with the screen shown
    QTest::newRow("ended at the results screen") << false;
    QTest::newRow("«Выход» clicked at once") << true;
}

void TestResults::quittingAtTheResultsKeepsTheRun()
{
    // The run is written as the results screen comes, and a program that ends right then waits for it: the file is
    // there, whole, once the chain is gone, however soon the pupil left.
    QFETCH(bool, exit);
    QTemporaryDir dir;
    {
        test::Run run({}, ui::Input::Mouse, example(), [&](app::ScreenChain &chain) {
            new app::RunRecorder(chain, example(), QStringLiteral("Оля"), QStringLiteral("7Б"),
                                 {.dir = dir.path(), .computer = QStringLiteral("pc")});
        });
        run.jumpTo(4);
        QVERIFY(qobject_cast<closing::ResultsScreen *>(run.current()));
        if (exit) {
            QCOMPARE(test::clickOn(run.current(), "Command2"), QStringLiteral("Command2"));
            QVERIFY(run.finished());
        }
    } // no event loop ran: what is written was begun on arriving, and finished before the chain went
    const QStringList files = runFiles(dir.path());
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].endsWith(QStringLiteral("_pc_Оля.json")), qPrintable(files[0]));
    const results::Folder read = results::readRuns(dir.path());
    QCOMPARE(read.skipped.size(), qsizetype(0));
    QCOMPARE(read.quizzes.value(0).runs.size(), qsizetype(1));
    QCOMPARE(read.quizzes[0].runs[0].name, QStringLiteral("Оля"));
}

void TestResults::markupStaysTextInTheReport_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("bold") << "<b>Вася</b>";
    QTest::newRow("entity") << "&amp;";
    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("single quote") << "d'Arc";
    QTest::newRow("script") << "<script>alert(1)</script>";
    QTest::newRow("comment") << "<!--";
}

void TestResults::markupStaysTextInTheReport()
{
    // Markup in a name, a class, the title, a wrong entry or a skipped file's name and reason is text in the saved
    // report: the HTML is the same as with plain words, but for those words escaped; the teacher's view shows it as
    // typed.
    QFETCH(QString, markup);
    const auto made = [](const QString &text) {
        RunRecord r = sample(text + u'1', 65, 2);
        r.group = text + u'2';
        r.title = text + u'3';
        r.items = {{{text + u'4'}}, {}};
        results::QuizRuns quiz{r.title, r.checksum, {r}, {QStringLiteral("a.json")}};
        return QString::fromUtf8(results::html(quiz, {{text + u'5', text + u'6'}}, QByteArray("PNG")));
    };
    const QString plain = QStringLiteral("PLAINWORD");
    QString html = made(markup);
    html.replace(markup.toHtmlEscaped(), plain);
    QCOMPARE(html, made(plain));

    QTemporaryDir dir;
    RunRecord r = sample(markup, 65, 2);
    r.group = markup;
    QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    const QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    QCOMPARE(model->index(0, 0).data().toString(), markup);
    QCOMPARE(model->index(0, 1).data().toString(), markup);
}

void TestResults::pupilsAreListedByClassThenName()
{
    // The table and the report list the class by class, then by name within it; the teacher's view sorts by class
    // on asking, a class's pupils still by name. The names sort otherwise than the classes do.
    QTemporaryDir dir;
    results::QuizRuns quiz;
    const std::vector<std::pair<QString, QString>> pupils{{QStringLiteral("Глеб"), QStringLiteral("7Б")},
                                                          {QStringLiteral("Вера"), QStringLiteral("7А")},
                                                          {QStringLiteral("Анна"), QStringLiteral("7Б")},
                                                          {QStringLiteral("Борис"), QStringLiteral("7А")}};
    for (const auto &[name, group] : pupils) {
        RunRecord r = sample(name, 60 + 10 * int(quiz.runs.size()), 1);
        r.group = group;
        quiz.runs << r;
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    }
    const QStringList byClass{"Борис", "Вера", "Анна", "Глеб"};
    QStringList listed;
    const QList<QStringList> rows = csvRows(results::csv(quiz));
    for (const QStringList &row : rows.mid(1, rows.size() - 2)) // between the heading and the means
        listed << row[0];
    QCOMPARE(listed, byClass);
    const QString html = QString::fromUtf8(results::html(quiz, {}, {}));
    for (qsizetype i = 1; i < byClass.size(); ++i)
        QVERIFY(html.indexOf(u'>' + byClass[i - 1] + u'<') < html.indexOf(u'>' + byClass[i] + u'<'));

    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QAbstractItemModel *model = view.findChild<QTableView *>(QStringLiteral("Pupils"))->model();
    const auto names = [model] {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    };
    QCOMPARE(names(), (QStringList{"Анна", "Борис", "Вера", "Глеб"}));
    auto *sortBy = view.findChild<QComboBox *>(QStringLiteral("SortBy"));
    sortBy->setFocus();
    QTest::keyClick(sortBy, Qt::Key_Down); // class
    QCOMPARE(sortBy->currentIndex(), 1);
    QCOMPARE(names(), byClass);
}

void TestResults::theRunIsOnTheDiskBeforeItIsNamed_data()
{
    QTest::addColumn<QString>("writer"); // the mode this program is run in, as a process of its own
    QTest::addColumn<int>("renames");
    QTest::newRow("a pupil's run") << "--write-run" << 1;
    QTest::newRow("the saved table and report") << "--save-report" << 2;
}

void TestResults::theRunIsOnTheDiskBeforeItIsNamed()
{
    // Watched by strace from outside: each file is synced before it is renamed into place, and its folder is synced
    // after the rename, so that a power cut leaves the old state or the new one whole, never a name with nothing in it.
    QFETCH(QString, writer);
    QFETCH(int, renames);
    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Оля"), 100, 2), QStringLiteral("pc")).fault,
             QString());
    const test::SyncWatch seen = test::watchSyncs({writer, dir.path()}, dir.path());
    QVERIFY2(seen.fault.isEmpty(), qPrintable(seen.fault));
    QVERIFY2(seen.early.isEmpty(), qPrintable(seen.early.join(u'\n') + " before a sync"));
    QCOMPARE(seen.renames, renames);
    QVERIFY2(seen.unsynced.isEmpty(), qPrintable(QStringLiteral("folders left unsynced: ") + seen.unsynced.join(u' ')));
}

void TestResults::savingAsksBeforeReplacingAndNeverFollowsALink_data()
{
    QTest::addColumn<QString>("button"); // «Save…» (the table and the report) or «Save PDF…»
    QTest::addColumn<QString>("there"); // "", "html" or "pdf" (a file) or "csv link" (to a file outside the folder)
    QTest::addColumn<QString>("typed"); // in the file dialog, after the folder
    QTest::addColumn<QString>("answer"); // to the question, if it is asked: "replace" or "cancel"
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("new files") << "Save" << "" << "7Б" << "cancel" << false << true;
    QTest::newRow("typed with .csv, new files") << "Save" << "" << "7Б.csv" << "cancel" << false << true;
    QTest::newRow("the report there, no suffix typed, kept") << "Save" << "html" << "7Б" << "cancel" << true << false;
    QTest::newRow("the report there, .csv typed, kept") << "Save" << "html" << "7Б.csv" << "cancel" << true << false;
    QTest::newRow("the report there, replaced") << "Save" << "html" << "7Б.csv" << "replace" << true << true;
    QTest::newRow("the report there and named, replaced") << "Save" << "html" << "7Б.html" << "replace" << true << true;
    QTest::newRow("a link out as the table, kept") << "Save" << "csv link" << "7Б.html" << "cancel" << true << false;
    QTest::newRow("a link out as the table, replaced") << "Save" << "csv link" << "7Б" << "replace" << true << true;
    QTest::newRow("a new PDF") << "SavePdf" << "" << "7Б" << "cancel" << false << true;
    QTest::newRow("a new PDF, typed with .PDF") << "SavePdf" << "" << "7Б.PDF" << "cancel" << false << true;
    QTest::newRow("the report there, a new PDF") << "SavePdf" << "html" << "7Б" << "cancel" << false << true;
    QTest::newRow("a PDF there, kept") << "SavePdf" << "pdf" << "7Б.pdf" << "cancel" << true << false;
    QTest::newRow("a PDF there, replaced") << "SavePdf" << "pdf" << "7Б" << "replace" << true << true;
    QTest::newRow("a link out as the PDF, replaced") << "SavePdf" << "pdf link" << "7Б.pdf" << "replace" << true
                                                     << true;
}

void TestResults::savingAsksBeforeReplacingAndNeverFollowsALink()
{
    // «Save…» and «Save PDF…» ask before a file takes the place of one there, whatever the dialog was given; a link
    // in the class's folder is replaced itself, and what it points to is never written.
    QFETCH(QString, button);
    QFETCH(QString, there);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Вера"), 65, 1), QStringLiteral("pc")).fault,
             QString());
    const QString folder = dir.filePath(QStringLiteral("class")), base = folder + QStringLiteral("/7Б");
    const QString outside = dir.filePath(QStringLiteral("marks.csv"));
    QVERIFY(QDir().mkpath(folder));
    test::writeFile(dir.path(), QStringLiteral("marks.csv"), "the class's marks");
    const QString thereSuffix = there.section(u' ', 0, 0);
    const bool link = there.endsWith(QLatin1String(" link"));
    const QString thereName = QStringLiteral("7Б.") + thereSuffix;
    if (!there.isEmpty() && !link)
        test::writeFile(folder, thereName, "last week's report");
    else if (link)
        QVERIFY(QFile::link(outside, QDir(folder).filePath(thereName)));

    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const std::optional<QStringList> questions = saveThroughWindow(view, button, QDir(folder).filePath(typed), answer);
    QVERIFY2(questions, "no file dialog");
    QCOMPARE(questions->size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY2(questions->front().startsWith(QStringLiteral("ReplaceQuestion:")), qPrintable(questions->front()));
        QVERIFY2(questions->front().contains(thereName), qPrintable(questions->front()));
    }

    QCOMPARE(readAll(outside), QByteArray("the class's marks"));
    const QStringList written = button == u"Save" ? QStringList{"csv", "html"} : QStringList{"pdf"};
    for (const QString &suffix : written) {
        const QFileInfo file(base + u'.' + suffix);
        if (saved) {
            QVERIFY(!file.isSymLink() && file.isFile());
            const QByteArray data = readAll(file.filePath());
            if (suffix == u"csv")
                QCOMPARE(data, results::csv(view.folder().quizzes[0]));
            else if (suffix == u"html")
                QVERIFY(data.contains("Вера"));
            else
                QVERIFY2(pdfText(file.filePath()).contains(QStringLiteral("Вера")), qPrintable(file.filePath()));
        } else {
            QCOMPARE(file.isSymLink(), link && suffix == thereSuffix);
            // A link kept leads to what it led to, untouched.
            QCOMPARE(readAll(file.filePath()), suffix != thereSuffix ? QByteArray()
                                               : link                ? QByteArray("the class's marks")
                                                                     : QByteArray("last week's report"));
        }
    }
    // Nothing else: no temporary file left behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
             (saved ? written.size() : 0) + (there.isEmpty() || (saved && written.contains(thereSuffix)) ? 0 : 1));
}

void TestResults::thePdfAndThePrintHoldTheReport_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("«Save PDF…»") << false;
    QTest::newRow("Ctrl+P, printed to a file") << true;
}

void TestResults::thePdfAndThePrintHoldTheReport()
{
    // The report on pages, saved as a PDF or printed through Qt's print dialog: the quiz, every pupil as text (markup
    // and a formula as typed) in the order the table of the HTML has, the run stopped on the way with how far it went,
    // each task by its instrument, and the chart as a picture.
    QFETCH(bool, printed);
    QList<RunRecord> runs = mistakesOfEachKind();
    runs[0].name = QStringLiteral("<b>Аня</b> & =1+1");
    runs[1].group = QStringLiteral("6А"); // first by class, last by name
    runs[2].finished = false;
    runs[2].tasks.resize(1);
    runs[2].hasFinal = false;
    runs[2].items.clear();
    QTemporaryDir dir;
    for (const RunRecord &r : runs)
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString file = dir.filePath(QStringLiteral("printed/7Б.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (printed) {
        bool shown = false;
        QTimer *dialog = whenShown<QPrintDialog>([&](QPrintDialog *d) {
            shown = true;
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *buttons = d->findChild<QDialogButtonBox *>();
            if (!name || !buttons || !name->isEnabled())
                return d->reject();
            name->setText(file);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
        delete dialog;
        QVERIFY2(shown, "no print dialog");
    } else {
        QVERIFY2(saveThroughWindow(view, QStringLiteral("SavePdf"), file, QStringLiteral("cancel")), "no file dialog");
    }
    const QByteArray pdf = readAll(file);
    QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(20).constData());
    QVERIFY(pdf.contains("/Subtype /Image"));
    // A table's cell breaks its text onto lines where it will: compared with no spaces.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const auto squeezed = [](QString t) { return t.remove(space).replace(QStringLiteral("ﬁ"), QStringLiteral("fi")); };
    const QString text = squeezed(pdfText(file));
    const QStringList order{QStringLiteral("Борис"), QStringLiteral("<b>Аня</b> & =1+1"), QStringLiteral("Вика")};
    qsizetype last = -1;
    for (const QString &name : order) {
        const qsizetype at = text.indexOf(squeezed(name));
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" not after the one before in:\n") + text));
        last = at;
    }
    for (const QString &expected : {QStringLiteral("Results: Электроизмерительные приборы"),
                                    QStringLiteral("not finished, 1 task done"), QStringLiteral("амперметр"),
                                    QStringLiteral("Where the class struggled")})
        QVERIFY2(text.contains(squeezed(expected)), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestResults::anOpenRunFollowsItsFile()
{
    // A pupil's run open in detail while the pupil is at work: read again, it shows how far the run has gone, in the
    // same window; once its file is gone, the window closes and the report says why.
    QTemporaryDir dir;
    QCOMPARE(results::writeRun(dir.path(), sample(QStringLiteral("Вера"), 65, 1), QStringLiteral("pc")).fault,
             QString());
    RunRecord going = mistakesOfEachKind()[1]; // Борис, on his second task
    going.name = QStringLiteral("<i>Борис</i> =1");
    going.finished = false;
    going.tasks.resize(1);
    going.hasFinal = false;
    going.items.clear();
    const results::Written kept = results::writeRun(dir.path(), going, QStringLiteral("pc"));
    QCOMPARE(kept.fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.findChild<QTimer *>(QStringLiteral("Periodic"))->stop();
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    const int row = int(namesDown(table->model()).indexOf(going.name));
    QVERIFY(row >= 0);
    const QPoint at = table->viewport()->mapTo(&view, table->visualRect(table->model()->index(row, 0)).center());
    QCOMPARE(view.childAt(at), table->viewport());
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, at);
    QPointer<report::RunDetail> detail = view.findChild<report::RunDetail *>();
    QVERIFY(detail);
    QCOMPARE(detail->tasks()->rowCount(), 1);
    QVERIFY(!detail->answers()->isVisibleTo(detail));

    RunRecord done = mistakesOfEachKind()[1];
    done.name = going.name;
    done.items = {{{QStringLiteral("=<b>ом</b>")}}, {}};
    QCOMPARE(results::rewriteRun(dir.path(), kept.file, done).fault, QString());
    QTRY_COMPARE(detail->tasks()->rowCount(), 2); // by the folder's watcher
    QCOMPARE(view.findChild<report::RunDetail *>(), detail.data());
    QCOMPARE(detail->tasks()->item(1, 3)->text(), QStringLiteral("1"));
    QCOMPARE(detail->answers()->rowCount(), 1);
    QCOMPARE(detail->answers()->item(0, 1)->text(), QStringLiteral("=<b>ом</b>"));
    QVERIFY(detail->answers()->isVisibleTo(detail));
    const QLabel *who = detail->findChild<QLabel *>(QStringLiteral("Who"));
    QVERIFY2(who->text().contains(results::finishedText(done)), qPrintable(who->text()));
    test::grab(detail, QStringLiteral("run-detail-read-again.png"));

    QVERIFY(QFile::remove(QDir(dir.path()).filePath(kept.file)));
    QTRY_VERIFY(!detail);
    const QString told = view.statusBar()->currentMessage();
    QVERIFY2(told.contains(kept.file) && told.contains(QStringLiteral("no longer")), qPrintable(told));
    QCOMPARE(namesDown(table->model()), QStringList{QStringLiteral("Вера")});
}

void TestResults::theTableStaysScrolledToItsRunsAcrossAReading_data()
{
    QTest::addColumn<QString>("added"); // the name of the run that comes in
    // Sorted by name: a run before the rows shown moves them all down one, a run after them moves none.
    QTest::newRow("a run above the rows shown") << QStringLiteral("Аа");
    QTest::newRow("a run below them") << QStringLiteral("Яя");
}

void TestResults::theTableStaysScrolledToItsRunsAcrossAReading()
{
    // A class longer than the table: the teacher has scrolled down, and runs come in. The row at the top stays the
    // same pupil's, however many rows come in before it, across and down.
    QFETCH(QString, added);
    QTemporaryDir dir;
    for (int i = 0; i < 60; ++i)
        QCOMPARE(results::writeRun(dir.path(),
                                   sample(QStringLiteral("Ученик %1 Длиннофамильный-Петровский <b>=x</b>")
                                              .arg(i, 2, 10, QLatin1Char('0')),
                                          60 + i, i % 7),
                                   QStringLiteral("pc"))
                     .fault,
                 QString());
    report::ReportWindow view(dir.path());
    view.resize(700, 600); // narrow: the table scrolls across too
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.findChild<QTimer *>(QStringLiteral("Periodic"))->stop();
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    QScrollBar *down = table->verticalScrollBar(), *across = table->horizontalScrollBar();
    QVERIFY(down->maximum() > 30);
    QVERIFY(across->maximum() > 0);
    // Scrolled with the wheel and the scroll bar's arrow, as a teacher scrolls.
    const QPoint middle = table->viewport()->rect().center();
    for (int i = 0; i < 8; ++i) {
        QWheelEvent wheel(middle, table->viewport()->mapToGlobal(middle), {}, QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
    }
    across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const QString top = table->model()->index(table->rowAt(0), 0).data().toString();
    const int acrossAt = across->value();
    QVERIFY2(table->rowAt(0) >= 10, qPrintable(top));
    QVERIFY(acrossAt > 0);

    QCOMPARE(results::writeRun(dir.path(), sample(added, 70, 1), QStringLiteral("pc")).fault, QString());
    QTRY_COMPARE(table->model()->rowCount(), 61); // by the folder's watcher
    QCOMPARE(table->model()->index(table->rowAt(0), 0).data().toString(), top);
    QCOMPARE(across->value(), acrossAt);
}

void TestResults::labelsWrapByWidthAtSyllables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wide"); // a line is as wide as this text
    QTest::addColumn<bool>("syllables"); // whether a word broken is broken where a syllable ends
    QTest::addColumn<QStringList>("lines"); // where one answer is right; empty where any that keeps the rules is
    const auto os = [](int n) { return QString(n, u'о'); };
    QTest::newRow("words that fit, on one line") << "Омметр <b>=1</b>" << os(40) << true << QStringList{"Омметр <b>=1</b>"};
    QTest::newRow("words on lines of their own")
        << "Ваттметр электродинамический" << os(21) << true << QStringList{"Ваттметр", "электродинамический"};
    QTest::newRow("a long word, once") << "электродинамический" << os(14) << true << QStringList{};
    QTest::newRow("a long word, narrow") << "электродинамический" << os(7) << true << QStringList{};
    QTest::newRow("a long word, very narrow") << "электрической" << os(6) << true << QStringList{};
    // пере|стройка would leave three consonants at the start of a line: the syllable before is taken.
    QTest::newRow("not before three consonants")
        << "перестройка" << "пере-" << true << QStringList{"пе-", "рест-", "рой-", "ка"};
    QTest::newRow("after a word") << "Амперметр электрической цепи" << os(10) << true << QStringList{};
    QTest::newRow("a word's own hyphen") << "северо-западный" << os(9) << true << QStringList{"северо-", "западный"};
    QTest::newRow("no syllable's end fits: cut") << "Щщщщщщщщщщ" << os(3) << false << QStringList{};
    QTest::newRow("an emoji never halved") << "\U0001F600\U0001F600\U0001F600" << os(1) << false
                                           << QStringList{"\U0001F600-", "\U0001F600-", "\U0001F600"};
}

void TestResults::labelsWrapByWidthAtSyllables()
{
    // Each line fits its width, as the font measures it; words are whole where they fit, and a word broken is broken
    // after a vowel or between consonants, never leaving a letter alone, nor a part with no vowel, nor a soft sign,
    // a hard sign or a short i or three consonants at a line's start. The lines give the text back.
    QFETCH(QString, text);
    QFETCH(QString, wide);
    QFETCH(bool, syllables);
    QFETCH(QStringList, lines);
    const QFontMetricsF metrics(QFont(QStringLiteral("Sans Serif"), 9));
    const qreal width = metrics.horizontalAdvance(wide);
    const QStringList got = report::wrappedLines(text, metrics, width);
    if (!lines.isEmpty())
        QCOMPARE(got, lines);
    const auto vowel = [](QChar c) { return QStringLiteral("аеёиоуыэюяaeiouy").contains(c.toLower()); };
    QString back;
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString &line = got[i];
        const QString shown = got.join(u'|');
        // Only one character, too wide for any line, may be wider.
        const bool one = line.chopped(line.endsWith(u'-') ? 1 : 0).size() == (line.front().isHighSurrogate() ? 2 : 1);
        QVERIFY2(metrics.horizontalAdvance(line) <= width || one, qPrintable(shown));
        QVERIFY2(!line.front().isLowSurrogate(), qPrintable(shown));
        if (i + 1 == got.size() || !line.endsWith(u'-')) {
            back += line + (i + 1 == got.size() ? QString() : QStringLiteral(" "));
            continue;
        }
        // A hyphen the word has, or one added where the word is broken.
        const QString head = line.chopped(1).section(u' ', -1), rest = got[i + 1].section(u' ', 0, 0);
        if (text.contains(head + u'-' + rest)) {
            back += line;
            continue;
        }
        back += line.chopped(1);
        if (syllables) {
            QVERIFY2(head.size() >= 2 && rest.size() >= 2, qPrintable(shown));
            QVERIFY2(std::any_of(head.begin(), head.end(), vowel) && std::any_of(rest.begin(), rest.end(), vowel),
                     qPrintable(shown));
            QVERIFY2(!vowel(rest.front()) && !QStringLiteral("ьъй").contains(rest.front()), qPrintable(shown));
            QVERIFY2(std::find_if(rest.begin(), rest.end(), vowel) - rest.begin() < 3, qPrintable(shown)); // not "ктр"
        }
    }
    QCOMPARE(back, text);
}

void TestResults::aDropBoxTakesRunsItCannotList()
{
    // A class's folder pupils may write into but not list (mode 1733, owned by the school) takes the run of a pupil
    // who is no one special; a temporary the pupil's writer cannot see is left alone, and nothing is said of it.
    if (::geteuid() != 0)
        QSKIP("needs root, to make the folder and to become another user");
    QTemporaryDir top;
    QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0711) == 0);
    const QString drop = top.filePath(QStringLiteral("7Б"));
    QVERIFY(QDir().mkdir(drop));
    QVERIFY(::chmod(QFile::encodeName(drop).constData(), 01733) == 0);
    const QString old = QStringLiteral(".run-elsewhere-12-0123456789abcdef.tmp");
    test::writeFile(drop, old, "{");
    ageBy(drop, old, 2 * results::kStaleTemporarySeconds);
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-as-nobody"), drop});
    QVERIFY(writer.waitForFinished(30000));
    const QString said = QString::fromUtf8(writer.readAllStandardOutput());
    QVERIFY2(writer.exitCode() == 0, qPrintable(said + QString::fromUtf8(writer.readAllStandardError())));
    QVERIFY2(said.startsWith(QLatin1String("cannot list; written ")), qPrintable(said));
    const QString file = said.section(u' ', 3);
    QCOMPARE(runFiles(drop), (QStringList{old, file}));
    QString why;
    QCOMPARE(results::fromJson(readAll(QDir(drop).filePath(file)), &why).value_or(RunRecord()),
             sample(QStringLiteral("Оля"), 100, 2));
    struct stat st { };
    QCOMPARE(::stat(QFile::encodeName(QDir(drop).filePath(file)).constData(), &st), 0);
    QCOMPARE(st.st_uid, uid_t(65534));
}

void TestResults::deadWritersTemporariesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder" or "link"
    QTest::addColumn<qint64>("age"); // seconds
    QTest::addColumn<bool>("removed");
    const qint64 hour = results::kStaleTemporarySeconds;
    const QString dead = results::temporaryRunName(deadPid()), alive = results::temporaryRunName(::getpid());
    const qint64 grace = results::kDeadWriterGraceSeconds;
    QTest::newRow("this computer's, writer gone, within its grace") << dead << "file" << grace - 5 << false;
    QTest::newRow("this computer's, writer gone, past its grace") << dead << "file" << grace + 5 << true;
    QTest::newRow("this computer's, writer alive, a day old") << alive << "file" << 24 * hour << false;
    QTest::newRow("this computer's, writer alive, just made") << alive << "file" << qint64(0) << false;
    QTest::newRow("this computer's, pid 1, a day old") << results::temporaryRunName(1) << "file" << 24 * hour << false;
    const QString elsewhere = QStringLiteral(".run-pc-elsewhere.school-%1-0123456789abcdef.tmp").arg(deadPid());
    QTest::newRow("another computer's, under an hour") << elsewhere << "file" << hour - 60 << false;
    QTest::newRow("another computer's, over an hour") << elsewhere << "file" << hour + 60 << true;
    const QString older = QStringLiteral(".run-%1-0123456789abcdef.tmp").arg(deadPid());
    QTest::newRow("no computer named, under an hour") << older << "file" << hour - 60 << false;
    QTest::newRow("no computer named, over an hour") << older << "file" << hour + 60 << true;
    QTest::newRow("a folder so named, a day old") << dead << "folder" << 24 * hour << false;
    QTest::newRow("a link so named, a day old") << dead << "link" << 24 * hour << false;
    QTest::newRow("not a run's temporary, a day old") << ".run-notes.txt" << "file" << 24 * hour << false;
    QTest::newRow("another program's temporary, a day old") << ".report.html-1-00.tmp" << "file" << 24 * hour << false;
    QTest::newRow("a run, a day old") << "2026-12-14_10-15-30_pc_Оля.json" << "file" << 24 * hour << false;
}

void TestResults::deadWritersTemporariesAreRemoved()
{
    // The next run written removes what a writer killed mid-write left, judged by its process where it was written
    // on this computer and by its age where it cannot be; its own temporary is gone too.
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(qint64, age);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    if (kind == u"file")
        test::writeFile(dir.path(), name, "{\"format\": 1, \"pupil\"");
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(name));
    else
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(name)));
    ageBy(dir.path(), name, age);
    const results::Written w =
        results::writeRun(dir.path(), sample(QStringLiteral("Оля"), 100, 2), QStringLiteral("pc"));
    QCOMPARE(w.fault, QString());
    QStringList expected{w.file};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
             expected);
}

void TestResults::aKilledWritersTemporaryGoesWithTheNextRun()
{
    // A writer killed while its run is synced leaves a hidden temporary; while it lives the next writer leaves it,
    // once it is gone the next writer removes it.
    QTemporaryDir dir;
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--leave-temporary"), dir.path()});
    QVERIFY(writer.waitForReadyRead(30000));
    const QStringList left = runFiles(dir.path());
    QCOMPARE(left.size(), 1);
    QVERIFY(left.front().startsWith(QStringLiteral(".run-")));
    const auto write = [&] {
        return results::writeRun(dir.path(), sample(QStringLiteral("Оля"), 100, 2), QStringLiteral("pc")).file;
    };
    const QString first = write();
    QCOMPARE(runFiles(dir.path()), (QStringList{left.front(), first}));
    writer.kill();
    QVERIFY(writer.waitForFinished(30000));
    ageBy(dir.path(), left.front(), results::kDeadWriterGraceSeconds + 5);
    QStringList both{first, write()};
    both.sort();
    QCOMPARE(runFiles(dir.path()), both);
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

// The writer of aDropBoxTakesRunsItCannotList: a pupil's run written as the user nobody, who may not list dir.
static int writeAsNobody(const QString &dir)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
        std::perror("becoming nobody");
        return 2;
    }
    const bool listable = ::access(QFile::encodeName(dir).constData(), R_OK) == 0;
    const results::Written w = results::writeRun(dir, sample(QStringLiteral("Оля"), 100, 2), QStringLiteral("pc"));
    if (!w.fault.isEmpty()) {
        std::fputs(qPrintable(w.fault), stdout);
        return 1;
    }
    std::fputs(qPrintable((listable ? QStringLiteral("can list; written ") : QStringLiteral("cannot list; written "))
                          + w.file),
               stdout);
    return 0;
}

// The writer of aKilledWritersTemporaryGoesWithTheNextRun: its run's temporary made and synced, it waits to be
// killed before the rename.
static int leaveTemporary(const QString &dir)
{
    const pack::OutputFolder folder(dir);
    if (folder.writeNewSynced(results::temporaryRunName(::getpid()), results::toJson(sample({}, 1, 1))) != 0)
        return 1;
    std::puts("made");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

void TestResults::theMarkIsShownOnlyWhenTheQuizAsks_data()
{
    QTest::addColumn<QJsonValue>("marking"); // undefined: none
    QTest::addColumn<bool>("kept"); // with a results folder, or counted for the screen alone
    QTest::addColumn<QString>("shown"); // empty: no mark on the screen
    // The pupil makes one mistake: 3 of the example's 4 tasks and items, 75 %.
    const QJsonObject asked{{"five", 80}, {"four", 75}, {"three", 50}, {"shown", true}};
    QJsonObject under = asked;
    under.insert(QStringLiteral("four"), 76);
    QJsonObject notShown = asked;
    notShown.insert(QStringLiteral("shown"), false);
    QTest::newRow("no marking") << QJsonValue(QJsonValue::Undefined) << false << QString();
    QTest::newRow("no marking, kept") << QJsonValue(QJsonValue::Undefined) << true << QString();
    QTest::newRow("marking not shown") << QJsonValue(notShown) << false << QString();
    QTest::newRow("marking not shown, kept") << QJsonValue(notShown) << true << QString();
    QTest::newRow("shown, at the 4's") << QJsonValue(asked) << false << QStringLiteral("Оценка: 4 (75 %)");
    QTest::newRow("shown, at the 4's, kept") << QJsonValue(asked) << true << QStringLiteral("Оценка: 4 (75 %)");
    QTest::newRow("shown, just under the 4's") << QJsonValue(under) << false << QStringLiteral("Оценка: 3 (75 %)");
}

void TestResults::theMarkIsShownOnlyWhenTheQuizAsks()
{
    // The results screen shows the mark only for a quiz that asks, whether or not the run is kept, in the room
    // between the farewell and its picture, moving nothing; the run file keeps the same score and thresholds.
    QFETCH(QJsonValue, marking);
    QFETCH(bool, kept);
    QFETCH(QString, shown);
    QTemporaryDir packDir, results;
    const std::unique_ptr<pack::Pack> pack = exampleMarked(packDir.path(), marking);
    QVERIFY(pack);
    app::RunRecorder *recorder = nullptr;
    test::Run run({}, ui::Input::Mouse, *pack, [&](app::ScreenChain &chain) {
        if (kept)
            recorder = new app::RunRecorder(chain, *pack, QStringLiteral("Петя"), QStringLiteral("7А"),
                                            {.dir = results.path(), .computer = QStringLiteral("pc01")});
        else
            app::recordForPupil(chain, *pack);
    });
    std::unique_ptr<QSignalSpy> written;
    if (recorder)
        written = std::make_unique<QSignalSpy>(recorder, &app::RunRecorder::written);
    auto *first = qobject_cast<tasks::TaskScreen *>(run.current());
    test::clickOn(first, "Command2");
    test::clickOn(first, "Image3"); // not fragment 2's piece
    run.jumpTo(4);
    auto *screen = qobject_cast<closing::ResultsScreen *>(run.current());
    QVERIFY(screen);
    auto *label = screen->findChild<QLabel *>(ui::names::kPupilMark);
    QCOMPARE(bool(label), !shown.isEmpty());
    if (label) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), shown);
        QCOMPARE(label->accessibleName(), shown);
        // In front where it stands, clear of every other element, and wide enough for its text.
        QCOMPARE(screen->childAt(label->geometry().center()), label);
        for (QWidget *other : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != label && other->isVisible() && !other->objectName().isEmpty())
                QVERIFY2(!other->geometry().intersects(label->geometry()), qPrintable(other->objectName()));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QString tag = QString::fromLatin1(QTest::currentDataTag());
        tag.remove(u',').remove(u'\'').replace(u' ', u'-');
        test::grab(screen, QStringLiteral("results-mark-%1.png").arg(tag));
    }
    if (!kept)
        return;
    QVERIFY(written->wait(10000));
    const results::Written outcome = written->front().front().value<results::Written>();
    QString why;
    const auto back = results::fromJson(readAll(QDir(results.path()).filePath(outcome.file)), &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(back->score, std::optional(Score{3, 4}));
    QCOMPARE(back->thresholds,
             std::optional(pack->quiz().marking ? pack->quiz().marking->thresholds : kDefaultThresholds));
}

void TestResults::theReviewListsWhatThePupilDidWrong_data()
{
    QTest::addColumn<bool>("review"); // the pack's results.review
    QTest::addColumn<QString>("folder"); // "": no results kept; "kept": kept; "gone": kept where it cannot be
    QTest::addColumn<int>("pairTask"); // the task (from 1) where a wrong piece is clicked first; 0: none
    QTest::addColumn<int>("nameTask"); // the task where the names are checked before the right one; 0: none
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("entries"); // typed into the final test's first item before the right name
    QTest::addColumn<QStringList>("rows"); // none: no review at all
    const QStringList none;
    const QString markup = QStringLiteral("<b>&amp;");
    const QString formula = QStringLiteral("=1+2\tx\u200f-@");
    const QString each = QStringLiteral("Задание № 1: ошибки при сборке; название «Амперметр» выбрано верно.");
    QTest::newRow("off, mistakes of each kind") << false << "" << 1 << 2 << QStringList{"Омметр"}
                                                << QStringList{"амперметр"} << none;
    QTest::newRow("off, kept") << false << "kept" << 1 << 2 << QStringList{"Омметр"} << QStringList{"амперметр"}
                               << none;
    QTest::newRow("no mistakes") << true << "" << 0 << 0 << none << none << QStringList{"Ошибок нет."};
    QTest::newRow("a wrong name") << true << "" << 0 << 2 << QStringList{"Омметр", "Ваттметр"} << none
                                  << QStringList{"Задание № 2: выбрано «Омметр», «Ваттметр», а верно «Вольтметр»."};
    QTest::newRow("a wrong assembly") << true << "" << 1 << 0 << none << none << QStringList{each};
    QTest::newRow("a wrong assembly, then a wrong name")
        << true << "" << 2 << 2 << QStringList{"Амперметр"} << none
        << QStringList{"Задание № 2: сначала ошибки при сборке; выбрано «Амперметр», а верно «Вольтметр»."};
    QTest::newRow("a final item wrong, then right")
        << true << "" << 0 << 0 << none << QStringList{"амперметр"}
        << QStringList{"Итоговое задание, прибор 1: верно «вольтметр», а набрано «амперметр»."};
    QTest::newRow("typed markup, a tab and a right-to-left mark")
        << true << "" << 0 << 1 << QStringList{markup} << QStringList{markup, formula}
        << QStringList{"Задание № 1: выбрано «<b>&amp;», а верно «Амперметр».",
                       "Итоговое задание, прибор 1: верно «вольтметр», а набрано «<b>&amp;», «=1+2\\u0009x\\u200f-@»."};
    QTest::newRow("each kind, kept") << true << "kept" << 1 << 2 << QStringList{"Омметр"} << QStringList{"омметр"}
                                     << QStringList{each, "Задание № 2: выбрано «Омметр», а верно «Вольтметр».",
                                                    "Итоговое задание, прибор 1: верно «вольтметр», а набрано «омметр»."};
    QTest::newRow("each kind, not kept") << true << "gone" << 1 << 2 << QStringList{"Омметр"}
                                         << QStringList{"омметр"}
                                         << QStringList{each, "Задание № 2: выбрано «Омметр», а верно «Вольтметр».",
                                                        "Итоговое задание, прибор 1: верно «вольтметр», а набрано "
                                                        "«омметр»."};
}

void TestResults::theReviewListsWhatThePupilDidWrong()
{
    // A run as a pupil makes it, mistakes and all; the results screen of a quiz that asks lists them, a row each,
    // clear of everything else on it, each row read whole by a screen reader, reached by Tab and walked by arrows.
    // Without the key the screen has nothing new.
    QFETCH(bool, review);
    QFETCH(QString, folder);
    QFETCH(int, pairTask);
    QFETCH(int, nameTask);
    QFETCH(QStringList, names);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    QTemporaryDir packDir, results;
    test::copyFolder(kExample, packDir.path());
    // The mark shown too, and a picture, so that the review is seen to keep clear of the one and to take the other's
    // room.
    test::editJson(packDir.path(), QStringLiteral("marking"), QJsonObject{{"shown", true}});
    test::editJson(packDir.path(), QStringLiteral("results.picture"),
                   QJsonObject{{"file", "ammeter.svg"}, {"width", 177}, {"height", 49}});
    if (review)
        test::editJson(packDir.path(), QStringLiteral("results.review"), true);
    pack::Loaded loaded = pack::load(packDir.path());
    QVERIFY2(loaded.pack, qPrintable(test::problems(loaded)));
    const pack::Pack &pack = *loaded.pack;
    app::RunRecorder *recorder = nullptr;
    test::Run run({}, ui::Input::Mouse, pack, [&](app::ScreenChain &chain) {
        if (folder.isEmpty())
            app::recordForPupil(chain, pack);
        else
            recorder = new app::RunRecorder(
                chain, pack, QStringLiteral("Петя"), QStringLiteral("7А"),
                {.dir = folder == "gone" ? results.filePath("gone/away") : results.path(), .computer = "pc01"});
    });
    std::unique_ptr<QSignalSpy> written;
    if (recorder)
        written = std::make_unique<QSignalSpy>(recorder, &app::RunRecorder::written);
    for (int n = 1; n <= 2; ++n) {
        auto *task = qobject_cast<tasks::TaskScreen *>(run.current());
        QVERIFY(task);
        if (pairTask == n) {
            QCOMPARE(test::clickOn(task, "Command2"), QStringLiteral("Command2"));
            QCOMPARE(test::clickOn(task, "Image3"), QStringLiteral("Image3")); // not fragment 2's piece
        }
        for (const pack::Fragment &f : task->task().fragments) {
            test::clickOn(task, qPrintable(ui::names::fragmentButton(f.number)));
            test::clickOn(task, qPrintable(ui::names::piece(f.number)));
        }
        auto *list = task->findChild<QComboBox *>(ui::names::kNamesList);
        const QStringList checked = (nameTask == n ? names : QStringList()) + QStringList{task->task().answer};
        for (const QString &name : checked) {
            test::replaceText(list->lineEdit(), name);
            QCOMPARE(test::clickOn(task, "ImageRed2"), QStringLiteral("ImageRed2"));
        }
        QCOMPARE(test::clickOn(task, "ImageNext"), QStringLiteral("ImageNext"));
    }
    ui::Screen *test = run.current();
    const auto &items = pack.quiz().finalTest.items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringList typed = (i == 0 ? entries : QStringList()) + QStringList{items[i].answer};
        for (const QString &entry : typed) {
            auto *field = test->findChild<QLineEdit *>(items[i].field);
            // Tab goes on to the next field: a tab comes in pasted.
            if (entry.contains(u'\t')) {
                QApplication::clipboard()->setText(entry);
                field->selectAll();
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(field->text(), entry);
            } else {
                test::replaceText(field, entry);
            }
            test::clickOn(test, qPrintable(ui::names::itemRed(int(i) + 1)));
        }
    }
    QCOMPARE(test::clickOn(test, "ImageNext"), QStringLiteral("ImageNext"));
    auto *screen = qobject_cast<closing::ResultsScreen *>(run.current());
    QVERIFY(screen);
    if (written)
        QVERIFY(written->wait(10000));
    auto *list = screen->findChild<QListWidget *>(ui::names::kReview);
    QCOMPARE(bool(list), !rows.isEmpty());
    // Without the key, the farewell's picture is there as it always was.
    QCOMPARE(test::isShown(screen, ui::names::kFarewellPicture.data()), rows.isEmpty());
    if (!list)
        return;
    QVERIFY(list->isVisible());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown, rows);
    // Read whole, row by row.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(list);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Ошибки"));
    QStringList heard;
    for (int i = 0; i < spoken->childCount(); ++i)
        heard << spoken->child(i)->text(QAccessible::Name);
    QCOMPARE(heard, rows);
    // In front where it stands, clear of every other element shown, and of the note when there is one.
    QVERIFY(test::nameOf(screen->childAt(list->geometry().center())) == ui::names::kReview);
    for (QWidget *other : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != list && other->isVisible() && !other->objectName().isEmpty())
            QVERIFY2(!other->geometry().intersects(list->geometry()), qPrintable(other->objectName()));
    QCOMPARE(test::isShown(screen, ui::names::kResultsNote.data()), folder == "gone");
    QVERIFY(test::isShown(screen, ui::names::kPupilMark.data()));
    // Every row's words on the screen: wrapped, never cut, however narrow the list.
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(list->visualItemRect(list->item(i)).width() <= list->viewport()->width());
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    tag.remove(u',').replace(u' ', u'-');
    test::grab(screen, QStringLiteral("results-review-%1.png").arg(tag));
    // Tab from «Выход», where the focus is first, comes to the list; the arrows go down its rows; Tab goes back.
    auto *exit = screen->findChild<QWidget *>(ui::names::kExit);
    QCOMPARE(screen->focusWidget(), exit);
    test::pressKey(screen, Qt::Key_Tab);
    QCOMPARE(screen->focusWidget(), list);
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            test::pressKey(screen, Qt::Key_Down);
        QCOMPARE(list->currentRow(), i);
    }
    test::pressKey(screen, Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    test::pressKey(screen, Qt::Key_End);
    QCOMPARE(list->currentRow(), rows.size() - 1);
    test::pressKey(screen, Qt::Key_Down); // stays at the last
    QCOMPARE(list->currentRow(), rows.size() - 1);
    test::pressKey(screen, Qt::Key_Tab);
    QCOMPARE(screen->focusWidget(), exit);
    test::pressKey(screen, Qt::Key_Backtab);
    QCOMPARE(screen->focusWidget(), list);
}

void TestResults::marksSortAndTheClassIsSpread()
{
    // Four pupils whom their names, their mistakes, their percentages and their marks order each differently, two
    // marked by thresholds their quiz gave when they ran; every mark taken by a different number of pupils; one
    // stopped on the way, with nothing wrong, which takes no mark and counts in no spread.
    const QList<RunRecord> four{
        // 6 of 7, 85.71 %: just under its own 86 for a 4.
        marked(QStringLiteral("Аня <b>&amp;</b>"), 6, {5}, Thresholds{90, 86, 50}),
        // 3 of 7, 42.86 %: under the default 50 for a 3.
        marked(QStringLiteral("Борис =1+2"), 3, {1, 1, 1, 1}, std::nullopt),
        // 7 of 7.
        marked(QStringLiteral("Вика -x"), 7, {}, std::nullopt),
        // 4 of 7, 57.14 %: over its own 55 for a 4.
        marked(QStringLiteral("Гриша @\tA1"), 4, {1, 1, 1}, Thresholds{60, 55, 40}),
    };
    QStringList names;
    for (const RunRecord &r : four)
        names << pack::printable(r.name);
    QCOMPARE(four[0].mark(), std::optional(3));
    QCOMPARE(four[1].mark(), std::optional(2));
    QCOMPARE(four[2].mark(), std::optional(5));
    QCOMPARE(four[3].mark(), std::optional(4));
    RunRecord stopped = marked(QStringLiteral("Дима"), 7, {}, std::nullopt);
    stopped.finished = false;
    stopped.tasks.resize(2);
    stopped.items.clear();
    stopped.hasFinal = false;
    stopped.score.reset();
    // The spread: one 5, then two 4s, three 3s and four 2s, as the others are copied under further names.
    QList<RunRecord> runs = four;
    const auto copies = [&](int of, int times) {
        for (int i = 1; i <= times; ++i) {
            RunRecord again = four[of];
            again.name += QStringLiteral(" %1").arg(i);
            runs << again;
        }
    };
    copies(3, 1);
    copies(0, 2);
    copies(1, 3);
    runs << stopped;
    const results::QuizRuns quiz{runs[0].title, runs[0].checksum, runs, {}};
    const results::Figures f = results::figures(quiz);
    QCOMPARE(f.marks, (std::array<qint64, 4>{1, 2, 3, 4}));
    const QString spread = QStringLiteral("Marks of the 10 finished runs: 5 — 1, 4 — 2, 3 — 3, 2 — 4");
    QCOMPARE(results::spreadText(f), spread);

    // The CSV: the percentage and the mark of each, none for the stopped run; the mean percentage and the spread in
    // the row of means.
    const QList<QStringList> rows = csvRows(results::csv(quiz));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows[0].mid(7, 2), (QStringList{"Percent", "Mark"}));
    const auto rowOf = [&](const QString &name) {
        const auto it = std::ranges::find_if(rows, [&](const QStringList &r) { return r[0] == name; });
        return it == rows.end() ? QStringList() : it->mid(7, 2);
    };
    QCOMPARE(rowOf(names[0]), (QStringList{"85", "3"}));
    QCOMPARE(rowOf(names[1]), (QStringList{"42", "2"}));
    QCOMPARE(rowOf(names[2]), (QStringList{"100", "5"}));
    QCOMPARE(rowOf(names[3]), (QStringList{"57", "4"}));
    QCOMPARE(rowOf(QStringLiteral("Дима")), (QStringList{"", ""}));
    QCOMPARE(rows.back()[0], QStringLiteral("Mean of the finished runs"));
    QCOMPARE(rows.back().mid(7, 2), (QStringList{"64.3", "5 — 1, 4 — 2, 3 — 3, 2 — 4"}));
    // The HTML: the spread, the legend with the defaults, and each pupil's percentage and mark.
    const QString html = QString::fromUtf8(results::html(quiz, {}, {}));
    QVERIFY(html.contains(QStringLiteral("<p>") + spread + QStringLiteral("</p>")));
    QVERIFY(html.contains(QStringLiteral("5 from 90 %, 4 from 75 %, 3 from 50 %")));
    QVERIFY(html.contains(QStringLiteral("<td class=\"n\">85 %</td><td class=\"n\">3</td>")));
    QVERIFY(html.contains(QStringLiteral("<td class=\"n\">57 %</td><td class=\"n\">4</td>")));

    // The window: columns that sort by a click on their headings, worst first from the keyboard, and the spread.
    QTemporaryDir dir;
    for (const RunRecord &r : four + QList<RunRecord>{stopped})
        QCOMPARE(results::writeRun(dir.path(), r, QStringLiteral("pc")).fault, QString());
    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *spreadLabel = view.findChild<QLabel *>(QStringLiteral("Spread"));
    QCOMPARE(spreadLabel->text(), QStringLiteral("Marks of the 4 finished runs: 5 — 1, 4 — 1, 3 — 1, 2 — 1"));
    QVERIFY(spreadLabel->toolTip().contains(QStringLiteral("5 from 90 %")));
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    const QAbstractItemModel *model = table->model();
    QHeaderView *header = table->horizontalHeader();
    auto *sortBy = view.findChild<QComboBox *>(QStringLiteral("SortBy"));
    const struct {
        int column;
        const char *heading;
        QStringList lowestFirst;
    } columns[] = {
        {6, "Percent", {"Дима", names[1], names[3], names[0], names[2]}},
        {7, "Mark", {"Дима", names[1], names[0], names[3], names[2]}},
    };
    for (const auto &c : columns) {
        QCOMPARE(model->headerData(c.column, Qt::Horizontal).toString(), QLatin1String(c.heading));
        const QPoint at(header->sectionViewportPosition(c.column) + header->sectionSize(c.column) / 2,
                        header->height() / 2);
        QCOMPARE(header->logicalIndexAt(at), c.column);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        if (header->sortIndicatorOrder() != Qt::AscendingOrder)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(namesDown(model), c.lowestFirst);
        // From the keyboard, the worst first too.
        QCOMPARE(sortBy->itemText(c.column), QLatin1String(c.heading));
        sortBy->setFocus();
        QTest::keyClick(sortBy, Qt::Key_Home);
        for (int i = 0; i < c.column; ++i)
            QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(namesDown(model), c.lowestFirst);
    }
    test::grab(&view, QStringLiteral("report-marks.png"));
}

// The writers of theRunIsOnTheDiskBeforeItIsNamed, watched by strace: a pupil's run, or the report of the runs in dir
// saved beside them.
static int writeWatched(const QString &mode, const QString &dir)
{
    if (mode == u"--write-run") {
        const results::Written w = results::writeRun(dir, sample(QStringLiteral("Вера"), 90, 1), QStringLiteral("pc"));
        std::fputs(qPrintable(w.fault), stdout);
        return w.fault.isEmpty() ? 0 : 1;
    }
    report::ReportWindow view(dir);
    const std::optional<QString> failed = view.saveAs(QDir(dir).filePath(QStringLiteral("class7")));
    if (failed)
        std::fputs(qPrintable(*failed), stdout);
    return failed ? 1 : 0;
}

namespace {

// A quiz edited between its runs: its versions' checksums and titles differ, its id does not. Beside it, packs without
// an id: one of many runs, one that shares the edited quiz's first version and title, one that shares the first one's
// checksum under another title. Names, classes, versions and titles sort differently by each key; every text holds
// markup or a formula.
const QString kEditedId = QStringLiteral("2c0d-electric");
const QString kOld = QStringLiteral("sha256:ffff0001aaaa"), kNew = QStringLiteral("sha256:0000beef"),
              kThird = QStringLiteral("sha256:5555cafe"), kOther = QStringLiteral("sha256:7777dddd");
const QString kOldTitle = QStringLiteral("Old <b>&amp; =+-@"), kNewTitle = QStringLiteral("New\t<b>&amp;"),
              kOtherTitle = QStringLiteral("Механика =1+1"), kLastTitle = QStringLiteral("Оптика @ <i>");

RunRecord versionRun(const QString &name, int minutes, const QString &checksum, const QString &title, const QString &id)
{
    RunRecord r = sample(name, 100 + minutes, minutes % 7 + 1, checksum);
    r.title = title;
    r.id = id;
    r.start = r.start.addSecs(minutes * 60);
    r.end = r.start.addSecs(r.seconds);
    return r;
}

void writeVersions(const QString &dir)
{
    const struct {
        const char *file, *name;
        int minutes;
        const QString &checksum, &title, &id;
    } runs[] = {
        // Read first and last an old version's, the newest between them.
        {"a-1.json", "Яна =1", 0, kOld, kOldTitle, kEditedId},
        {"a-2.json", "Аня <b>", 30, kNew, kNewTitle, kEditedId},
        {"a-3.json", "Борис @", 5, kOld, kOldTitle, kEditedId},
        {"a-4.json", "Вика +", 10, kOld, kOldTitle, kEditedId},
        {"b-1.json", "Гена", 1, kOther, kOtherTitle, {}},
        {"b-2.json", "Дина", 2, kOther, kOtherTitle, {}},
        {"b-3.json", "Егор", 3, kOther, kOtherTitle, {}},
        {"b-4.json", "Женя", 4, kOther, kOtherTitle, {}},
        {"b-5.json", "Зоя", 5, kOther, kOtherTitle, {}},
        {"b-6.json", "Игорь", 6, kOther, kOtherTitle, {}},
        {"c-1.json", "Кира", 40, kOld, kOldTitle, {}},
        {"d-1.json", "Лёва", 50, kOther, kLastTitle, {}},
    };
    for (const auto &r : runs)
        test::writeFile(dir, QLatin1String(r.file),
                        results::toJson(versionRun(QString::fromUtf8(r.name), r.minutes, r.checksum, r.title, r.id)));
}

} // namespace

void TestResults::aRunKeepsItsQuizsId()
{
    // The run's file names its quiz by the pack's id from the moment the pupil is named: the built-in quiz's, which its
    // export and the packs edited from it keep.
    QTemporaryDir dir;
    std::unique_ptr<QSignalSpy> soFar;
    test::Run run({}, ui::Input::Mouse, pack::builtIn(), [&](app::ScreenChain &chain) {
        auto *recorder = new app::RunRecorder(chain, pack::builtIn(), QStringLiteral("Оля"), QStringLiteral("7Б"),
                                              {.dir = dir.path(), .computer = QStringLiteral("pc07")});
        soFar = std::make_unique<QSignalSpy>(recorder, &app::RunRecorder::keptSoFar);
    });
    QVERIFY(soFar->wait(10000) || !soFar->isEmpty());
    const results::Written outcome = soFar->front().front().value<results::Written>();
    QCOMPARE(outcome.fault, QString());
    QString why;
    const auto kept = results::fromJson(readAll(dir.filePath(outcome.file)), &why);
    QVERIFY2(kept, qPrintable(why));
    QVERIFY(!pack::builtIn().quiz().id.isEmpty());
    QCOMPARE(kept->id, pack::builtIn().quiz().id);
}

void TestResults::versionsOfOneQuizAreOneTable()
{
    // A class whose quiz was edited between its runs is one table, under the newest version's title, each run's
    // version in a column of its own; runs of packs without an id stand apart by their title and checksum as before.
    QTemporaryDir dir;
    writeVersions(dir.path());
    const results::Folder read = results::readRuns(dir.path());
    QStringList titles;
    for (const results::QuizRuns &q : read.quizzes)
        titles << q.title;
    QCOMPARE(titles, (QStringList{kOtherTitle, kNewTitle, kOldTitle, kLastTitle}));
    const results::QuizRuns &edited = read.quizzes[1];
    QCOMPARE(edited.id, kEditedId);
    QCOMPARE(edited.checksum, kNew);
    QCOMPARE(edited.files, (QStringList{"a-1.json", "a-2.json", "a-3.json", "a-4.json"}));
    QCOMPARE(results::versions(edited), (QStringList{"0000beef", "ffff0001"}));
    QCOMPARE(read.quizzes[2].id, QString());
    QCOMPARE(read.quizzes[2].files, QStringList{"c-1.json"});

    report::ReportWindow view(dir.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.findChild<QTimer *>(QStringLiteral("Periodic"))->stop();
    auto *quizzes = view.findChild<QComboBox *>(QStringLiteral("Quiz"));
    QStringList listed;
    for (int i = 0; i < quizzes->count(); ++i)
        listed << quizzes->itemText(i);
    QCOMPARE(listed.size(), 4);
    QVERIFY2(listed[1].startsWith(pack::printable(kNewTitle))
                 && listed[1].contains(QStringLiteral("0000beef, ffff0001")),
             qPrintable(listed.join(u'\n')));
    QCOMPARE(listed.filter(pack::printable(kNewTitle)).size(), 1);
    quizzes->setFocus();
    QTest::keyClick(quizzes, Qt::Key_Down);
    QCOMPARE(view.quizShown(), 1);
    auto *table = view.findChild<QTableView *>(QStringLiteral("Pupils"));
    const QAbstractItemModel *model = table->model();
    const int last = model->columnCount() - 1;
    QCOMPARE(model->headerData(last, Qt::Horizontal).toString(), QStringLiteral("Version"));
    // The heading clicked where it is shown sorts by version; then by name, as at first.
    QHeaderView *header = table->horizontalHeader();
    table->scrollTo(model->index(0, last));
    const QPoint versionHeading(header->sectionViewportPosition(last) + header->sectionSize(last) / 2,
                                header->height() / 2);
    QCOMPARE(header->logicalIndexAt(versionHeading), last);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, versionHeading);
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString() + u' ' + model->index(r, last).data().toString();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.first(), QStringLiteral("Аня <b> 0000beef"));
    QCOMPARE(rows.mid(1).filter(QStringLiteral(" ffff0001")).size(), 3);
    test::grab(&view, QStringLiteral("report-versions.png"));

    // The CSV and the HTML give the version too, in the last column.
    const QByteArray csv = results::csv(edited, QLocale(QLocale::English));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(lines[0].endsWith(QStringLiteral(",\"Version\"")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"Аня <b>\""))
                 && lines[1].endsWith(QStringLiteral(",\"0000beef\"")),
             qPrintable(lines[1]));
    QCOMPARE(lines.filter(QStringLiteral(",\"ffff0001\"")).size(), 3);
    QVERIFY2(lines.last().endsWith(QStringLiteral(",\"\"")), qPrintable(lines.last()));
    const QString page = QString::fromUtf8(results::html(edited, {}, {}));
    QVERIFY(page.contains(QStringLiteral("<th>Version</th></tr>")));
    QVERIFY(page.contains(QStringLiteral("<td>0000beef</td></tr>")));
    QCOMPARE(page.count(QStringLiteral("<td>ffff0001</td></tr>")), 3);
    QVERIFY(page.contains(QStringLiteral("<title>Results: New\\u0009&lt;b&gt;&amp;amp;</title>")));

    // A run of a third version read in keeps the quiz shown, under its title now; one of a pack without an id that
    // shares a version's checksum and title never joins it.
    test::writeFile(dir.path(), QStringLiteral("a-5.json"),
                    results::toJson(versionRun(QStringLiteral("Маша"), 60, kThird, kLastTitle, kEditedId)));
    view.reload();
    QCOMPARE(view.quizShown(), 1);
    QCOMPARE(view.folder().quizzes[1].runs.size(), 5);
    QCOMPARE(view.folder().quizzes[1].title, kLastTitle);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(results::versions(view.folder().quizzes[1]), (QStringList{"5555cafe", "0000beef", "ffff0001"}));
    QVERIFY(quizzes->currentText().startsWith(pack::printable(kLastTitle)));
    test::grab(&view, QStringLiteral("report-versions-read-again.png"));
}

void TestResults::aQuizIsNamedByItsIdVersionOrTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("named"); // the quizzes' titles
    QTest::newRow("an id") << kEditedId << QStringList{kNewTitle};
    QTest::newRow("the start of an id") << QStringLiteral("2c0d") << QStringList{kNewTitle};
    QTest::newRow("a version as shown") << QStringLiteral("0000beef") << QStringList{kNewTitle};
    QTest::newRow("a checksum whole") << kNew << QStringList{kNewTitle};
    QTest::newRow("a version two quizzes share") << QStringLiteral("ffff0001") << QStringList{kNewTitle, kOldTitle};
    QTest::newRow("a checksum's start") << QStringLiteral("sha256:7777") << QStringList{kOtherTitle, kLastTitle};
    QTest::newRow("a title") << kOtherTitle << QStringList{kOtherTitle};
    QTest::newRow("the newest title") << kNewTitle << QStringList{kNewTitle};
    QTest::newRow("an earlier version's title") << kOldTitle << QStringList{kNewTitle, kOldTitle};
    QTest::newRow("the start of a title") << QStringLiteral("New") << QStringList{};
    QTest::newRow("a title in other capitals") << kOtherTitle.toUpper() << QStringList{};
    QTest::newRow("nothing there") << QStringLiteral("zz") << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestResults::aQuizIsNamedByItsIdVersionOrTitle()
{
    QFETCH(QString, text);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    writeVersions(dir.path());
    const results::Folder folder = results::readRuns(dir.path());
    QStringList got;
    for (const qsizetype i : results::quizzesNamed(folder, text))
        got << folder.quizzes[i].title;
    QCOMPARE(got, named);
}


int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--write-run") == 0) {
        QCoreApplication app(argc, argv);
        return writeWatched(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--save-report") == 0) {
        QApplication app(argc, argv);
        return writeWatched(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--write-as-nobody") == 0) {
        QCoreApplication app(argc, argv);
        return writeAsNobody(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--leave-temporary") == 0) {
        QCoreApplication app(argc, argv);
        return leaveTemporary(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && qstrcmp(argv[1], "--write-with-room") == 0) {
        QCoreApplication app(argc, argv);
        return writeWithRoom(QByteArray(argv[2]).toLongLong(), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TestResults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_results.moc"
