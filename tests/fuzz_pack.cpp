// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fuzzer for teachers' packs: the built-in quiz exported as a pack, then
// spoiled at random (its quiz.json cut short, values of other kinds, odd
// numbers, deep nesting, stray bytes, keys taken out, lists past their
// limits, long and strange texts; pictures damaged, gone, or made folders,
// links and pipes) and read back. A pack must be refused with clear
// problems, or run: every screen of it shown and drawn. Reading must leave
// the folder as it was. Seeded and reproducible: a failure prints the seed
// and the case to replay, and keeps the case's quiz.json in the temp folder.
//
//   fuzz_pack [--seed N] [--cases N] [--case K] [--json FILE] [--archive] [--verbose]
//
// --case runs case K of the seed alone; --json reads FILE as the quiz.json
// of the exported pack, spoiled no further. --archive zips each case's
// folder into an .iqpack, links, pipes and folders said so in their
// entries, and spoils the archive further at random (entries said to be
// devices, pipes, sockets or links, names leading out, bytes damaged or cut).

#include "builtin/pictures.h"
#include "builtin/export.h"
#include "pack/pack.h"
#include "quiztest.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include <zip.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

using namespace quiz;

namespace {

// The pack's document, and the target of the faults made on it.
const QString kQuizFile = QStringLiteral("quiz.json");

// What is printed if the process dies in a case: written before the case
// runs, printed by the signal handlers (or the sanitizers' last words).
char g_lastWords[2048];

// Uses only strlen and write so that it can run inside a signal handler. It prints nothing when
// the buffer is empty, as it is between cases.
void sayLastWords()
{
    if (const std::size_t n = std::strlen(g_lastWords))
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, g_lastWords, n);
}

// _exit skips destructors, so QTemporaryDir never removes the folder and the dying case's pack
// stays on disk; the exit status is 1.
extern "C" void onFatalSignal(int)
{
    sayLastWords();
    ::_exit(1);
}

// SIGABRT is caught in every build, which also covers keepQtMessage's abort on a fatal message.
// The fault signals are caught here only without AddressSanitizer, which installs its own
// handlers.
void listenForDeath()
{
    std::signal(SIGABRT, onFatalSignal);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers report faults themselves; they say ours as they end.
    __sanitizer_set_death_callback(sayLastWords);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, onFatalSignal);
#endif
}

// Qt's own warnings while reading: kept for a failure's report, not printed.
QStringList g_qtSaid;
// Counts every non-fatal Qt message, while g_qtSaid keeps only the first 50.
long g_qtSaidTotal = 0;
bool g_verbose = false;

// A fatal message is printed and turned into an abort, so the SIGABRT handler still prints the
// case's last words. Others are counted, echoed in verbose mode cut to 300 characters, and kept
// for a failure's report up to 50.
void keepQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
    ++g_qtSaidTotal;
    if (g_verbose)
        std::printf("    Qt: %s\n", qPrintable(message.left(300)));
    if (g_qtSaid.size() < 50)
        g_qtSaid << message;
}

// A place in a JSON document: keys and indexes from its root.
struct Step {
    QString key;
    // When index is -1 the step is the object key.
    qsizetype index = -1; // an array's entry when not -1
};
using Path = QList<Step>;

// Keys after the first are joined by dots and indexes are bracketed. The path tasks, [0], caption
// gives "tasks[0].caption", and an empty path gives "the root".
QString pathText(const Path &path)
{
    QString text;
    for (const Step &s : path)
        text += s.index >= 0 ? QStringLiteral("[%1]").arg(s.index) : (text.isEmpty() ? s.key : u'.' + s.key);
    return text.isEmpty() ? QStringLiteral("the root") : text;
}

// Pre-order: a value's path is added before its children's, and the root comes first as the empty
// path. path is used as a stack, pushed and popped around each child.
void walk(const QJsonValue &v, Path &path, QList<Path> &out)
{
    out << path;
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            path << Step{it.key()};
            walk(it.value(), path, out);
            path.removeLast();
        }
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            path << Step{{}, i};
            walk(a[i], path, out);
            path.removeLast();
        }
    }
}

// A missing key or an index out of range gives an undefined value rather than failing.
QJsonValue valueAt(QJsonValue v, const Path &path)
{
    for (const Step &s : path)
        v = s.index >= 0 ? v.toArray().at(s.index) : v.toObject().value(s.key);
    return v;
}

// The document with the value at path replaced, or taken out when value is undefined.
QJsonValue setAt(const QJsonValue &at, const Path &path, qsizetype i, const QJsonValue &value)
{
    // QJsonValue holds copies, so each level is rebuilt on the way back up and returned. An
    // undefined value removes the entry. Removing from an array shifts later indexes, which is why
    // every mutation collects its paths afresh from the current root.
    if (i == path.size())
        return value;
    const Step &s = path[i];
    if (s.index >= 0) {
        QJsonArray a = at.toArray();
        const QJsonValue v = setAt(a.at(s.index), path, i + 1, value);
        if (v.isUndefined())
            a.removeAt(s.index);
        else
            a[s.index] = v;
        return a;
    }
    QJsonObject o = at.toObject();
    const QJsonValue v = setAt(o.value(s.key), path, i + 1, value);
    if (v.isUndefined())
        o.remove(s.key);
    else
        o[s.key] = v;
    return o;
}

// Relies on QJsonValue::Type numbering Null through Object as 0 to 5; Undefined lies outside that
// range.
QString kindOf(const QJsonValue &v)
{
    static const char *const names[] = {"null", "bool", "number", "string", "array", "object"};
    const int t = v.type();
    return t >= 0 && t < 6 ? QLatin1String(names[t]) : QStringLiteral("undefined");
}


// True only when the file opened and every byte was written.
bool writeFile(const QString &file, const QByteArray &data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Gives an empty array on failure, the same as for an empty file.
QByteArray readFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Random choices, all from one generator.
struct Dice {
    QRandomGenerator gen;
    // bounded(n) needs n above zero, so oneOf must be given a non-empty list.
    int pick(int n) { return int(gen.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T>
    const T &oneOf(const QList<T> &list) { return list[pick(int(list.size()))]; }
};

// Half the bytes come from the fixed set below and half are uniform over 0 to 255. The explicit
// length 19 is needed because the set holds a NUL, where the constructor would otherwise stop.
QByteArray randomBytes(Dice &dice, int n)
{
    static const QByteArray telling("\"\\{}[],:\0\xff\xc0\xe2\x80\xd0\n<>&/", 19);
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += dice.chance(50) ? telling[dice.pick(int(telling.size()))] : char(dice.pick(256));
    return bytes;
}

// A few bytes overwritten, put in or taken out; says which.
QString damageBytes(Dice &dice, QByteArray &data)
{
    // One to eight edits, each at a position from 0 to size inclusive and one to four bytes long.
    QStringList done;
    for (int i = dice.pick(8) + 1; i > 0; --i) {
        const int at = dice.pick(int(data.size()) + 1);
        const int n = dice.pick(4) + 1;
        switch (dice.pick(3)) {
        case 0:
            // Overwrites only inside the data, and the replacement is clipped so the size never
            // changes. With size 10, at 8 and n 4, bytes 8 and 9 are replaced by two random bytes.
            if (at < data.size()) {
                data.replace(at, n, randomBytes(dice, n).left(data.size() - at));
                done << QStringLiteral("overwrote %1 at %2").arg(n).arg(at);
            }
            break;
        case 1:
            data.insert(at, randomBytes(dice, n));
            done << QStringLiteral("put in %1 at %2").arg(n).arg(at);
            break;
        default:
            data.remove(at, n);
            done << QStringLiteral("took out %1 at %2").arg(n).arg(at);
            break;
        }
    }
    return done.join(QStringLiteral(", "));
}

// One case: what was done to the exported pack, and the pack as it became.
struct Case {
    // The document as mutated so far; runCase serializes it once all mutations are done.
    QJsonValue root;
    // Each placeholder is a string value in root; after serialization its quoted form is replaced
    // by raw text that QJsonValue could not hold, such as invalid numbers or unbalanced nesting.
    std::vector<std::pair<QString, QByteArray>> raw; // a placeholder string value and the JSON text it stands for
    QByteArray json;                   // quiz.json as written
    // Edits of quiz.json's bytes, run in order after the raw texts are spliced in.
    std::vector<std::function<void(QByteArray &)>> textEdits;
    // Edits of the case's pack folder, run in order after quiz.json is written, so a later fault
    // can undo an earlier one.
    std::vector<std::function<void(const QString &dir)>> fileEdits;
    QStringList done;
};

// Each case reseeds m_dice from the seed and case number, so case k comes out the same whether it
// is run alone or in a sequence. The mutators record their work in a Case, and runCase builds the
// pack, loads it and checks the rules.
class Fuzzer {
public:
    // m_original is the exported quiz.json; if it fails to parse, it is an empty object.
    Fuzzer(quint32 seed, const QString &exported, QStringList pictures, const QString &top)
        : m_seed(seed), m_exported(exported), m_pictures(std::move(pictures)), m_top(top),
          m_original(QJsonDocument::fromJson(readFile(QDir(exported).filePath(kQuizFile))).object())
    {
    }

    // Runs case k; false, with the reason printed, if a rule broke.
    bool runCase(int k, const QByteArray *json = nullptr);

    bool verbose = false;
    bool archive = false; // each case read as an .iqpack of its folder
    // Totals printed by main: packs refused, packs run, runs with problems, screens drawn.
    long refused = 0, ran = 0, warned = 0, screens = 0;

private:
    int pick(int n) { return m_dice.pick(n); }
    bool chance(int percent) { return m_dice.chance(percent); }
    template <typename T>
    const T &oneOf(const QList<T> &list) { return m_dice.oneOf(list); }

    static QString rawSlot(Case &c, const QByteArray &text);
    QJsonValue otherValue(Case &c, const QJsonValue &was);
    QJsonValue oddNumber(Case &c);
    QJsonValue edgeNumber(const Path &path);
    QJsonValue oddText(Case &c);
    QList<Path> paths(const Case &c, const std::function<bool(const Path &, const QJsonValue &)> &keep);

    void swapType(Case &c);
    void oddNumbers(Case &c);
    void deepNesting(Case &c);
    void removeKey(Case &c);
    void addKey(Case &c);
    void duplicateEntries(Case &c);
    void strangeText(Case &c);
    void cutShort(Case &c);
    void strayBytes(Case &c);
    void textForm(Case &c);
    void damagePicture(Case &c);
    void pictureFault(Case &c);
    void pngPicture(Case &c);
    void quizFileFault(Case &c);

    QString zipFolder(const QString &dir, const QString &to, Case &c);

    QString broken(const pack::Loaded &loaded, const QByteArray &json);
    QString brokenRun(const pack::Pack &pack);

    quint32 m_seed;
    Dice m_dice;
    QString m_exported;
    QStringList m_pictures; // the picture files of the exported pack
    QString m_top;          // the cases are made in here
    QJsonObject m_original;
};

// Slots are numbered by how many exist already, so each is unique within a case: the first is
// "@@raw-0@@".
QString Fuzzer::rawSlot(Case &c, const QByteArray &text)
{
    const QString slot = QStringLiteral("@@raw-%1@@").arg(c.raw.size());
    c.raw.emplace_back(slot, text);
    return slot;
}

// Non-strings give an empty text through toString.
QString rawText(const Case &c, const QJsonValue &v)
{
    for (const auto &[slot, text] : c.raw)
        if (v == QJsonValue(slot))
            return QString::fromUtf8(text);
    return v.toString();
}

// A value's kind, or the start of the raw JSON text it stands for.
QString shown(const Case &c, const QJsonValue &v)
{
    const QString raw = rawText(c, v);
    return v.isString() && raw != v.toString() ? QStringLiteral("`%1`").arg(raw.left(40)) : kindOf(v);
}

// Collected afresh from the current root each time, so paths stay valid after earlier mutations.
QList<Path> Fuzzer::paths(const Case &c, const std::function<bool(const Path &, const QJsonValue &)> &keep)
{
    QList<Path> all, kept;
    Path path;
    walk(c.root, path, all);
    for (const Path &p : all)
        if (keep(p, valueAt(c.root, p)))
            kept << p;
    return kept;
}

QJsonValue Fuzzer::oddNumber(Case &c)
{
    static const QList<double> numbers{1e308,   -1e308,  2147483648.0, 2147483647, -2147483648.0, -2147483649.0,
                                       4294967296.0, 9007199254740993.0, -1, 0, 0.5, -0.5, 1e-300, 5e-324,
                                       100000,  100001,  99999.5, 2000, 2001, 1, 6, 96, 97, 99, 100, 11309,
                                       11310,   14385,   1.0000000001, -0.0, 4096, 4097};
    static const QList<QByteArray> raw{"1e999", "-1e999", "1e-999", "-0", "0.0", "1E5", "123456789012345678901234567890",
                                       "0x10", "NaN", "Infinity", "01", "+1", ".5", "1.", "1e", "--1", "1e+308",
                                       "2147483648e0", "-9223372036854775809"};
    // A quarter of picks are raw spellings spliced in as they are, many of which a JSON writer
    // could not produce.
    if (chance(25))
        return rawSlot(c, oneOf(raw));
    return oneOf(numbers);
}

QJsonValue Fuzzer::oddText(Case &c)
{
    static const QList<QString> shortOnes{
        QString(), QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("x"), QStringLiteral("0"),
        QStringLiteral("true"), QStringLiteral("null"), QStringLiteral("Линейка"), QStringLiteral("%1%2%3 %4"),
        QStringLiteral("ruler.svg"), QStringLiteral("RULER.SVG"), QStringLiteral("quiz.json"),
        QStringLiteral("../outside.svg"), QStringLiteral("/dev/null"), QStringLiteral(":/art/ruler.svg"),
        QStringLiteral("sub/ruler.svg"), QStringLiteral("./ruler.svg"), QStringLiteral("ruler.svg/"),
        QStringLiteral("C:\\x.svg"), QStringLiteral("#c00000"), QStringLiteral("#C0000"), QStringLiteral("sans"),
        QStringLiteral("comic"), QStringLiteral("centre"), QStringLiteral("left"), QStringLiteral("😀🧪"),
        QStringLiteral("\u202eабв\u200f"), QStringLiteral("Image1"), QStringLiteral("Combo1"),
        QStringLiteral("file:///etc/hostname"), QStringLiteral("%1.svg"), QStringLiteral("a%2b%1.svg"),
        QString(1, QChar(0)) + QStringLiteral("ruler.svg"), QStringLiteral("ruler.svg") + QChar(0) + QStringLiteral(".png"),
        QStringLiteral("е\u0301\u0308\u0301"), QStringLiteral("\u2028\u2029"), QStringLiteral("\t")};
    // Branches 10 to 13 fall to the default, so a short text is picked 4 times in 14.
    switch (pick(14)) {
    case 0: return QString(10000 + pick(5000), QChar(u'ж'));
    case 1: return QStringLiteral("😀").repeated(5000 + pick(1000));
    case 2: {
        QString t;
        for (int i = 10000 + pick(2000); i > 0; --i)
            t += QChar(char16_t(oneOf(QList<int>{0x01, 0x07, 0x1b, 0x7f, 0x85, 0x0a, 0x0d, 0x09, 0x436, 0x20})));
        return t;
    }
    // Branches 3 to 6 sit at the length limit or one past it. The emoji is two UTF-16 units, so
    // branch 5 gives exactly pack::kMaxTextLength units when that limit is even. Branch 6 is one
    // letter followed by combining marks, pack::kMaxTextLength units in all.
    case 3: return QString(pack::kMaxTextLength, QChar(u'ж'));
    case 4: return QString(pack::kMaxTextLength + 1, QChar(u'ж'));
    case 5: return QStringLiteral("😀").repeated(pack::kMaxTextLength / 2);
    case 6: return QStringLiteral("е") + QString(pack::kMaxTextLength - 1, QChar(0x0301));
    case 7: {
        // Lone and paired surrogates as the escapes a text editor might leave.
        static const QList<QByteArray> escapes{"\"\\ud800\"", "\"ab\\udc00cd\"", "\"\\ud800\\ud800\"",
                                               "\"\\ud83d\\ude00\"", "\"x\\ud800\"", "\"\\udfff\\ud800\"",
                                               "\"\\u0000\"", "\"\\u001f\"", "\"\\u0085\"", "\"\\uffff\"",
                                               "\"\\ufeff\"", "\"\\x41\"", "\"\\u12\"", "\"\\\""};
        // Escapes spliced raw, so the loader's JSON parser sees them as written.
        return rawSlot(c, oneOf(escapes));
    }
    case 8: {
        QString t;
        for (int i = 10000 + pick(3000); i > 0; --i)
            t += QChar(char16_t(oneOf(QList<int>{0x410 + pick(64), 0x20 + pick(95), 0x300 + pick(112), 0x202a + pick(5),
                                                 0x0600 + pick(256), 0x2028, 0xfffd})));
        return t;
    }
    case 9: return QString(200000, QChar(u'x'));
    default: return oneOf(shortOnes);
    }
}

// A number at an end of what its place allows, so that the pack may still run.
QJsonValue Fuzzer::edgeNumber(const Path &path)
{
    if (path.isEmpty())
        return 0;
    // An array entry is judged by the array's key: a path ending font.px gives 6 or 96, and one
    // ending rect[2] falls to the general list. A path of a single index has an empty key and also
    // falls to the general list.
    const QString key = path.last().index >= 0 && path.size() > 1 ? path[path.size() - 2].key : path.last().key;
    if (key == QLatin1String("px"))
        return oneOf(QList<int>{6, 96});
    if (key == QLatin1String("width") || key == QLatin1String("height"))
        return oneOf(QList<int>{1, 2, pack::kMaxPictureSide});
    if (key == QLatin1String("tabIndex"))
        return oneOf(QList<int>{0, 99});
    if (key == QLatin1String("region"))
        return oneOf(QList<int>{0, 1, 2, 30});
    return oneOf(QList<int>{0, 1, 8519, 9899, 11309, 14384, 50000, 100000});
}

QJsonValue Fuzzer::otherValue(Case &c, const QJsonValue &was)
{
    for (;;) {
        QJsonValue v;
        switch (pick(6)) {
        case 0: v = oddText(c); break;
        case 1: v = oddNumber(c); break;
        case 2: v = chance(50); break;
        case 3: v = QJsonValue(QJsonValue::Null); break;
        case 4:
            v = oneOf(QList<QJsonValue>{QJsonArray(), QJsonArray{1, 2, 3, 4}, QJsonArray{0, 0}, QJsonArray{"x"},
                                         QJsonArray{QJsonObject()}, m_original.value(QStringLiteral("tasks"))});
            break;
        default:
            v = oneOf(QList<QJsonValue>{QJsonObject(), QJsonObject{{"file", "ruler.svg"}},
                                         QJsonObject{{"face", "sans"}, {"px", 12}},
                                         m_original.value(QStringLiteral("final"))});
            break;
        }
        if (v.type() != was.type())
            return v;
    }
}

// ---- Mutations of the document -------------------------------------------

void Fuzzer::swapType(Case &c)
{
    // The root is among the paths, so the whole document can become a scalar or an array; runCase
    // serializes either.
    const QList<Path> all = paths(c, [](const Path &, const QJsonValue &) { return true; });
    const Path &p = oneOf(all);
    const QJsonValue was = valueAt(c.root, p);
    const QJsonValue now = otherValue(c, was);
    c.root = setAt(c.root, p, 0, now);
    c.done << QStringLiteral("%1 (%2) became %3").arg(pathText(p), kindOf(was), shown(c, now));
}

void Fuzzer::oddNumbers(Case &c)
{
    const QList<Path> numbers = paths(c, [](const Path &, const QJsonValue &v) { return v.isDouble(); });
    // A quarter of the time every entry of one numeric list is filled, each with the same large
    // number or with 0 (75 to 25).
    if (chance(25)) {
        // A whole rectangle, region or place of large numbers.
        const QList<Path> lists = paths(c, [](const Path &, const QJsonValue &v) {
            return v.isArray() && !v.toArray().isEmpty() && v.toArray().first().isDouble();
        });
        if (!lists.isEmpty()) {
            const Path &p = oneOf(lists);
            QJsonArray a = valueAt(c.root, p).toArray();
            const double big = oneOf(QList<double>{2147483647, 2147483648.0, 1e308, 100000, 65536, 46341});
            for (qsizetype i = 0; i < a.size(); ++i)
                a[i] = chance(75) ? big : QJsonValue(0);
            c.root = setAt(c.root, p, 0, a);
            c.done << QStringLiteral("%1 became %2").arg(pathText(p), QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
            return;
        }
    }
    if (numbers.isEmpty())
        return swapType(c);
    const Path &p = oneOf(numbers);
    // Edge values are meant to keep the pack runnable; odd numbers mostly are not.
    const QJsonValue now = chance(40) ? edgeNumber(p) : oddNumber(c);
    c.root = setAt(c.root, p, 0, now);
    c.done << QStringLiteral("%1 became %2")
                  .arg(pathText(p), now.isString() ? rawText(c, now) : QString::number(now.toDouble(), 'g', 17));
}

// The value is serialized inside an array with the brackets cut off, so scalars serialize too: 5
// gives "[5]" and then "5". Three balanced lists give "[[[5]]]", and objects give
// "{"a":{"a":{"a":5}}}". Unbalanced text has only the openings, so the value itself is dropped.
void Fuzzer::deepNesting(Case &c)
{
    const QList<Path> all = paths(c, [](const Path &p, const QJsonValue &) { return !p.isEmpty(); });
    if (all.isEmpty())
        return; // the root is all there is
    const Path &p = oneOf(all);
    const int depth = chance(60) ? oneOf(QList<int>{1, 2, 5, 100, 1022, 1023, 1024, 1025, 5000}) : pick(5000) + 1;
    const bool objects = chance(40);
    const bool balanced = chance(70);
    const QByteArray inner =
        QJsonDocument(QJsonArray{valueAt(c.root, p)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    QByteArray text = (objects ? QByteArray("{\"a\":") : QByteArray("[")).repeated(depth);
    if (balanced)
        text += (inner.isEmpty() ? QByteArray("0") : inner) + QByteArray(objects ? "}" : "]").repeated(depth);
    c.root = setAt(c.root, p, 0, rawSlot(c, text));
    c.done << QStringLiteral("%1 wrapped in %2 %3%4").arg(pathText(p)).arg(depth)
                  .arg(objects ? QStringLiteral("objects") : QStringLiteral("lists"))
                  .arg(balanced ? QString() : QStringLiteral(", never closed"));
}

void Fuzzer::removeKey(Case &c)
{
    const QList<Path> all = paths(c, [](const Path &p, const QJsonValue &) { return !p.isEmpty(); });
    if (all.isEmpty())
        return; // the root is all there is
    const Path &p = oneOf(all);
    // An undefined value makes setAt remove the key or array entry.
    c.root = setAt(c.root, p, 0, QJsonValue(QJsonValue::Undefined));
    c.done << QStringLiteral("%1 taken out").arg(pathText(p));
}

// Half the time, in an object that is not empty, an existing key is renamed to upper case or given
// a trailing space. Otherwise a key from the fixed list is set to a value of any kind, replacing
// it if already present.
void Fuzzer::addKey(Case &c)
{
    const QList<Path> objects = paths(c, [](const Path &, const QJsonValue &v) { return v.isObject(); });
    if (objects.isEmpty())
        return;
    const Path &p = oneOf(objects);
    QJsonObject o = valueAt(c.root, p).toObject();
    QString key = oneOf(QList<QString>{QStringLiteral("Caption"), QString(), QStringLiteral(" file"),
                                       QStringLiteral("колонка"), QString(3000, QChar(u'k')), QStringLiteral("%1")});
    if (!o.isEmpty() && chance(50)) {
        // A key renamed: the old one missing, a new one unknown.
        const QString old = o.keys()[pick(int(o.size()))];
        key = chance(50) ? old.toUpper() : old + u' ';
        o[key] = o.take(old);
        c.done << QStringLiteral("%1.%2 renamed").arg(pathText(p), old);
    } else {
        o[key] = otherValue(c, QJsonValue());
        c.done << QStringLiteral("%1 given an unknown key").arg(pathText(p));
    }
    c.root = setAt(c.root, p, 0, o);
}

// Grows a list named by one of these keys toward its limit, to it, or past it. A target size no
// larger than the list leaves it unchanged, though the change is still recorded.
void Fuzzer::duplicateEntries(Case &c)
{
    static const std::map<QString, int> limits{{"tasks", pack::kMaxTasks},      {"fragments", pack::kMaxFragments},
                                               {"items", pack::kMaxFinalItems}, {"names", pack::kMaxNames},
                                               {"labels", pack::kMaxExtras},    {"pictures", pack::kMaxExtras}};
    const QList<Path> lists = paths(c, [](const Path &p, const QJsonValue &v) {
        return v.isArray() && !v.toArray().isEmpty() && !p.isEmpty() && limits.contains(p.last().key);
    });
    if (lists.isEmpty())
        return swapType(c);
    const Path &p = oneOf(lists);
    QJsonArray a = valueAt(c.root, p).toArray();
    const int limit = limits.at(p.last().key);
    const int size = oneOf(QList<int>{limit, limit, limit + 1, limit + 5, int(a.size()) + 1, pick(3 * limit) + 1});
    // Fresh copies: names of their own and a place in the tab order, so
    // that a list at its limit can still make a pack that runs.
    const bool fresh = chance(60);
    // copy counts appends, so the names Fuzz1, Fuzz2 and so on and the tab indexes 41, 42 and so
    // on are unique within the list.
    for (int copy = 1; a.size() < size; ++copy) {
        QJsonValue v = a.at(pick(int(a.size())));
        if (fresh && v.isString()) {
            v = v.toString() + QStringLiteral(" %1").arg(copy);
        } else if (fresh && v.isObject()) {
            QJsonObject o = v.toObject();
            // Fresh object copies lose these keys, so only the name and tabIndex set below tell
            // them from their source.
            for (const char *key : {"photo", "field", "hint"})
                o.remove(QLatin1String(key));
            if (o.contains(QLatin1String("name")))
                o[QLatin1String("name")] = QStringLiteral("Fuzz%1").arg(copy);
            if (o.contains(QLatin1String("tabIndex")))
                o[QLatin1String("tabIndex")] = 40 + copy;
            v = o;
        }
        a.append(v);
    }
    c.root = setAt(c.root, p, 0, a);
    c.done << QStringLiteral("%1 made %2 entries long%3").arg(pathText(p)).arg(size)
                  .arg(fresh ? QStringLiteral(" with fresh copies") : QString());
}

void Fuzzer::strangeText(Case &c)
{
    const QList<Path> texts = paths(c, [](const Path &, const QJsonValue &v) { return v.isString(); });
    const QList<Path> all = paths(c, [](const Path &p, const QJsonValue &) { return !p.isEmpty(); });
    if (all.isEmpty())
        return;
    // Four times in five a place that already holds text, when there is one; otherwise any place
    // but the root.
    const Path &p = chance(80) && !texts.isEmpty() ? oneOf(texts) : oneOf(all);
    const QJsonValue now = oddText(c);
    c.root = setAt(c.root, p, 0, now);
    const QString t = rawText(c, now);
    QString start;
    for (QChar ch : t.left(12))
        start += ch.isPrint() ? QString(ch) : QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    c.done << QStringLiteral("%1 became a text of %2 characters starting \"%3\"").arg(pathText(p)).arg(t.size()).arg(start);
}

// ---- Mutations of quiz.json's bytes --------------------------------------

void Fuzzer::cutShort(Case &c)
{
    // The text's final size is unknown here, so keep is reduced modulo it later. With keep 1000
    // and a 300 byte text, 100 bytes remain; the text is never kept whole.
    const int keep = pick(1 << 30); // taken against the size once the text is made
    c.textEdits.push_back([keep](QByteArray &json) { json.truncate(json.isEmpty() ? 0 : keep % json.size()); });
    c.done << QStringLiteral("quiz.json cut short (at %1 of its bytes)").arg(keep);
}

void Fuzzer::strayBytes(Case &c)
{
    // Only a seed is stored. The edit draws from its own Dice when it runs, so replaying the case
    // repeats it and the main sequence is not disturbed.
    const quint32 seed = m_dice.gen.generate();
    c.textEdits.push_back([this, seed](QByteArray &json) {
        Dice dice{QRandomGenerator(seed)};
        const QString what = damageBytes(dice, json);
        if (verbose)
            std::printf("    quiz.json: %s\n", qPrintable(what));
    });
    c.done << QStringLiteral("stray bytes in quiz.json (seed %1)").arg(seed);
}

void Fuzzer::textForm(Case &c)
{
    const int form = pick(7);
    static const char *const names[] = {"a byte order mark before", "UTF-16", "a NUL after", "a second object after",
                                        "spaces to exactly the largest size", "spaces past the largest size",
                                        "a raw opening of 1 to 5000 lists at a random byte"};
    // Drawn for every form, used or not, so later draws do not depend on which form was picked.
    const int depth = pick(5000) + 1;
    const int at = pick(1 << 30);
    c.textEdits.push_back([form, depth, at](QByteArray &json) {
        switch (form) {
        case 0: json.prepend("\xef\xbb\xbf"); break;
        case 1: {
            const QString text = QString::fromUtf8(json);
            json = QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            break;
        }
        case 2: json.append('\0'); break;
        case 3: json.append("{}"); break;
        // Form 4 pads to exactly pack::kMaxQuizFileBytes, and form 5 to one byte past it with at
        // least one space. A 900 byte text gets kMaxQuizFileBytes - 900 spaces for form 4.
        case 4: json.append(QByteArray(std::max<qsizetype>(0, pack::kMaxQuizFileBytes - json.size()), ' ')); break;
        case 5: json.append(QByteArray(std::max<qsizetype>(1, pack::kMaxQuizFileBytes + 1 - json.size()), ' ')); break;
        default: json.insert(at % (json.size() + 1), QByteArray("[").repeated(depth)); break;
        }
    });
    c.done << QStringLiteral("quiz.json with %1").arg(QLatin1String(names[form]));
}

// ---- Faults of the files -------------------------------------------------

void Fuzzer::damagePicture(Case &c)
{
    const QString file = oneOf(m_pictures);
    const quint32 seed = m_dice.gen.generate();
    const int how = pick(4);
    // 0 cuts the file, 1 spoils its first size attribute, and 2 and 3 damage bytes.
    c.fileEdits.push_back([this, file, seed, how](const QString &dir) {
        const QString path = QDir(dir).filePath(file);
        // fileEdits run in order, so a picture replaced by an earlier fault is left alone.
        if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
            return; // made a pipe, a folder or a link by another fault
        QByteArray data = readFile(path);
        Dice dice{QRandomGenerator(seed)};
        QString what;
        if (how == 0) {
            data.truncate(dice.pick(int(data.size()) + 1));
            what = QStringLiteral("cut at %1").arg(data.size());
        } else if (how == 1) {
            // Its own size made odd.
            static const QRegularExpression size(QStringLiteral("\\b(width|height|viewBox)=\"[^\"]*\""));
            const QString text = QString::fromUtf8(data);
            const auto m = size.match(text);
            const QString odd = dice.oneOf(QList<QString>{"0", "-1", "1e308", "99999999", "100%", "", "abc", "2001",
                                                     "1e-300", "NaN", "0 0 0 0", "0 0 1e308 1e308", "2000",
                                                     "-5 -5 -5 -5"});
            // Only the first match changes; with none, the data stays as it was and the report
            // shows an empty attribute name.
            if (m.hasMatch())
                data = (text.left(m.capturedStart()) + m.captured(1) + QStringLiteral("=\"") + odd + u'"'
                        + text.mid(m.capturedEnd())).toUtf8();
            what = QStringLiteral("%1 made \"%2\"").arg(m.captured(1), odd);
        } else {
            what = damageBytes(dice, data);
        }
        writeFile(path, data);
        if (verbose)
            std::printf("    %s: %s\n", qPrintable(file), qPrintable(what));
    });
    c.done << QStringLiteral("%1 damaged (%2, seed %3)").arg(file).arg(how).arg(seed);
}

void Fuzzer::pictureFault(Case &c)
{
    // other may be the same file as file, which makes fault 7 another link to itself.
    const QString file = oneOf(m_pictures);
    const QString other = oneOf(m_pictures);
    static const char *const faults[] = {"deleted", "made empty", "made a folder", "made a link outside the pack",
                                         "made a link to /dev/null", "made a link to nowhere", "made a link to itself",
                                         "made a link to another picture of the pack", "made a named pipe",
                                         "made larger than allowed", "made a link to the pack's folder"};
    const int fault = pick(int(std::size(faults)));
    c.fileEdits.push_back([fault, file, other](const QString &dir) {
        const QString path = QDir(dir).filePath(file);
        // Every fault starts by removing the picture; fault 0 stops there.
        QFile::remove(path);
        switch (fault) {
        case 0: break;
        case 1: writeFile(path, {}); break;
        case 2: QDir(dir).mkdir(file); break;
        // runCase copies a picture to outside.svg next to the pack folder, so this link resolves
        // to a real file outside the pack.
        case 3: QFile::link(QDir(dir).filePath(QStringLiteral("../outside.svg")), path); break;
        case 4: QFile::link(QStringLiteral("/dev/null"), path); break;
        case 5: QFile::link(QDir(dir).filePath(QStringLiteral("gone.svg")), path); break;
        case 6: QFile::link(path, path); break;
        case 7: QFile::link(QDir(dir).filePath(other), path); break;
        case 8: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
        case 9: {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.resize(pack::kMaxPictureFileBytes + 1); // sparse: nothing written
            break;
        }
        default: QFile::link(dir, path); break;
        }
    });
    c.done << QStringLiteral("%1 %2").arg(file, QLatin1String(faults[fault]))
                  + (fault == 7 ? QStringLiteral(" (%1)").arg(other) : QString());
}

void Fuzzer::pngPicture(Case &c)
{
    // Only places whose last key is "file" and hold text; with none, a strange text is written
    // instead.
    const QList<Path> files = paths(c, [](const Path &p, const QJsonValue &v) {
        return !p.isEmpty() && p.last().key == QLatin1String("file") && v.isString();
    });
    if (files.isEmpty())
        return strangeText(c);
    const Path &p = oneOf(files);
    c.root = setAt(c.root, p, 0, QStringLiteral("fuzz.png"));
    const int w = oneOf(QList<int>{1, 2, pick(700) + 1, 2000, 2001, 4096, 4097});
    const int h = oneOf(QList<int>{1, 3, pick(700) + 1, 2000, 4097});
    const bool damaged = chance(50);
    const quint32 seed = m_dice.gen.generate();
    c.fileEdits.push_back([w, h, damaged, seed](const QString &dir) {
        // Small pictures are drawn; larger ones only declare their size,
        // which is all the loader may read of a picture it refuses.
        QByteArray data;
        // The 1000 twip bound decides which way the picture is made. Either side past 1000 gives a
        // 1 by 1 PNG whose header claims the drawn size.
        if (w <= 1000 && h <= 1000) {
            QImage image(w, h, QImage::Format_ARGB32);
            image.fill(QColor(20, 120, 200, 128));
            QFile f(QDir(dir).filePath(QStringLiteral("fuzz.png")));
            if (f.open(QIODevice::WriteOnly))
                image.save(&f, "PNG");
            f.close();
            data = readFile(f.fileName());
        } else {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QFile f(QDir(dir).filePath(QStringLiteral("fuzz.png")));
            if (f.open(QIODevice::WriteOnly))
                image.save(&f, "PNG");
            f.close();
            data = readFile(f.fileName());
            // The header's width and height, big-endian after "IHDR".
            const qsizetype at = data.indexOf("IHDR") + 4;
            for (int i = 0; i < 4; ++i) {
                data[at + i] = char((quint32(w) >> (24 - 8 * i)) & 0xff);
                data[at + 4 + i] = char((quint32(h) >> (24 - 8 * i)) & 0xff);
            }
        }
        // Damage uses its own seeded Dice, so the same bytes are spoiled on replay.
        if (damaged) {
            Dice dice{QRandomGenerator(seed)};
            damageBytes(dice, data);
        }
        writeFile(QDir(dir).filePath(QStringLiteral("fuzz.png")), data);
    });
    c.done << QStringLiteral("%1 became a %2 x %3 PNG%4").arg(pathText(p)).arg(w).arg(h)
                  .arg(damaged ? QStringLiteral(" with stray bytes (seed %1)").arg(seed) : QString());
}

void Fuzzer::quizFileFault(Case &c)
{
    static const char *const faults[] = {"deleted", "made empty", "made a folder", "made a link outside the pack",
                                         "made a link to itself", "made a named pipe", "made larger than allowed"};
    const int fault = pick(int(std::size(faults)));
    // All faults but 3 start by removing quiz.json; fault 3 first copies the exported one outside
    // the pack folder, so its link has a target.
    c.fileEdits.push_back([this, fault](const QString &dir) {
        const QString path = QDir(dir).filePath(kQuizFile);
        if (fault == 3)
            QFile::copy(QDir(m_exported).filePath(kQuizFile), QDir(dir).filePath(QStringLiteral("../outside.json")));
        QFile::remove(path);
        switch (fault) {
        case 0: break;
        case 1: writeFile(path, {}); break;
        case 2: QDir(dir).mkdir(kQuizFile); break;
        case 3: QFile::link(QDir(dir).filePath(QStringLiteral("../outside.json")), path); break;
        case 4: QFile::link(path, path); break;
        case 5: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
        default: {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.resize(pack::kMaxQuizFileBytes + 1);
            break;
        }
        }
    });
    c.done << QStringLiteral("quiz.json %1").arg(QLatin1String(faults[fault]));
}

// ---- Packs as one file ---------------------------------------------------

struct ZipEntry {
    // A folder's entry is added only when it has no data; otherwise the name is added as a file.
    QByteArray name; // a folder's ends in '/'
    QByteArray data;
    // Stored in the upper 16 bits of the external attributes, under the Unix system code.
    quint32 mode;    // a Unix mode with its file type
};

// The entries zipped by libzip in memory, each with its mode; an empty
// array if libzip would not make it (a spoiled name it will not write).
QByteArray zipped(const std::vector<ZipEntry> &entries, bool stored)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty in-memory source; the archive is built into it.
    zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *za = out ? zip_open_from_source(out, ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!za) {
        zip_source_free(out);
        return {};
    }
    // Keeps the buffer alive after zip_close, so the finished archive can be read back from it; it
    // is freed at the end.
    zip_source_keep(out);
    bool made = true;
    for (const ZipEntry &e : entries) {
        zip_int64_t i;
        if (e.name.endsWith('/') && e.data.isEmpty()) {
            i = zip_dir_add(za, e.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t *s = zip_source_buffer(za, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            i = s ? zip_file_add(za, e.name.constData(), s, ZIP_FL_ENC_UTF_8) : -1;
            if (i < 0)
                zip_source_free(s);
        }
        // made stays false after the first failure, but the remaining entries are still added so
        // that zip_discard frees them with the archive.
        made = made && i >= 0
            && zip_set_file_compression(za, zip_uint64_t(i), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0
            && zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, e.mode << 16) == 0;
    }
    QByteArray bytes;
    if (made && zip_close(za) == 0) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Only after zip_close does the buffer hold the finished archive, and its size comes from
        // zip_source_stat.
        if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
            bytes.resize(qsizetype(st.size));
            if (zip_source_read(out, bytes.data(), st.size) != zip_int64_t(st.size))
                bytes.clear();
            zip_source_close(out);
        }
    } else {
        zip_discard(za);
    }
    zip_source_free(out);
    return bytes;
}

// The case's folder zipped into the file to, each entry's kind as the
// folder has it, then, in about half the cases, the archive spoiled too,
// as the dice say; what went wrong, or an empty string.
QString Fuzzer::zipFolder(const QString &dir, const QString &to, Case &c)
{
    // lstat is used so links are stored as links: a link entry's data is its target path, and a
    // pipe or other special file is stored empty with its own type.
    std::vector<ZipEntry> entries;
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString &name : QDir(dir).entryList(all, QDir::Name)) {
        const QString path = QDir(dir).filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const quint32 type = st.st_mode & S_IFMT;
        if (type == S_IFDIR)
            entries.push_back({name.toUtf8() + '/', {}, S_IFDIR | 0755});
        else if (type == S_IFLNK)
            entries.push_back({name.toUtf8(), QFile::encodeName(QFile::symLinkTarget(path)), S_IFLNK | 0777});
        else if (type == S_IFREG)
            entries.push_back({name.toUtf8(), readFile(path), S_IFREG | 0644});
        else
            entries.push_back({name.toUtf8(), {}, type | 0644});
    }
    // An empty folder still gives an archive, holding one empty quiz.json.
    if (entries.empty())
        entries.push_back({"quiz.json", {}, S_IFREG | 0644});
    const bool stored = chance(30);
    QStringList done{stored ? QStringLiteral("zipped stored") : QStringLiteral("zipped")};
    // Out of 100: under 15 an entry's type is changed, 15 to 21 its name is prefixed, 22 to 24 it
    // is doubled, 25 to 39 bytes are damaged, 40 to 44 the archive is cut, and 45 and over leave
    // it as made.
    const int spoil = pick(100);
    // Drawn even when spoil picks no entry change, so the dice sequence stays the same.
    ZipEntry &e = entries[std::size_t(pick(int(entries.size())))];
    if (spoil < 15) {
        static const QList<quint32> types{S_IFIFO, S_IFCHR, S_IFBLK, S_IFSOCK, S_IFLNK, S_IFDIR, S_IFREG, 0};
        const quint32 type = oneOf(types);
        e.mode = type | 0644;
        done << QStringLiteral("%1 said to be of type %2").arg(QString::fromUtf8(e.name)).arg(type, 0, 8);
    } else if (spoil < 22) {
        static const QList<QByteArray> names{"../", "/", "a//", "a\\", "./", "QUIZ.JSON", "", "\xff"};
        const QByteArray before = oneOf(names);
        done << QStringLiteral("%1 named with %2 before it")
                    .arg(QString::fromUtf8(e.name), QString::fromLatin1(before));
        // "QUIZ.JSON" replaces the name entirely; any other prefix is put in front, so "ruler.svg"
        // becomes "../ruler.svg".
        e.name = before == "QUIZ.JSON" ? before : before + e.name;
    } else if (spoil < 25) {
        entries.push_back(e);
        done << QStringLiteral("%1 in it twice").arg(QString::fromUtf8(e.name));
    }
    QByteArray bytes = zipped(entries, stored);
    // When libzip will not write a spoiled name, the archive falls back to quiz.json alone.
    if (bytes.isEmpty())
        bytes = zipped({{"quiz.json", c.json, S_IFREG | 0644}}, stored);
    if (spoil >= 25 && spoil < 40) {
        done << QStringLiteral("bytes damaged: %1").arg(damageBytes(m_dice, bytes));
    } else if (spoil >= 40 && spoil < 45) {
        bytes.truncate(pick(int(bytes.size()) + 1));
        done << QStringLiteral("cut at %1").arg(bytes.size());
    }
    c.done << done.join(QStringLiteral(", "));
    if (verbose)
        std::printf("    %s\n", qPrintable(c.done.back()));
    if (!writeFile(to, bytes))
        return QStringLiteral("%1 cannot be written").arg(to);
    // The folder is removed, so only the archive can be read.
    QDir(dir).removeRecursively();
    return {};
}

// ---- The rules ---------------------------------------------------------

// What is wrong with what the loader said, or an empty string.
QString Fuzzer::broken(const pack::Loaded &loaded, const QByteArray &json)
{
    // A refused pack must carry an error, and a given pack may carry problems but no errors.
    if (!loaded.pack && !loaded.hasErrors())
        return QStringLiteral("the pack is refused without an error");
    if (loaded.pack && loaded.hasErrors())
        return QStringLiteral("the pack is given with errors");
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const pack::Problem &p : loaded.problems) {
        const QString line = pack::describe(p);
        if (p.file.trimmed().isEmpty())
            return QStringLiteral("a problem names no file: %1").arg(line);
        if (p.what.trimmed().isEmpty())
            return QStringLiteral("a problem says nothing: %1").arg(line);
        if (line.trimmed().isEmpty())
            return QStringLiteral("a problem is described by an empty line");
        // A place marker the message never filled in, unless the pack's own text has one.
        for (auto it = marker.globalMatch(p.what); it.hasNext();) {
            const QString m = it.next().captured();
            if (!json.contains(m.toLatin1()))
                return QStringLiteral("a problem's message has a stray \"%1\": %2").arg(m, line);
        }
    }
    // A Qt warning from QString::arg also fails the case.
    for (const QString &said : std::as_const(g_qtSaid))
        if (said.contains(QLatin1String("QString::arg")))
            return QStringLiteral("Qt says: %1").arg(said);
    return {};
}

// Every screen of a quiz that was given, shown and drawn.
QString Fuzzer::brokenRun(const pack::Pack &pack)
{
    const pack::Quiz &quiz = pack.quiz();
    test::Run run({}, ui::Input::Mouse, pack);
    const int count = run.chain().count();
    // Expects at least one screen per task plus one more.
    if (count < int(quiz.tasks.size()) + 1)
        return QStringLiteral("%1 tasks make a run of %2 screens").arg(quiz.tasks.size()).arg(count);
    for (int n = 1; n <= count; ++n) {
        // Every screen from 1 to count must become current and grab a non-null image.
        run.jumpTo(n);
        ui::Screen *s = run.screen(n);
        if (!s || run.chain().current() != n)
            return QStringLiteral("screen %1 of %2 was not reached").arg(n).arg(count);
        if (s->grab().isNull())
            return QStringLiteral("screen %1 draws nothing").arg(n);
        ++screens;
    }
    return {};
}

bool Fuzzer::runCase(int k, const QByteArray *json)
{
    QElapsedTimer clock;
    clock.start();
    const quint32 seeds[] = {m_seed, quint32(k)};
    // Seeded from the run's seed and k, so --seed N --case K repeats case K exactly.
    m_dice.gen = QRandomGenerator(seeds, 2);
    Case c;
    c.root = m_original;
    if (json) {
        c.done << QStringLiteral("quiz.json given");
    } else {
        // One mutation 60% of the time, two 24%, and otherwise two to four evenly.
        const int mutations = chance(60) ? 1 : chance(60) ? 2 : pick(3) + 2;
        for (int i = 0; i < mutations; ++i) {
            // Shares of roll: type swap 14, numbers 10, nesting 6, removal 10, keys 6, list
            // lengths 7, texts 8, cut 5, stray bytes 6, text form 3, picture damage 9, picture
            // faults 8, PNG 4, quiz.json faults 4.
            const int roll = pick(100);
            if (roll < 14) swapType(c);
            else if (roll < 24) oddNumbers(c);
            else if (roll < 30) deepNesting(c);
            else if (roll < 40) removeKey(c);
            else if (roll < 46) addKey(c);
            else if (roll < 53) duplicateEntries(c);
            else if (roll < 61) strangeText(c);
            else if (roll < 66) cutShort(c);
            else if (roll < 72) strayBytes(c);
            else if (roll < 75) textForm(c);
            else if (roll < 84) damagePicture(c);
            else if (roll < 92) pictureFault(c);
            else if (roll < 96) pngPicture(c);
            else quizFileFault(c);
        }
    }

    if (verbose) {
        std::printf("case %d: %s\n", k, qPrintable(c.done.join(QStringLiteral("; "))));
        std::fflush(stdout);
    }

    // quiz.json as text: the document, its raw stand-ins, then its bytes spoiled.
    if (json) {
        c.json = *json;
    } else {
        // QJsonDocument holds only an object or array, so a scalar root is written inside an array
        // with the brackets cut off. Arrays are always written indented.
        if (c.root.isObject() || c.root.isArray())
            c.json = c.root.isObject() ? QJsonDocument(c.root.toObject()).toJson(chance(70) ? QJsonDocument::Indented : QJsonDocument::Compact)
                                       : QJsonDocument(c.root.toArray()).toJson();
        else
            c.json = QJsonDocument(QJsonArray{c.root}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        // The latest first: a stand-in may hold earlier ones.
        for (auto it = c.raw.rbegin(); it != c.raw.rend(); ++it)
            c.json.replace('"' + it->first.toUtf8() + '"', it->second);
        for (const auto &edit : c.textEdits)
            edit(c.json);
    }

    // Every case reuses one folder, emptied first. The pack is in "pack", with outside.svg next to
    // it as the target of the outside link.
    const QString caseDir = QDir(m_top).filePath(QStringLiteral("case"));
    const QString dir = QDir(caseDir).filePath(QStringLiteral("pack"));
    QDir(caseDir).removeRecursively();
    QDir().mkpath(dir);
    for (const QString &file : QDir(m_exported).entryList(QDir::Files))
        if (file != kQuizFile)
            QFile::copy(QDir(m_exported).filePath(file), QDir(dir).filePath(file));
    QFile::copy(QDir(m_exported).filePath(m_pictures.first()), QDir(caseDir).filePath(QStringLiteral("outside.svg")));
    writeFile(QDir(dir).filePath(kQuizFile), c.json);
    for (const auto &edit : c.fileEdits)
        edit(dir);
    // Read as one file, the folder it was made of gone.
    const QString read = archive ? QDir(caseDir).filePath(QStringLiteral("pack.iqpack")) : dir;
    if (archive) {
        if (const QString fault = zipFolder(dir, read, c); !fault.isEmpty()) {
            std::printf("FAIL: seed %u, case %d: %s\n", m_seed, k, qPrintable(fault));
            return false;
        }
    }

    // Kept where it can be replayed from, should this case fail or end the program.
    const QString saved = QDir::temp().filePath(QStringLiteral("fuzz-pack-seed%1-case%2.json").arg(m_seed).arg(k));
    writeFile(saved, c.json);
    const QString head = QStringLiteral("seed %1, case %2 (%3)").arg(m_seed).arg(k).arg(c.done.join(QStringLiteral("; ")));
    const QString archived = archive ? QStringLiteral(" --archive") : QString();
    const QString replay = json ? QStringLiteral("its quiz.json is %1; replay: fuzz_pack --json %1%2")
                                      .arg(saved, archived)
                                : QStringLiteral("its quiz.json is %1; replay: fuzz_pack --seed %2 --case %3%4")
                                      .arg(saved).arg(m_seed).arg(k).arg(archived);
    // Prepared before loading, because a crash leaves no chance to build it. head is cut to 1200
    // characters to leave room in the 2048 byte buffer.
    std::snprintf(g_lastWords, sizeof g_lastWords, "FAIL: %s: the program died in this case; %s; the pack is left in %s\n",
                  qPrintable(head.left(1200)), qPrintable(replay), qPrintable(read));
    std::fflush(stdout);
    g_qtSaid.clear();
    // Reading must not change the case folder; the comparison is made only when no other rule
    // already broke.
    const QStringList before = test::listing(caseDir);
    QString why;
    {
        // loaded lives only in this block, so the deferred deletes inside it run while the pack
        // still exists.
        const pack::Loaded loaded = pack::load(read);
        why = broken(loaded, c.json);
        const QStringList after = test::listing(caseDir);
        if (why.isEmpty() && after != before) {
            QStringList changed;
            for (const QString &row : after)
                if (!before.contains(row))
                    changed << row;
            for (const QString &row : before)
                if (!after.contains(row))
                    changed << QStringLiteral("gone: ") + row;
            why = QStringLiteral("reading changed the pack's folder: %1").arg(changed.join(QStringLiteral("; ")));
        }
        if (verbose)
            for (const pack::Problem &p : loaded.problems)
                std::printf("    %s\n", qPrintable(pack::describe(p).left(300)));
        // Only a pack with no broken rule is run and counted as run; anything else counts as
        // refused.
        if (why.isEmpty() && loaded.pack) {
            ++ran;
            // A run pack with any problem counts as one with warnings.
            warned += !loaded.problems.empty();
            why = brokenRun(*loaded.pack);
        } else {
            ++refused;
        }
        // The screens' windows go before the pack whose pictures they show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs deferred deletes again for objects scheduled while the pack was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared so a crash outside a case prints nothing.
    g_lastWords[0] = '\0';
    if (!why.isEmpty()) {
        std::printf("FAIL: %s: %s\n%s; the pack is left in %s\n", qPrintable(head), qPrintable(why),
                    qPrintable(replay), qPrintable(read));
        for (const QString &said : std::as_const(g_qtSaid))
            std::printf("  Qt said: %s\n", qPrintable(said.left(300)));
        return false;
    }
    QFile::remove(saved);
    if (verbose)
        std::printf("  %lld ms\n", clock.elapsed());
    return true;
}

} // namespace

// Defaults are seed 1 and 300 cases. --json runs one given text, --case one numbered case, and
// otherwise cases run from 1 until the first failure.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // So that closing a screen's window does not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    quint32 seed = 1;
    int cases = 300, only = 0;
    QString jsonFile;
    bool verbose = false, archive = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--verbose"))
            verbose = true;
        else if (a == QLatin1String("--archive"))
            archive = true;
        else if (a == QLatin1String("--seed") && !next.isEmpty())
            seed = next.toUInt(), ++i;
        else if (a == QLatin1String("--cases") && !next.isEmpty())
            cases = next.toInt(), ++i;
        else if (a == QLatin1String("--case") && !next.isEmpty())
            only = next.toInt(), ++i;
        else if (a == QLatin1String("--json") && !next.isEmpty())
            jsonFile = next, ++i;
        else {
            // Any unknown option, or one missing its value, ends with status 1.
            std::fprintf(stderr,
                         "usage: fuzz_pack [--seed N] [--cases N] [--case K] [--json FILE] [--archive] [--verbose]\n");
            return 1;
        }
    }

    // Handlers and the message handler go in before any pack work, so every case is covered.
    listenForDeath();
    g_verbose = verbose;
    qInstallMessageHandler(keepQtMessage);
    assets::loadArtFonts();
    QTemporaryDir top;
    const QString exported = top.filePath(QStringLiteral("exported"));
    // A temp folder that cannot be made is reported as a Problem, the same way as a failed export.
    const std::optional<pack::Problem> problem =
        top.isValid() ? pack::exportBuiltIn(exported) : pack::Problem{top.path(), {}, QStringLiteral("cannot be made")};
    if (problem) {
        std::printf("FAIL: the built-in quiz cannot be exported: %s\n", qPrintable(pack::describe(*problem)));
        return 1;
    }
    // The picture faults choose among these files; runCase also copies the first one outside the
    // pack.
    const QStringList pictures = QDir(exported).entryList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files);
    Fuzzer fuzzer(seed, exported, pictures, top.path());
    fuzzer.verbose = verbose;
    fuzzer.archive = archive;

    bool held = true;
    if (!jsonFile.isEmpty()) {
        QFile f(jsonFile);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("FAIL: %s cannot be read\n", qPrintable(jsonFile));
            return 1;
        }
        const QByteArray json = f.readAll();
        // A given text runs as case 0, with no mutations.
        held = fuzzer.runCase(0, &json);
    } else if (only > 0) {
        held = fuzzer.runCase(only);
    } else {
        for (int k = 1; k <= cases && held; ++k)
            held = fuzzer.runCase(k);
    }
    // Removed only when every case held; after a failure the case folder stays for inspection.
    top.setAutoRemove(held);
    std::printf("seed %u: %ld packs refused, %ld run (%ld with warnings), %ld screens drawn; Qt warned %ld times\n",
                seed, fuzzer.refused, fuzzer.ran, fuzzer.warned, fuzzer.screens, g_qtSaidTotal);
    return held ? 0 : 1;
}
