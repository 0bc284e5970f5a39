// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/run.h"

#include "pack/newfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace quiz::results {

namespace {

QString isoDate(const QDateTime &t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate); }

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A count as the reader takes it back.
int kept(int n) { return std::clamp(n, 0, kMaxRunCount); }

// This computer's host name as a part of a file name, when it is a plain one (letters, digits, '-' and '.', as host
// names are); empty otherwise, as a name made safe could be another computer's too.
QString hostForNames()
{
    static const QString host = [] {
        const QString name = QSysInfo::machineHostName();
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,63}$"));
        return plain.match(name).hasMatch() ? name : QString();
    }();
    return host;
}

// Whether the hidden file name, seen as st, is a run's temporary that its writer left behind for good.
bool isStale(const QString &name, const struct ::stat &st)
{
    if (!name.startsWith(QLatin1String(".run-")) || !name.endsWith(QLatin1String(".tmp")) || !S_ISREG(st.st_mode))
        return false;
    static const QRegularExpression ours(QStringLiteral("^\\.run-(.+)-([0-9]{1,9})-[0-9a-f]{16}\\.tmp$"));
    const QRegularExpressionMatch m = ours.match(name);
    const QString host = hostForNames();
    const qint64 age = qint64(std::time(nullptr)) - qint64(st.st_mtime);
    if (m.hasMatch() && !host.isEmpty() && m.captured(1) == host) {
        // Written on this computer: its writer is judged by its process, however old the file, after a grace.
        const pid_t pid = pid_t(m.captured(2).toInt());
        return pid > 0 && age >= kDeadWriterGraceSeconds && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    return age >= kStaleTemporarySeconds;
}

void removeStaleTemporaries(const pack::OutputFolder &folder)
{
    int error = 0;
    const std::optional<QStringList> names = folder.names(&error);
    if (!names) // a drop box: the temporaries wait for someone who may list it
        return;
    for (const QString &name : *names) {
        struct ::stat st { };
        if (name.startsWith(QLatin1String(".run-")) && folder.status(name, &st) == 0 && isStale(name, st))
            folder.remove(name); // another may have removed it first, or it is not ours to remove: either is well
    }
}

// The run written as writeRun tells, without the clean-up.
Written place(const pack::OutputFolder &folder, const QString &dir, const RunRecord &run, const QString &computer)
{
    const auto cannot = [&](int error) {
        return Written{{},
                       QCoreApplication::translate("quiz::results::Run", "the run cannot be written into %1: %2")
                           .arg(dir, errnoText(error))};
    };
    // Hidden while it is written, so that a report never reads half a run.
    const QString temporary = temporaryRunName(::getpid());
    if (const int error = folder.writeNewSynced(temporary, toJson(run))) {
        if (error != EEXIST) // what is there is not this run's
            folder.remove(temporary);
        return cannot(error);
    }
    const QString name = runFileName(run, computer);
    int error = EEXIST;
    for (int n = 1; n <= 1000 && error == EEXIST; ++n) {
        const QString numbered = n == 1 ? name : QString(name).insert(name.size() - 5, QStringLiteral("-%1").arg(n));
        error = folder.moveWhereNone(temporary, numbered);
        if (error == 0)
            return {numbered, {}};
    }
    folder.remove(temporary);
    return cannot(error);
}

} // namespace

qint64 RunRecord::mistakes() const
{
    // A record read from a file is bounded, but one made in memory may hold any int: summed in 64 bits, each part
    // of it is.
    qint64 n = 0;
    for (const TaskRecord &t : tasks)
        n += qint64(t.wrongPairs) + t.wrongNames;
    for (const ItemRecord &i : items)
        n += i.wrong.size();
    return n;
}

QString keptText(const QString &text, int max)
{
    QString out = text.left(max);
    if (out.size() < text.size() && !out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    return out;
}

QByteArray toJson(const RunRecord &run)
{
    QJsonArray tasks;
    for (const TaskRecord &t : run.tasks.mid(0, kMaxRunTasks))
        tasks.append(QJsonObject{{QStringLiteral("seconds"), kept(t.seconds)},
                                 {QStringLiteral("wrongPairs"), kept(t.wrongPairs)},
                                 {QStringLiteral("wrongNames"), kept(t.wrongNames)}});
    QJsonObject root{
        {QStringLiteral("format"), kRunFormat},
        {QStringLiteral("quiz"),
         QJsonObject{{QStringLiteral("title"), keptText(run.title, kMaxRunTitle)},
                     {QStringLiteral("checksum"), keptText(run.checksum, kMaxRunChecksum)}}},
        {QStringLiteral("pupil"),
         QJsonObject{{QStringLiteral("name"), keptText(run.name, kMaxPupilText)},
                     {QStringLiteral("class"), keptText(run.group, kMaxPupilText)}}},
        {QStringLiteral("start"), isoDate(run.start)},
        {QStringLiteral("end"), isoDate(run.end)},
        {QStringLiteral("seconds"), kept(run.seconds)},
        {QStringLiteral("tasks"), tasks},
    };
    if (run.hasFinal) {
        QJsonArray items;
        for (const ItemRecord &i : run.items.mid(0, kMaxRunItems)) {
            QJsonArray wrong;
            for (const QString &entry : i.wrong.mid(0, kMaxWrongEntries))
                wrong.append(keptText(entry, kMaxEntryLength));
            items.append(QJsonObject{{QStringLiteral("wrong"), wrong}});
        }
        root.insert(QStringLiteral("final"),
                    QJsonObject{{QStringLiteral("seconds"), kept(run.finalSeconds)}, {QStringLiteral("items"), items}});
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<RunRecord> fromJson(const QByteArray &json, QString *why)
{
    const auto refuse = [why](const QString &what) {
        *why = what;
        return std::nullopt;
    };
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return refuse(QCoreApplication::translate("quiz::results::Run", "not JSON text, or cut short: %1")
                          .arg(parsed.errorString()));
    if (!doc.isObject())
        return refuse(QCoreApplication::translate("quiz::results::Run", "not a run: no JSON object"));
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")) != QJsonValue(kRunFormat))
        return refuse(
            QCoreApplication::translate("quiz::results::Run", "not a run of this program's format %1").arg(kRunFormat));
    bool good = true;
    const auto text = [&](const QJsonValue &v, int max) {
        good = good && v.isString() && v.toString().size() <= max;
        return v.toString();
    };
    const auto count = [&](const QJsonValue &v) {
        good = good && v.isDouble() && v.toDouble() == double(v.toInt()) && v.toInt() >= 0 && v.toInt() <= kMaxRunCount;
        return v.toInt();
    };
    const auto date = [&](const QJsonValue &v) {
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODate);
        good = good && v.isString() && t.isValid();
        return t;
    };
    RunRecord run;
    const QJsonObject quiz = root.value(QLatin1String("quiz")).toObject();
    run.title = text(quiz.value(QLatin1String("title")), kMaxRunTitle);
    run.checksum = text(quiz.value(QLatin1String("checksum")), kMaxRunChecksum);
    const QJsonObject pupil = root.value(QLatin1String("pupil")).toObject();
    run.name = text(pupil.value(QLatin1String("name")), kMaxPupilText);
    run.group = text(pupil.value(QLatin1String("class")), kMaxPupilText);
    run.start = date(root.value(QLatin1String("start")));
    run.end = date(root.value(QLatin1String("end")));
    run.seconds = count(root.value(QLatin1String("seconds")));
    const QJsonArray tasks = root.value(QLatin1String("tasks")).toArray();
    good = good && root.value(QLatin1String("tasks")).isArray() && tasks.size() <= kMaxRunTasks;
    for (const QJsonValue &v : tasks) {
        const QJsonObject t = v.toObject();
        run.tasks.push_back({count(t.value(QLatin1String("seconds"))), count(t.value(QLatin1String("wrongPairs"))),
                             count(t.value(QLatin1String("wrongNames")))});
    }
    if (root.contains(QLatin1String("final"))) {
        run.hasFinal = true;
        const QJsonObject test = root.value(QLatin1String("final")).toObject();
        run.finalSeconds = count(test.value(QLatin1String("seconds")));
        const QJsonArray items = test.value(QLatin1String("items")).toArray();
        good = good && items.size() <= kMaxRunItems;
        for (const QJsonValue &v : items) {
            ItemRecord item;
            const QJsonArray wrong = v.toObject().value(QLatin1String("wrong")).toArray();
            good = good && v.toObject().value(QLatin1String("wrong")).isArray() && wrong.size() <= kMaxWrongEntries;
            for (const QJsonValue &w : wrong)
                item.wrong.push_back(text(w, kMaxEntryLength));
            run.items.push_back(item);
        }
    }
    if (!good)
        return refuse(QCoreApplication::translate(
            "quiz::results::Run", "a run file with a value missing, of the wrong kind or out of range"));
    return run;
}

QString safeForFileNames(const QString &text, int max)
{
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && !c.isSurrogate())
            out += c;
        else if (!out.endsWith(u'-'))
            out += u'-';
    }
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    out = out.left(max);
    while (out.endsWith(u'-'))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("x") : out;
}

QString runFileName(const RunRecord &run, const QString &computer)
{
    return QStringLiteral("%1_%2_%3.json")
        .arg(run.end.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")), safeForFileNames(computer, 30),
             safeForFileNames(run.name, 40));
}

QString temporaryRunName(qint64 pid)
{
    const QString host = hostForNames();
    const QString random = QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    return host.isEmpty() ? QStringLiteral(".run-%1-%2.tmp").arg(QString::number(pid), random)
                          : QStringLiteral(".run-%1-%2-%3.tmp").arg(host, QString::number(pid), random);
}

Written writeRun(const QString &dir, const RunRecord &run, const QString &computer)
{
    const pack::OutputFolder folder(dir);
    if (!folder.isOpen())
        return {{},
                QCoreApplication::translate("quiz::results::Run", "the results folder %1 cannot be opened: %2")
                    .arg(dir, errnoText(folder.openError()))};
    const Written out = place(folder, dir, run, computer);
    removeStaleTemporaries(folder);
    return out;
}

} // namespace quiz::results
