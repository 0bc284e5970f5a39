// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/run.h"

#include "pack/newfile.h"
#include "pack/quizid.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>
#include <type_traits>
#include <unistd.h>

namespace quiz::results {

namespace {

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Whether a run file must have a key. The keys of the first format are required; a key added since is optional, and
// a file written before it is read with the key's default, so that no run already kept is taken for a damaged one.
enum class Need { Required, Optional };

// One key of an object in a run file and where its value is kept in a record of type R: the run, a task or a final
// test's item. The writer writes the keys of an object's table and the reader reads them; a key no table names is
// passed over, so that a file of a later version, which may add keys, is read all the same.
template <typename R>
struct Key {
    using Record = R;
    QLatin1String name;
    Need need;
    QJsonValue absent; // an optional key's default: read as if the file gave it
    QJsonValue (*write)(const R &); // an undefined value leaves the key out
    bool (*read)(const QJsonValue &, R &); // false when the value is of the wrong kind or past its limit
};

// The kinds of value a run file holds, each written within the limit it is read with, so that a run written is
// never one the report refuses.
template <int max>
struct Text {
    static QJsonValue write(const QString &text) { return keptText(text, max); }
    static bool read(const QJsonValue &v, QString &text)
    {
        text = v.toString();
        return v.isString() && text.size() <= max;
    }
};

// A quiz's id, or none: the writer leaves out what the reader would refuse.
struct QuizId {
    static QJsonValue write(const QString &id) { return pack::isQuizId(id) ? QJsonValue(id) : QJsonValue::Undefined; }
    static bool read(const QJsonValue &v, QString &id)
    {
        id = v.toString();
        return v.isUndefined() || (v.isString() && pack::isQuizId(id));
    }
};

struct Count {
    static QJsonValue write(int n) { return std::clamp(n, 0, kMaxRunCount); }
    static bool read(const QJsonValue &v, int &n)
    {
        n = v.toInt();
        return v.isDouble() && v.toDouble() == double(n) && n >= 0 && n <= kMaxRunCount;
    }
};

struct Flag {
    static QJsonValue write(bool b) { return b; }
    static bool read(const QJsonValue &v, bool &b)
    {
        b = v.toBool();
        return v.isBool();
    }
};

struct Date {
    static QJsonValue write(const QDateTime &t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate); }
    static bool read(const QJsonValue &v, QDateTime &t)
    {
        t = QDateTime::fromString(v.toString(), Qt::ISODate);
        return v.isString() && t.isValid();
    }
};

// A whole number from min to max, as a score or a threshold is kept.
bool wholeIn(const QJsonValue &v, int min, int max, int &n)
{
    n = v.toInt();
    return v.isDouble() && v.toDouble() == double(n) && n >= min && n <= max;
}

// A run's score: of at least one task, never more clean than there are.
struct ScoreValue {
    static QJsonValue write(const std::optional<Score> &s)
    {
        if (!s)
            return QJsonValue::Undefined;
        const int of = std::clamp(s->of, 1, kMaxRunScored);
        return QJsonObject{{QLatin1String("clean"), std::clamp(s->clean, 0, of)}, {QLatin1String("of"), of}};
    }
    static bool read(const QJsonValue &v, std::optional<Score> &s)
    {
        s.reset();
        if (v.isUndefined())
            return true;
        const QJsonObject o = v.toObject();
        Score read;
        if (!v.isObject() || !wholeIn(o.value(QLatin1String("of")), 1, kMaxRunScored, read.of)
            || !wholeIn(o.value(QLatin1String("clean")), 0, read.of, read.clean))
            return false;
        s = read;
        return true;
    }
};

// The thresholds a run was marked by, in the order a quiz may give them.
struct ThresholdsValue {
    static constexpr std::pair<const char *, int Thresholds::*> kEach[] = {
        {"five", &Thresholds::five}, {"four", &Thresholds::four}, {"three", &Thresholds::three}};
    static QJsonValue write(const std::optional<Thresholds> &t)
    {
        // A quiz never gives thresholds out of order; one made in memory that does is left out, not written wrong.
        if (!t || !ordered(*t))
            return QJsonValue::Undefined;
        QJsonObject out;
        for (const auto &[name, member] : kEach)
            out.insert(QLatin1String(name), (*t).*member);
        return out;
    }
    static bool read(const QJsonValue &v, std::optional<Thresholds> &t)
    {
        t.reset();
        if (v.isUndefined())
            return true;
        const QJsonObject o = v.toObject();
        Thresholds read;
        if (!v.isObject())
            return false;
        for (const auto &[name, member] : kEach)
            if (!wholeIn(o.value(QLatin1String(name)), 0, kMaxThreshold, read.*member))
                return false;
        if (!ordered(read))
            return false;
        t = read;
        return true;
    }
};

// A seed: a whole number of 32 bits, as the run drew it; left out when the run drew none.
struct SeedValue {
    static QJsonValue write(const std::optional<std::uint32_t> &s)
    {
        return s ? QJsonValue(qint64(*s)) : QJsonValue(QJsonValue::Undefined);
    }
    static bool read(const QJsonValue &v, std::optional<std::uint32_t> &s)
    {
        s.reset();
        if (v.isUndefined())
            return true;
        const double d = v.toDouble();
        if (!v.isDouble() || d != std::floor(d) || d < 0 || d > double(std::numeric_limits<std::uint32_t>::max()))
            return false;
        s = std::uint32_t(d);
        return true;
    }
};

// At most max values of the kind Of.
template <typename Of, int max>
struct List {
    template <typename T>
    static QJsonValue write(const QList<T> &values)
    {
        QJsonArray out;
        for (const T &value : values.mid(0, max))
            out.append(Of::write(value));
        return out;
    }
    template <typename T>
    static bool read(const QJsonValue &v, QList<T> &values)
    {
        const QJsonArray in = v.toArray();
        if (!v.isArray() || in.size() > max)
            return false;
        values.resize(in.size());
        for (qsizetype i = 0; i < in.size(); ++i)
            if (!Of::read(in[i], values[i]))
                return false;
        return true;
    }
};

// An object of the table of keys given.
template <const auto &keys>
struct Object {
    using R = typename std::remove_cvref_t<decltype(keys[0])>::Record;
    static QJsonValue write(const R &record)
    {
        QJsonObject out;
        for (const Key<R> &key : keys)
            if (const QJsonValue v = key.write(record); !v.isUndefined())
                out.insert(key.name, v);
        return out;
    }
    static bool read(const QJsonValue &v, R &record)
    {
        const QJsonObject in = v.toObject();
        if (!v.isObject())
            return false;
        for (const Key<R> &key : keys) {
            const bool given = in.contains(key.name);
            if (!given && key.need == Need::Required)
                return false;
            if (!key.read(given ? in.value(key.name) : key.absent, record))
                return false;
        }
        return true;
    }
};

template <typename R, typename T>
R recordOf(T R::*);

// A key whose value, of the kind given, is kept in the member of its record.
template <typename Kind, auto member>
auto key(const char *name, Need need = Need::Required, const QJsonValue &absent = {})
{
    using R = decltype(recordOf(member));
    return Key<R>{QLatin1String(name), need, absent, [](const R &r) { return Kind::write(r.*member); },
                  [](const QJsonValue &v, R &r) { return Kind::read(v, r.*member); }};
}

// A key whose value is an object of keys of the same record.
template <const auto &keys>
auto group(const char *name)
{
    using O = Object<keys>;
    return Key<typename O::R>{QLatin1String(name), Need::Required, {}, O::write, O::read};
}

// The keys of each object of a run file, for the writer and the reader alike. A key a later version adds goes in
// its object's table as Need::Optional, with the default that reads a file written before it as that version would
// have written the run.
const Key<TaskRecord> kTaskKeys[] = {
    key<Count, &TaskRecord::seconds>("seconds"),
    key<Count, &TaskRecord::wrongPairs>("wrongPairs"),
    key<Count, &TaskRecord::wrongNames>("wrongNames"),
    // The report names a task by it; runs were kept without it at first.
    key<Text<kMaxEntryLength>, &TaskRecord::answer>("answer", Need::Optional, QString()),
};
const Key<ItemRecord> kItemKeys[] = {
    key<List<Text<kMaxEntryLength>, kMaxWrongEntries>, &ItemRecord::wrong>("wrong"),
    // The report names an item by it; runs were kept without it at first.
    key<Text<kMaxEntryLength>, &ItemRecord::answer>("answer", Need::Optional, QString()),
};
const Key<RunRecord> kQuizKeys[] = {
    key<Text<kMaxRunTitle>, &RunRecord::title>("title"),
    key<Text<kMaxRunChecksum>, &RunRecord::checksum>("checksum"),
    // Runs of every version of a quiz are reported together by it; runs were kept without it at first.
    key<QuizId, &RunRecord::id>("id", Need::Optional, QJsonValue::Undefined),
};
const Key<RunRecord> kPupilKeys[] = {
    key<Text<kMaxPupilText>, &RunRecord::name>("name"),
    key<Text<kMaxPupilText>, &RunRecord::group>("class"),
};
const Key<RunRecord> kFinalKeys[] = {
    key<Count, &RunRecord::finalSeconds>("seconds"),
    key<List<Object<kItemKeys>, kMaxRunItems>, &RunRecord::items>("items"),
};
const Key<RunRecord> kRunKeys[] = {
    group<kQuizKeys>("quiz"),
    group<kPupilKeys>("pupil"),
    key<Date, &RunRecord::start>("start"),
    key<Date, &RunRecord::end>("end"),
    key<Count, &RunRecord::seconds>("seconds"),
    key<List<Object<kTaskKeys>, kMaxRunTasks>, &RunRecord::tasks>("tasks"),
    // Left out when the quiz has no final test: that is its default.
    {QLatin1String("final"), Need::Optional, QJsonValue::Undefined,
     [](const RunRecord &r) { return r.hasFinal ? Object<kFinalKeys>::write(r) : QJsonValue::Undefined; },
     [](const QJsonValue &v, RunRecord &r) {
         r.hasFinal = !v.isUndefined();
         return !r.hasFinal || Object<kFinalKeys>::read(v, r);
     }},
    // Runs were kept only once finished before an unfinished one was.
    key<Flag, &RunRecord::finished>("finished", Need::Optional, true),
    // Runs were kept without their score and thresholds before runs were marked.
    key<ScoreValue, &RunRecord::score>("score", Need::Optional, QJsonValue::Undefined),
    key<ThresholdsValue, &RunRecord::thresholds>("marking", Need::Optional, QJsonValue::Undefined),
    // Only a run of a quiz that shuffles draws one.
    key<SeedValue, &RunRecord::seed>("seed", Need::Optional, QJsonValue::Undefined),
};

// Each format a run file has had, by the number its "format" key gives, and how a file of it is read. A version
// that adds a key keeps the format, as an older reader passes over the key; only a change an older reader would
// misread or refuse (a key that comes to mean something else, or one it must have left out) takes a new format, read
// here beside the formats before it.
struct Format {
    int number;
    bool (*read)(const QJsonValue &, RunRecord &);
};
const Format kFormats[] = {{kRunFormat, Object<kRunKeys>::read}};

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

QString cannotWrite(const QString &dir, int error)
{
    return QCoreApplication::translate("quiz::results::Run", "the run cannot be written into %1: %2")
        .arg(dir, errnoText(error));
}

QString cannotOpen(const QString &dir, const pack::OutputFolder &folder)
{
    return QCoreApplication::translate("quiz::results::Run", "the results folder %1 cannot be opened: %2")
        .arg(dir, errnoText(folder.openError()));
}

// The run written as writeRun tells, without the clean-up.
Written place(const pack::OutputFolder &folder, const QString &dir, const RunRecord &run, const QString &computer)
{
    const auto cannot = [&](int error) { return Written{{}, cannotWrite(dir, error)}; };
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

Score RunRecord::tally() const
{
    Score s{.of = int(tasks.size() + items.size())};
    for (const TaskRecord &t : tasks)
        s.clean += t.wrongPairs == 0 && t.wrongNames == 0;
    for (const ItemRecord &i : items)
        s.clean += i.wrong.isEmpty();
    return s;
}

std::optional<Score> RunRecord::finalScore() const
{
    if (!finished)
        return std::nullopt;
    const Score s = score.value_or(tally());
    return valid(s) ? std::optional(s) : std::nullopt;
}

std::optional<int> RunRecord::mark() const
{
    const auto s = finalScore();
    return s ? std::optional(quiz::mark(*s, thresholds.value_or(kDefaultThresholds))) : std::nullopt;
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
    QJsonObject root = Object<kRunKeys>::write(run).toObject();
    root.insert(QLatin1String("format"), kRunFormat);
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
    const QJsonValue format = doc.object().value(QLatin1String("format"));
    const auto known = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&](const Format &f) { return format == QJsonValue(f.number); });
    if (known == std::end(kFormats))
        return refuse(
            QCoreApplication::translate("quiz::results::Run", "not a run of this program's format %1").arg(kRunFormat));
    RunRecord run;
    if (!known->read(doc.object(), run))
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
        .arg(run.start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")), safeForFileNames(computer, 30),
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
        return {{}, cannotOpen(dir, folder)};
    const Written out = place(folder, dir, run, computer);
    removeStaleTemporaries(folder);
    return out;
}

Written rewriteRun(const QString &dir, const QString &file, const RunRecord &run)
{
    const pack::OutputFolder folder(dir);
    if (!folder.isOpen())
        return {{}, cannotOpen(dir, folder)};
    // Under a run's temporary name, so that one a killed writer leaves is cleared away as writeRun's are.
    const QString temporary = temporaryRunName(::getpid());
    int error = folder.writeNewSynced(temporary, toJson(run));
    if (error && error != EEXIST)
        folder.remove(temporary);
    if (!error)
        error = folder.replace(temporary, file);
    return error ? Written{{}, cannotWrite(dir, error)} : Written{file, {}};
}

} // namespace quiz::results
