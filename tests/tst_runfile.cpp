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

Q_DECLARE_METATYPE(RunRecord)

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
                      {{QStringLiteral("ваттметр")}, QStringLiteral("омметр <R>")}}};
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
    void aQuizIdIsWrittenAndReadWithinItsLimit_data();
    void aQuizIdIsWrittenAndReadWithinItsLimit();
};

void TestRunFile::everyVersionsFileIsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<RunRecord>("run");
    // Written by the first version's writer, of a quiz with no final test.
    QTest::newRow("format 1, first version") << QStringLiteral("format1-first-version.json") << firstVersionsRun();
    // Written before a run was kept unfinished: every run it kept was finished.
    QTest::newRow("format 1, before unfinished runs") << QStringLiteral("format1.json") << withoutAnswers(todaysRun());
    // Written before final test items were named.
    QTest::newRow("format 1, tasks named") << QStringLiteral("format1-tasks-named.json")
                                            << withoutItemAnswers(withoutId(todaysRun()));
    QTest::newRow("format 1, before quiz ids") << QStringLiteral("format1-finished.json") << withoutId(todaysRun());
    QTest::newRow("format 1, today") << kToday << todaysRun();
    QTest::newRow("format 1, today, unfinished") << QStringLiteral("format1-unfinished.json") << stoppedRun();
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
    QCOMPARE(paths.size(), 34);
    RunRecord withoutFinal = todaysRun();
    withoutFinal.hasFinal = false;
    withoutFinal.finalSeconds = 0;
    withoutFinal.items.clear();
    for (const QString &path : paths) {
        if (path == u"final")
            QTest::addRow("without %s", qPrintable(path)) << path << true << withoutFinal << QString();
        else if (path == u"finished")
            QTest::addRow("without %s", qPrintable(path)) << path << true << todaysRun() << QString();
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

QTEST_GUILESS_MAIN(TestRunFile)
#include "tst_runfile.moc"
