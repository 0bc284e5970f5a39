// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run files kept in tests/runs, one written by each version that changed what a run file holds, are read into the run
// they were written of: a class's folder holds runs of every version the school has had, and the report must list
// them all. Keys a later version adds are passed over; a file without a key it must have is refused.

#include "pack/quizid.h"
#include "results/run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using namespace quiz;
using results::RunRecord;
using results::kMaxRunScored;

Q_DECLARE_METATYPE(RunRecord)
Q_DECLARE_METATYPE(quiz::Score)
Q_DECLARE_METATYPE(quiz::Thresholds)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

QByteArray runFile(const QString &name)
{
    QFile f(QStringLiteral(QUIZ_RUNS_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(f.fileName()));
    return f.readAll();
}

// A time as a run keeps it: with the offset from UTC of the computer that kept it.
QDateTime at(QDate day, QTime time, int hoursFromUtc)
{
    return QDateTime(day, time, Qt::OffsetFromUTC, hoursFromUtc * 3600);
}

// The runs the files of tests/runs were written of.
RunRecord firstVersionsRun()
{
    return {.title = QStringLiteral("Электроизмерительные приборы"),
            .checksum = QStringLiteral("sha256:9c1d0e57b2a4f86e3d7c5b1a09f8e6d4c3b2a1908f7e6d5c4b3a29180f7e6d5c"),
            .name = QStringLiteral("Петров Пётр"), .group = QStringLiteral("8А"),
            .start = at(QDate(2026, 12, 13), QTime(23, 50), 5), .end = at(QDate(2026, 12, 14), QTime(0, 5, 9), 5),
            .seconds = 903, .tasks = {{400, 0, 2}, {503, 4, 0}}};
}

RunRecord todaysRun()
{
    return {.title = QStringLiteral("Электроизмерительные приборы"),
            .checksum = QStringLiteral("sha256:e3a1f0c2d4b6987a5c3e1f0d2b4a6c8e0f1a3c5e7d9b2a4c6e8f0a1b3c5d7e9f"),
            .id = QStringLiteral("3b2f6a1e-9c4d-4e8a-b7f0-5d1c2e3a4b6f"),
            .name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("7Б"),
            .start = at(QDate(2026, 12, 14), QTime(10, 0), 3), .end = at(QDate(2026, 12, 14), QTime(10, 12, 41), 3),
            .seconds = 755,
            .tasks = {{312, 2, 0, QStringLiteral("Амперметр")}, {280, 0, 3, QStringLiteral("Вольтметр")},
                      {97, 1, 1, QStringLiteral("Омметр <R>")}},
            .hasFinal = true, .finalSeconds = 66,
            .items = {{{QStringLiteral("амперметр"), QStringLiteral("омметр")}, QStringLiteral("вольтметр")},
                      {{}, QStringLiteral("амперметр")},
                      {{QStringLiteral("ваттметр")}, QStringLiteral("омметр <R>")}},
            .score = Score{1, 6}, .thresholds = Thresholds{85, 70, 40}};
}

// The run as a version before runs were marked read it.
RunRecord unmarked(RunRecord run)
{
    run.score.reset();
    run.thresholds.reset();
    return run;
}

// A pupil who closed the window on the second task: kept with the first task done, its end when it was last kept.
RunRecord stoppedRun()
{
    return {.title = QStringLiteral("Электроизмерительные приборы"),
            .checksum = QStringLiteral("sha256:e3a1f0c2d4b6987a5c3e1f0d2b4a6c8e0f1a3c5e7d9b2a4c6e8f0a1b3c5d7e9f"),
            .name = QStringLiteral("Сидоров Олег"), .group = QStringLiteral("7Б"),
            .start = at(QDate(2026, 12, 14), QTime(10, 0), 3), .end = at(QDate(2026, 12, 14), QTime(10, 6, 2), 3),
            .seconds = 362, .tasks = {{312, 2, 1, QStringLiteral("Амперметр")}}, .finished = false};
}

// Today's run of a quiz that shuffles: its seed kept beside the rest, the largest a run may draw.
RunRecord shuffledRun()
{
    RunRecord run = todaysRun();
    run.seed = 4294967295u;
    return run;
}

// The run as a version before quizzes had ids kept it.
RunRecord withoutId(RunRecord run)
{
    run.id.clear();
    return run;
}

// The run as a version before final test items were named read it.
RunRecord withoutItemAnswers(RunRecord run)
{
    for (results::ItemRecord &i : run.items)
        i.answer.clear();
    return run;
}

// The run as a version before tasks were named read it.
RunRecord withoutAnswers(RunRecord run)
{
    for (results::TaskRecord &t : run.tasks)
        t.answer.clear();
    return withoutItemAnswers(withoutId(std::move(run)));
}

const QString kToday = QStringLiteral("format1-quiz-id.json");

// The value v with the object that path leads to ("tasks/1": the second task) changed by change.
QJsonValue changedAt(const QJsonValue &v, QStringView path, const std::function<void(QJsonObject &)> &change)
{
    if (path.isEmpty()) {
        QJsonObject o = v.toObject();
        change(o);
        return o;
    }
    const qsizetype slash = path.indexOf(u'/');
    const QStringView step = path.left(slash);
    const QStringView rest = slash < 0 ? QStringView() : path.mid(slash + 1);
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        a[step.toInt()] = changedAt(a[step.toInt()], rest, change);
        return a;
    }
    QJsonObject o = v.toObject();
    o.insert(step, changedAt(o.value(step), rest, change));
    return o;
}

QByteArray changed(const QByteArray &json, const QString &path, const std::function<void(QJsonObject &)> &change)
{
    return QJsonDocument(changedAt(QJsonDocument::fromJson(json).object(), path, change).toObject()).toJson();
}

// The path of every key of the value v, which lies at path at.
void keyPaths(const QJsonValue &v, const QString &at, QStringList *out)
{
    const QString under = at.isEmpty() ? at : at + u'/';
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            *out << under + it.key();
            keyPaths(it.value(), under + it.key(), out);
        }
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            keyPaths(a[i], under + QString::number(i), out);
    }
}

// The run a file gives, compared whole, down to the offsets from UTC its times were kept with.
void compareRuns(const std::optional<RunRecord> &read, const QString &why, const RunRecord &expected)
{
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(*read, expected);
    QCOMPARE(read->start.offsetFromUtc(), expected.start.offsetFromUtc());
    QCOMPARE(read->end.offsetFromUtc(), expected.end.offsetFromUtc());
}

} // namespace

class TestRunFile : public QObject {
    Q_OBJECT

private slots:
    void everyVersionsFileIsRead_data();
    void everyVersionsFileIsRead();
    void todaysFileIsTheOneWritten_data();
    void todaysFileIsTheOneWritten();
    void keysOfALaterVersionArePassedOver_data();
    void keysOfALaterVersionArePassedOver();
    void aFileWithoutAKeyItMustHaveIsRefused_data();
    void aFileWithoutAKeyItMustHaveIsRefused();
    void aFormatNotKnownIsRefused_data();
    void aFormatNotKnownIsRefused();
    void aScoreIsReadWithinItsLimits_data();
    void aScoreIsReadWithinItsLimits();
    void theWriterKeepsWithinTheReadersLimits_data();
    void theWriterKeepsWithinTheReadersLimits();
    void aRunIsMarkedByItsOwnThresholds_data();
    void aRunIsMarkedByItsOwnThresholds();
    void eachThresholdIsMetOnlyFromItsPercentage_data();
    void eachThresholdIsMetOnlyFromItsPercentage();
    void aQuizIdIsWrittenAndReadWithinItsLimit_data();
    void aQuizIdIsWrittenAndReadWithinItsLimit();
    void aSeedIsWrittenAndReadWithinItsLimits_data();
    void aSeedIsWrittenAndReadWithinItsLimits();
};

void TestRunFile::everyVersionsFileIsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<RunRecord>("run");
    // Written by the first version's writer, of a quiz with no final test.
    QTest::newRow("format 1, first version") << QStringLiteral("format1-first-version.json") << firstVersionsRun();
    // Written before a run was kept unfinished: every run it kept was finished.
    QTest::newRow("format 1, before unfinished runs")
        << QStringLiteral("format1.json") << withoutAnswers(unmarked(todaysRun()));
    // Written before final test items were named.
    QTest::newRow("format 1, tasks named") << QStringLiteral("format1-tasks-named.json")
                                            << withoutItemAnswers(withoutId(unmarked(todaysRun())));
    QTest::newRow("format 1, before quiz ids") << QStringLiteral("format1-finished.json") << withoutId(todaysRun());
    QTest::newRow("format 1, today") << kToday << todaysRun();
    QTest::newRow("format 1, today, unfinished") << QStringLiteral("format1-unfinished.json") << stoppedRun();
    QTest::newRow("format 1, today, shuffled") << QStringLiteral("format1-shuffled.json") << shuffledRun();
}

void TestRunFile::everyVersionsFileIsRead()
{
    QFETCH(QString, file);
    QFETCH(RunRecord, run);
    QString why;
    compareRuns(results::fromJson(runFile(file), &why), why, run);
}

void TestRunFile::todaysFileIsTheOneWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<RunRecord>("run");
    QTest::newRow("finished") << kToday << todaysRun();
    QTest::newRow("unfinished") << QStringLiteral("format1-unfinished.json") << stoppedRun();
    QTest::newRow("shuffled") << QStringLiteral("format1-shuffled.json") << shuffledRun();
}

void TestRunFile::todaysFileIsTheOneWritten()
{
    // The writer writes today's files: a version that changes what it writes adds files of its own to tests/runs and
    // keeps these, which its reader must still read.
    QFETCH(QString, file);
    QFETCH(RunRecord, run);
    QCOMPARE(QJsonDocument::fromJson(results::toJson(run)), QJsonDocument::fromJson(runFile(file)));
}

void TestRunFile::keysOfALaterVersionArePassedOver_data()
{
    QTest::addColumn<QStringList>("paths"); // of the objects a key is added to
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // Names that are known in another object of the file among them, and values of every kind; objects are given
    // by their paths, ',' between, the run's being empty.
    const struct {
        const char *what, *objects, *key;
        QJsonValue value;
    } rows[] = {
        {"the run", "", "computer", QStringLiteral("pc07")},
        {"the quiz", "quiz", "class", QStringLiteral("9В")},
        {"the pupil", "pupil", "seconds", -1},
        {"a task", "tasks/1", "hints", QJsonArray{1, 2}},
        {"the final test", "final", "tasks", QJsonValue()},
        {"an item", "final/items/2", "right", QJsonObject{{QStringLiteral("wrong"), 7}}},
        {"every object", ",quiz,pupil,tasks/0,tasks/1,tasks/2,final,final/items/0,final/items/1,final/items/2", "added",
         true},
    };
    for (const auto &row : rows)
        QTest::newRow(row.what) << QString::fromLatin1(row.objects).split(u',') << QString::fromLatin1(row.key)
                                << row.value;
}

void TestRunFile::keysOfALaterVersionArePassedOver()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QByteArray json = runFile(kToday);
    for (const QString &path : paths)
        json = changed(json, path, [&](QJsonObject &o) {
            QVERIFY(!o.contains(key));
            o.insert(key, value);
        });
    QVERIFY(json.contains(key.toUtf8()));
    QString why;
    compareRuns(results::fromJson(json, &why), why, todaysRun());
}

void TestRunFile::aFileWithoutAKeyItMustHaveIsRefused_data()
{
    QTest::addColumn<QString>("path"); // of the key left out
    QTest::addColumn<bool>("read");
    QTest::addColumn<RunRecord>("run"); // as read, when it is
    QTest::addColumn<QString>("why"); // as refused, when it is not
    // Every key of today's file: each one the first version wrote but the final test must be there; a file without
    // "finished" was written before runs were kept unfinished, and its run is a finished one; a task or an item
    // without "answer" before tasks or items were named.
    QStringList paths;
    keyPaths(QJsonDocument::fromJson(runFile(kToday)).object(), QString(), &paths);
    QCOMPARE(paths.size(), 41);
    RunRecord withoutFinal = todaysRun();
    withoutFinal.hasFinal = false;
    withoutFinal.finalSeconds = 0;
    withoutFinal.items.clear();
    for (const QString &path : paths) {
        if (path == u"final")
            QTest::addRow("without %s", qPrintable(path)) << path << true << withoutFinal << QString();
        else if (path == u"finished")
            QTest::addRow("without %s", qPrintable(path)) << path << true << todaysRun() << QString();
        else if (path == u"score" || path == u"marking") {
            // Written before runs were marked: the score is tallied, the thresholds are the defaults.
            RunRecord older = todaysRun();
            (path == u"score" ? older.score.reset() : older.thresholds.reset());
            QTest::addRow("without %s", qPrintable(path)) << path << true << older << QString();
        }
        else if (path == u"quiz/id")
            QTest::addRow("without %s", qPrintable(path)) << path << true << withoutId(todaysRun()) << QString();
        else if (path.startsWith(u"tasks/") && path.endsWith(u"/answer")) {
            // Only that task's name is missing.
            RunRecord unnamed = todaysRun();
            unnamed.tasks[path.section(u'/', 1, 1).toInt()].answer.clear();
            QTest::addRow("without %s", qPrintable(path)) << path << true << unnamed << QString();
        } else if (path.startsWith(u"final/items/") && path.endsWith(u"/answer")) {
            // Only that item's name is missing.
            RunRecord unnamed = todaysRun();
            unnamed.items[path.section(u'/', 2, 2).toInt()].answer.clear();
            QTest::addRow("without %s", qPrintable(path)) << path << true << unnamed << QString();
        }
        else
            QTest::addRow("without %s", qPrintable(path))
                << path << false << RunRecord()
                << (path == u"format" ? QStringLiteral("not a run of this program's format 1")
                                      : QStringLiteral("a run file with a value missing"));
    }
}

void TestRunFile::aFileWithoutAKeyItMustHaveIsRefused()
{
    QFETCH(QString, path);
    QFETCH(bool, read);
    QFETCH(RunRecord, run);
    QFETCH(QString, why);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString key = path.mid(slash + 1);
    const QByteArray json = changed(runFile(kToday), slash < 0 ? QString() : path.left(slash), [&](QJsonObject &o) {
        QVERIFY(o.contains(key));
        o.remove(key);
    });
    QString given;
    const std::optional<RunRecord> back = results::fromJson(json, &given);
    QCOMPARE(bool(back), read);
    if (read)
        compareRuns(back, given, run);
    else
        QVERIFY2(given.startsWith(why), qPrintable(given));
}

void TestRunFile::aFormatNotKnownIsRefused_data()
{
    QTest::addColumn<QJsonValue>("format");
    QTest::newRow("a later one") << QJsonValue(2);
    QTest::newRow("none before the first") << QJsonValue(0);
    QTest::newRow("between two") << QJsonValue(1.5);
    QTest::newRow("as text") << QJsonValue(QStringLiteral("1"));
}

void TestRunFile::aFormatNotKnownIsRefused()
{
    // A format this reader does not know may mean by its keys what no table here says: the file is refused, however
    // much of it would read.
    QFETCH(QJsonValue, format);
    const QByteArray json
        = changed(runFile(kToday), QString(), [&](QJsonObject &o) { o.insert(QStringLiteral("format"), format); });
    QString why;
    QVERIFY(!results::fromJson(json, &why));
    QVERIFY2(why.startsWith(QLatin1String("not a run of this program's format 1")), qPrintable(why));
}

void TestRunFile::aScoreIsReadWithinItsLimits_data()
{
    QTest::addColumn<QString>("path"); // of the object changed
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("read");
    // Each limit at its edge and one past it; a threshold out of its order with the others of today's file (85, 70,
    // 40) is refused as one past its range is.
    const struct {
        const char *what, *path, *key;
        QJsonValue value;
        bool read;
    } rows[] = {
        {"of 1", "score", "of", 1, true}, // clean is 1
        {"of 0", "score", "of", 0, false},
        {"of the most", "score", "of", kMaxRunScored, true},
        {"of one past the most", "score", "of", kMaxRunScored + 1, false},
        {"of not whole", "score", "of", 6.5, false},
        {"clean 0", "score", "clean", 0, true},
        {"clean -1", "score", "clean", -1, false},
        {"clean as many as of", "score", "clean", 6, true},
        {"clean one more than of", "score", "clean", 7, false},
        {"clean as text", "score", "clean", QStringLiteral("1"), false},
        {"five at 100", "marking", "five", 100, true},
        {"five at 101", "marking", "five", 101, false},
        {"three at 0", "marking", "three", 0, true},
        {"three at -1", "marking", "three", -1, false},
        {"four as five", "marking", "four", 85, true},
        {"four over five", "marking", "four", 86, false},
        {"three as four", "marking", "three", 70, true},
        {"three over four", "marking", "three", 71, false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.what) << QString::fromLatin1(row.path) << QString::fromLatin1(row.key) << row.value
                                << row.read;
    QTest::newRow("score not an object") << QString() << QStringLiteral("score") << QJsonValue(5) << false;
    QTest::newRow("marking not an object") << QString() << QStringLiteral("marking") << QJsonValue(true) << false;
}

void TestRunFile::aScoreIsReadWithinItsLimits()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, read);
    const QByteArray json = changed(runFile(kToday), path, [&](QJsonObject &o) {
        QVERIFY(o.contains(key));
        o.insert(key, value);
    });
    QString why;
    const std::optional<RunRecord> back = results::fromJson(json, &why);
    QCOMPARE(bool(back), read);
    if (read)
        QCOMPARE(back->score.has_value() && back->thresholds.has_value(), true);
    else
        QVERIFY2(why.startsWith(QLatin1String("a run file with a value missing")), qPrintable(why));
}

void TestRunFile::theWriterKeepsWithinTheReadersLimits_data()
{
    QTest::addColumn<Score>("given");
    QTest::addColumn<Score>("written");
    QTest::newRow("as it is") << Score{3, 7} << Score{3, 7};
    QTest::newRow("at the most") << Score{kMaxRunScored, kMaxRunScored} << Score{kMaxRunScored, kMaxRunScored};
    QTest::newRow("past the most") << Score{kMaxRunScored + 5, kMaxRunScored + 1}
                                   << Score{kMaxRunScored, kMaxRunScored};
    QTest::newRow("more clean than of") << Score{9, 4} << Score{4, 4};
    QTest::newRow("of nothing") << Score{0, 0} << Score{0, 1};
    QTest::newRow("below nought") << Score{-2, 3} << Score{0, 3};
}

void TestRunFile::theWriterKeepsWithinTheReadersLimits()
{
    // A run made in memory with any score is written as one the report reads; thresholds out of order are left out
    // rather than written as a file the report would refuse.
    QFETCH(Score, given);
    QFETCH(Score, written);
    for (const Thresholds &t : {Thresholds{100, 100, 0}, Thresholds{101, 75, 50}, Thresholds{60, 75, 50}}) {
        RunRecord run = todaysRun();
        run.score = given;
        run.thresholds = t;
        QString why;
        const std::optional<RunRecord> back = results::fromJson(results::toJson(run), &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->score, std::optional(written));
        QCOMPARE(back->thresholds, ordered(t) ? std::optional(t) : std::nullopt);
    }
}

void TestRunFile::aRunIsMarkedByItsOwnThresholds_data()
{
    QTest::addColumn<RunRecord>("run");
    QTest::addColumn<std::optional<int>>("mark");
    // Today's run did 1 of 6 (16.67 %) without a mistake.
    RunRecord lenient = todaysRun();
    lenient.thresholds = Thresholds{17, 17, 16};
    QTest::newRow("its own thresholds") << lenient << std::optional(3);
    lenient.thresholds = Thresholds{17, 16, 0};
    QTest::newRow("its own, another") << lenient << std::optional(4);
    // Without its own, by the defaults; without its score, as it tallies.
    RunRecord older = unmarked(todaysRun());
    older.tasks = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    older.items = {{}, {}, {}};
    QTest::newRow("9 of 10 tallied, by the defaults") << older << std::optional(5);
    older.items = {{}, {}, {{QStringLiteral("=1+2")}}};
    QTest::newRow("8 of 10 tallied, by the defaults") << older << std::optional(4);
    // The score kept wins over the tally: it was the run's when it was written.
    older.score = Score{5, 10};
    QTest::newRow("5 of 10 kept") << older << std::optional(3);
    QTest::newRow("unfinished") << stoppedRun() << std::optional<int>();
}

void TestRunFile::aRunIsMarkedByItsOwnThresholds()
{
    QFETCH(RunRecord, run);
    QFETCH(std::optional<int>, mark);
    QCOMPARE(run.mark(), mark);
}

void TestRunFile::eachThresholdIsMetOnlyFromItsPercentage_data()
{
    QTest::addColumn<Score>("score");
    QTest::addColumn<Thresholds>("thresholds");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("shown"); // the percentage shown
    const Thresholds school = kDefaultThresholds; // 90, 75, 50
    const struct {
        const char *what;
        Score score;
        Thresholds thresholds;
        int mark, shown;
    } rows[] = {
        // Each default threshold met exactly, and missed by the least share a quiz of its size can miss it by.
        {"18 of 20, at the 5's 90 %", {18, 20}, school, 5, 90},
        {"26 of 29, 89.66 %, under the 5's", {26, 29}, school, 4, 89},
        {"15 of 20, at the 4's 75 %", {15, 20}, school, 4, 75},
        {"23 of 31, 74.19 %, under the 4's", {23, 31}, school, 3, 74},
        {"10 of 20, at the 3's 50 %", {10, 20}, school, 3, 50},
        {"15 of 31, 48.39 %, under the 3's", {15, 31}, school, 2, 48},
        {"all of 7", {7, 7}, school, 5, 100},
        {"none of 7", {0, 7}, school, 2, 0},
        // Compared unrounded: 13 of 15 is 86.67 %, shown as 86, and reaches no 87 though it would round to it.
        {"13 of 15 under a 5 of 87", {13, 15}, {87, 71, 43}, 4, 86},
        {"13 of 15 over a 5 of 86", {13, 15}, {86, 71, 43}, 5, 86},
        {"2 of 3 shown rounded down", {2, 3}, {67, 66, 0}, 4, 66},
        // The thresholds at their ends: 0 marks every run 5, 100 only a run without a mistake.
        {"none of 7 by thresholds of 0", {0, 7}, {0, 0, 0}, 5, 0},
        {"6 of 7 by thresholds of 100", {6, 7}, {100, 100, 100}, 2, 85},
        {"7 of 7 by thresholds of 100", {7, 7}, {100, 100, 100}, 5, 100},
        // Equal thresholds leave out the marks between them.
        {"4's equal to 5's", {16, 20}, {80, 80, 40}, 5, 80},
        {"just under equal 4's and 5's", {15, 20}, {80, 80, 40}, 3, 75},
        // The most a run file holds.
        {"31 of 32", {31, 32}, school, 5, 96},
    };
    for (const auto &row : rows)
        QTest::newRow(row.what) << row.score << row.thresholds << row.mark << row.shown;
}

void TestRunFile::eachThresholdIsMetOnlyFromItsPercentage()
{
    QFETCH(Score, score);
    QFETCH(Thresholds, thresholds);
    QFETCH(int, mark);
    QFETCH(int, shown);
    QVERIFY(ordered(thresholds));
    QCOMPARE(quiz::mark(score, thresholds), mark);
    QCOMPARE(shownPercent(score), shown);
    // A finished run with that score in its file is marked the same by its own thresholds.
    RunRecord run = todaysRun();
    run.score = score;
    run.thresholds = thresholds;
    QString why;
    const std::optional<RunRecord> back = results::fromJson(results::toJson(run), &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(back->mark(), std::optional(mark));
}

void TestRunFile::aQuizIdIsWrittenAndReadWithinItsLimit_data()
{
    QTest::addColumn<QJsonValue>("id");
    QTest::addColumn<bool>("taken"); // by the reader; the writer writes it then, and leaves it out otherwise
    const QString longest(pack::kMaxQuizId, u'7');
    QTest::newRow("a UUID") << QJsonValue(QStringLiteral("0f9e8d7c-6b5a-4321-8fed-cba987654321")) << true;
    QTest::newRow("at the limit") << QJsonValue(longest) << true;
    QTest::newRow("one past it") << QJsonValue(longest + u'7') << false;
    QTest::newRow("one character") << QJsonValue(QStringLiteral("a")) << true;
    QTest::newRow("empty") << QJsonValue(QString()) << false;
    QTest::newRow("a name written by hand") << QJsonValue(QStringLiteral("electric-7b")) << true;
    QTest::newRow("upper case") << QJsonValue(QStringLiteral("0F9E8D7C")) << false;
    QTest::newRow("braced") << QJsonValue(QStringLiteral("{0f9e8d7c}")) << false;
    QTest::newRow("markup") << QJsonValue(QStringLiteral("<b>&amp;")) << false;
    QTest::newRow("a formula") << QJsonValue(QStringLiteral("=1+2")) << false;
    QTest::newRow("a tab") << QJsonValue(QStringLiteral("ab\tcd")) << false;
    QTest::newRow("Cyrillic") << QJsonValue(QStringLiteral("тест")) << false;
    QTest::newRow("a number") << QJsonValue(7) << false;
}

void TestRunFile::aQuizIdIsWrittenAndReadWithinItsLimit()
{
    QFETCH(QJsonValue, id);
    QFETCH(bool, taken);
    const QByteArray json = changed(runFile(kToday), QStringLiteral("quiz"),
                                    [&](QJsonObject &o) { o.insert(QStringLiteral("id"), id); });
    QString why;
    const std::optional<RunRecord> read = results::fromJson(json, &why);
    QCOMPARE(bool(read), taken);
    if (read)
        QCOMPARE(read->id, id.toString());
    else
        QVERIFY2(why.startsWith(QLatin1String("a run file with a value missing")), qPrintable(why));
    // What the writer writes of such a run, the reader reads back: the id kept, or a run without one.
    if (id.isString()) {
        RunRecord run = todaysRun();
        run.id = id.toString();
        const std::optional<RunRecord> back = results::fromJson(results::toJson(run), &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->id, taken ? id.toString() : QString());
    }
}

void TestRunFile::aSeedIsWrittenAndReadWithinItsLimits_data()
{
    QTest::addColumn<QJsonValue>("seed"); // undefined: no key
    QTest::addColumn<std::optional<qint64>>("read"); // none: refused, unless seed is undefined too
    using S = std::optional<qint64>;
    QTest::newRow("none: a quiz that does not shuffle") << QJsonValue(QJsonValue::Undefined) << S();
    QTest::newRow("0") << QJsonValue(0) << S(0);
    QTest::newRow("-1") << QJsonValue(-1) << S();
    QTest::newRow("the largest") << QJsonValue(4294967295.0) << S(4294967295);
    QTest::newRow("one past it") << QJsonValue(4294967296.0) << S();
    QTest::newRow("not whole") << QJsonValue(12.5) << S();
    QTest::newRow("as text") << QJsonValue(QStringLiteral("12")) << S();
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << S();
}

void TestRunFile::aSeedIsWrittenAndReadWithinItsLimits()
{
    // A seed is a whole number of 32 bits; the writer's seeds at both ends are the reader's.
    QFETCH(QJsonValue, seed);
    QFETCH(std::optional<qint64>, read);
    const QByteArray json = changed(runFile(kToday), QString(), [&](QJsonObject &o) {
        if (!seed.isUndefined())
            o.insert(QStringLiteral("seed"), seed);
    });
    QString why;
    const std::optional<RunRecord> back = results::fromJson(json, &why);
    QCOMPARE(bool(back), read.has_value() || seed.isUndefined());
    if (!back) {
        QVERIFY2(why.startsWith(QLatin1String("a run file with a value missing")), qPrintable(why));
        return;
    }
    QCOMPARE(back->seed.has_value(), read.has_value());
    if (!read)
        return;
    QCOMPARE(qint64(*back->seed), *read);
    QVERIFY2(results::toJson(*back).contains(QStringLiteral("\"seed\": %1").arg(*read).toUtf8()),
             results::toJson(*back).constData());
    const std::optional<RunRecord> again = results::fromJson(results::toJson(*back), &why);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(again->seed, back->seed);
}

QTEST_GUILESS_MAIN(TestRunFile)
#include "tst_runfile.moc"
