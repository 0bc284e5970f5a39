// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/report.h"

#include "pack/pack.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <limits>
#include <utility>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::results {

namespace {

// A file of the folder read whole when it is a regular file within the limit.
std::optional<QByteArray> readRunFile(int dir, const QByteArray &name, QString *why)
{
    // Never through a link, never waiting on a pipe.
    const int fd = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW makes openat fail with ELOOP when the name is a symbolic link, so that case gets
    // its own reason; any other failure is reported with the system's words for errno.
    if (fd < 0) {
        *why = errno == ELOOP
            ? QCoreApplication::translate("quiz::results::Report", "a link; a run file is a file of its own")
            : QCoreApplication::translate("quiz::results::Report", "cannot be read: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    // fstat is run on the descriptor already open, not on the name, so the file checked is the one
    // that is read. S_ISREG turns away folders, pipes and devices.
    struct stat st { };
    QByteArray data;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QCoreApplication::translate("quiz::results::Report", "not a file: a folder, a pipe or a device");
    } else if (st.st_size > kMaxRunFileBytes) {
        *why = QCoreApplication::translate("quiz::results::Report", "%1 bytes; a run file has at most %2 KiB")
                   .arg(st.st_size)
                   .arg(kMaxRunFileBytes >> 10);
    } else {
        // One byte more than fstat reported is asked for. A file at exactly the limit that grows
        // while it is read then fills that byte, done passes kMaxRunFileBytes, and the file is
        // refused.
        data.resize(qsizetype(st.st_size) + 1);
        qsizetype done = 0;
        // A short read is not an end: the loop asks again for the rest. EINTR is retried, and a 0
        // (end of file) or any other error stops the loop with what has come so far.
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, std::size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        // The reason is set here, but the data is still truncated and the descriptor closed below.
        // The non-empty why is what makes the function return nullopt.
        if (done > kMaxRunFileBytes)
            *why = QCoreApplication::translate("quiz::results::Report", "grew past %1 KiB while it was read")
                       .arg(kMaxRunFileBytes >> 10);
        // Drops the spare byte, and any unfilled room, when the file ended as fstat said.
        data.truncate(done);
    }
    ::close(fd);
    // A non-empty why is the only failure signal, so the caller must pass an empty string.
    // readRuns makes a fresh one for each file.
    if (!why->isEmpty())
        return std::nullopt;
    return data;
}

// Example: "=1+2" becomes "'=1+2" and is written as "'=1+2" in quotes. "a; -b" splits into "a" and
// " -b"; the second part's first non-space sign is '-', so it becomes "' -b", giving "a;' -b" in
// quotes. The quote goes before the spaces, not after them.
QString csvCell(const QString &text)
{
    // A spreadsheet takes a cell that starts so for a formula; one that splits on ';' (Russian Excel does) starts a
    // cell after each of them too. Spaces and quotes before the sign do not stop it, so they are looked past.
    QStringList parts = pack::printable(text).split(u';');
    for (QString &part : parts) {
        // Looks for the first character that is neither a space nor a double quote. A part made
        // only of those is left as it is.
        const auto sign = std::find_if(part.cbegin(), part.cend(), [](QChar c) { return c != u' ' && c != u'"'; });
        // Tab and carriage return are in the list beside =, +, - and @.
        if (sign != part.cend() && QStringLiteral("=+-@\t\r").contains(*sign))
            part.prepend(u'\'');
    }
    // Quoted whatever it holds: a spreadsheet then never reads a separator or a sign out of it.
    return u'"' + parts.join(u';').replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// a + b, or the largest count when that is past it: a sum never wraps round to a small one.
qint64 added(qint64 a, qint64 b)
{
    // __builtin_add_overflow (GCC and Clang) stores the wrapped sum and returns true when the real
    // sum does not fit. In that case the qint64 maximum is returned instead.
    qint64 sum;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

// How many tasks and final test items the quiz's runs have.
std::pair<qsizetype, qsizetype> extent(const QuizRuns &quiz)
{
    // The column counts come from the longest run: a run stopped on the way keeps fewer tasks. The
    // counts are 0 and 0 for a quiz with no runs.
    qsizetype tasks = 0, items = 0;
    for (const RunRecord &r : quiz.runs) {
        tasks = std::max(tasks, r.tasks.size());
        items = std::max(items, r.items.size());
    }
    return {tasks, items};
}

// Of each of the count tasks or items of the runs' parts, its right name as the first run that keeps one gives it;
// empty where none does (runs kept before they were named).
template <typename Part>
QStringList firstNames(const QuizRuns &quiz, qsizetype count, QList<Part> RunRecord::*parts)
{
    // Starts as count empty strings. A slot is filled by the first run, in file order, whose
    // answer there is non-blank after trimming. Example: run A has answers "" and "Oboe", run B
    // has "Flute"; the names are "Flute" and "Oboe".
    QStringList names(count);
    for (const RunRecord &r : quiz.runs)
        for (qsizetype i = 0; i < count && i < (r.*parts).size(); ++i)
            if (names[i].isEmpty())
                names[i] = (r.*parts)[i].answer.trimmed();
    return names;
}

QString local(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

qsizetype finishedRuns(const QuizRuns &quiz)
{
    return std::count_if(quiz.runs.begin(), quiz.runs.end(), [](const RunRecord &r) { return r.finished; });
}

// The runs as a class list reads: by class, then by name, as the teacher's language sorts them.
std::vector<const RunRecord *> byClassAndName(const QuizRuns &quiz)
{
    // The pointers point into quiz.runs, so they stay valid only while that list is left
    // unchanged.
    std::vector<const RunRecord *> runs;
    for (const RunRecord &r : quiz.runs)
        runs.push_back(&r);
    // stable_sort keeps runs with the same class and name in their order in quiz.runs. That order
    // is the bytewise order of their file names, as readRuns reads them.
    std::stable_sort(runs.begin(), runs.end(), [](const RunRecord *a, const RunRecord *b) {
        const int byClass = QString::localeAwareCompare(a->group, b->group);
        return byClass != 0 ? byClass < 0 : QString::localeAwareCompare(a->name, b->name) < 0;
    });
    return runs;
}

} // namespace

// With no id, the key is built from checksum and title with a NUL between them, so two quizzes
// differing in either part get different keys.
QString identity(const QuizRuns &quiz)
{
    // Apart from every id by a character no id has: a title may be anything.
    return quiz.id.isEmpty() ? u'\1' + quiz.checksum + u'\0' + quiz.title : quiz.id;
}

// Example: "sha256:abcdef0123…" gives "abcdef01". A checksum without the prefix is cut to its
// first 8 characters as it is, and one shorter than 8 is returned whole.
QString version(const QString &checksum)
{
    const QLatin1String sha256("sha256:");
    return (checksum.startsWith(sha256) ? checksum.mid(sha256.size()) : checksum).left(8);
}

QStringList versions(const QuizRuns &quiz)
{
    std::vector<const RunRecord *> runs;
    for (const RunRecord &r : quiz.runs)
        runs.push_back(&r);
    // Sorted by start time, latest first. Of runs begun at the same moment, the one from the
    // earlier file comes first.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RunRecord *a, const RunRecord *b) { return a->start > b->start; });
    QStringList out;
    // Only the first sighting of each version is kept, and that is its newest run's.
    for (const RunRecord *r : runs)
        if (!out.contains(version(r->checksum)))
            out << version(r->checksum);
    return out;
}

QList<qsizetype> quizzesNamed(const Folder &folder, const QString &text)
{
    const QLatin1String sha256("sha256:");
    // A run is named by an id prefix (only when it has an id), a checksum prefix with or without
    // "sha256:", or an exact title. The quiz is named when any one of its runs matches, so an
    // earlier version's title still finds it.
    const auto names = [&](const RunRecord &r) {
        return (!r.id.isEmpty() && r.id.startsWith(text)) || r.checksum.startsWith(text)
            || (r.checksum.startsWith(sha256) && r.checksum.mid(sha256.size()).startsWith(text)) || r.title == text;
    };
    QList<qsizetype> out;
    // An empty text stops the loop before it starts, so it names no quiz at all rather than every
    // one.
    for (qsizetype i = 0; i < folder.quizzes.size() && !text.isEmpty(); ++i)
        if (std::ranges::any_of(folder.quizzes[i].runs, names))
            out << i;
    return out;
}

QString finishedText(const RunRecord &run)
{
    // %n picks the plural form of the translation from the number of tasks the run keeps.
    return run.finished ? local(run.end)
                        : QCoreApplication::translate("quiz::results::Report", "not finished, %n task(s) done", nullptr,
                                                      int(run.tasks.size()));
}

QString percentText(const RunRecord &run)
{
    const auto score = run.finalScore();
    return score ? QStringLiteral("%1 %").arg(shownPercent(*score)) : QString();
}

QString markText(const RunRecord &run)
{
    const auto mark = run.mark();
    return mark ? QString::number(*mark) : QString();
}

double scoreOrder(const RunRecord &run)
{
    const auto score = run.finalScore();
    // Returns -1 for a run with no final score, so it sorts below a finished run that scored 0.
    return score ? double(score->clean) / score->of : -1;
}

QString spreadCounts(const Figures &figures)
{
    QStringList counts;
    // marks has one slot for each entry of kMarks, in the same order, so index i pairs each mark
    // with its count.
    for (std::size_t i = 0; i < figures.marks.size(); ++i)
        counts << QStringLiteral("%1 — %2").arg(QString::number(kMarks[i]), QString::number(figures.marks[i]));
    return counts.join(QStringLiteral(", "));
}

QString spreadText(const Figures &figures)
{
    const qint64 marked = std::accumulate(figures.marks.begin(), figures.marks.end(), qint64(0));
    // Counted apart: lupdate loses its way in a template's angle brackets among translate()'s arguments.
    const int runs = int(std::min<qint64>(marked, INT_MAX));
    return QCoreApplication::translate("quiz::results::Report", "Marks of the %n finished run(s): %1", nullptr, runs)
        .arg(spreadCounts(figures));
}

QString markingLegend()
{
    return QCoreApplication::translate(
               "quiz::results::Report",
               "The percentage is of the tasks and final test items done without a mistake, shown rounded down; each "
               "run is marked by the thresholds its quiz gave when it was run, a quiz that gives none by 5 from %1 %, "
               "4 from %2 %, 3 from %3 %.")
        .arg(kDefaultThresholds.five)
        .arg(kDefaultThresholds.four)
        .arg(kDefaultThresholds.three);
}

QString minutesAndSeconds(int seconds)
{
    // Minutes are not carried into hours: 3600 gives "60:00", and 59 gives "0:59".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Folder readRuns(const QString &dir)
{
    Folder out;
    // The folder's descriptor stays open for the whole reading. Each file is opened relative to it
    // with openat.
    const int folder = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        out.fault = QCoreApplication::translate("quiz::results::Report", "the folder %1 cannot be read: %2")
                        .arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
        return out;
    }
    // fdopendir takes a duplicate, and closedir closes that duplicate, so folder stays usable
    // afterwards. If fdopendir fails, no names are read and the result holds no quizzes and no
    // fault.
    DIR *entries = ::fdopendir(::dup(folder));
    std::vector<QByteArray> names;
    if (entries) {
        // Any name that begins with '.' is passed over, and that includes "." and "..".
        while (const dirent *e = ::readdir(entries))
            if (e->d_name[0] != '.')
                names.emplace_back(e->d_name);
        ::closedir(entries);
    }
    // Bytewise order makes the runs' order, and so ties everywhere after, the same from one
    // reading to the next.
    std::sort(names.begin(), names.end());
    // byQuiz maps each identity to its index in out.quizzes. newest runs parallel to out.quizzes,
    // holding the latest start time seen for that quiz.
    QHash<QString, qsizetype> byQuiz;
    QList<QDateTime> newest; // each quiz's run begun last
    for (const QByteArray &name : names) {
        const QString file = QFile::decodeName(name);
        QString why;
        if (!file.endsWith(QLatin1String(".json"))) {
            out.skipped.push_back({file,
                                   QCoreApplication::translate("quiz::results::Report",
                                                               "not a run file: its name does not end in .json")});
            continue;
        }
        const auto data = readRunFile(folder, name, &why);
        const auto run = data ? fromJson(*data, &why) : std::nullopt;
        if (!run) {
            out.skipped.push_back({file, why});
            continue;
        }
        // A quiz holding only this run's title, checksum and id, with no runs or files yet. Its
        // identity is the key the run is grouped under.
        const QuizRuns alone{run->title, run->checksum, {}, {}, run->id};
        auto at = byQuiz.constFind(identity(alone));
        if (at == byQuiz.constEnd()) {
            at = byQuiz.insert(identity(alone), out.quizzes.size());
            out.quizzes.push_back(alone);
            newest.push_back(run->start);
        }
        QuizRuns &quiz = out.quizzes[*at];
        // Named as its newest version names it; of runs begun at once, as the first file's.
        if (run->start > newest[*at]) {
            newest[*at] = run->start;
            quiz.title = run->title;
            quiz.checksum = run->checksum;
        }
        quiz.runs.push_back(*run);
        quiz.files.push_back(file);
    }
    ::close(folder);
    // The sort is stable, so quizzes with equal run counts keep the order their first run files
    // came in. byQuiz's indices are stale after it, but the map is not used again.
    std::stable_sort(out.quizzes.begin(), out.quizzes.end(),
                     [](const QuizRuns &a, const QuizRuns &b) { return a.runs.size() > b.runs.size(); });
    return out;
}

Scale wholeScale(double largest)
{
    constexpr qint64 kMaxSteps = 8;
    // Far past any class's count, and so far inside 64 bits that no step or top below wraps round.
    constexpr double kFurthest = 4e18;
    // Example: largest 13. At step 1, 13 is more than 8. At step 2, 13/2 = 6.5 fits, so top =
    // ceil(6.5) × 2 = 14 and step = 2. Largest 80 fits only at step 10, giving top 80. Largest 0
    // is raised to 1, giving {1, 1}.
    const double most = std::clamp(std::ceil(largest), 1.0, kFurthest);
    for (qint64 power = 1;; power *= 10)
        for (const qint64 step : {power, 2 * power, 5 * power})
            if (most / double(step) <= double(kMaxSteps))
                return {qint64(std::ceil(most / double(step))) * step, step};
}

Figures figures(const QuizRuns &quiz)
{
    Figures f;
    // The name lists are sized by extent, so a task or item that no run names still has a slot.
    const auto [tasks, items] = extent(quiz);
    f.taskNames = firstNames(quiz, tasks, &RunRecord::tasks);
    for (qsizetype i = 0; i < tasks; ++i)
        if (f.taskNames[i].isEmpty())
            f.taskNames[i] = QCoreApplication::translate("quiz::results::Report", "Task %1").arg(i + 1);
    f.taskSeconds.fill(0, tasks);
    f.taskMistakes.fill(0, tasks);
    f.itemMistakes.fill(0, items);
    f.itemNames = firstNames(quiz, items, &RunRecord::items);
    // counted[i] is how many finished runs reached task i, so each task's mean time is over the
    // runs that did it.
    QList<int> counted(tasks, 0);
    qint64 total = 0;
    for (const RunRecord &r : quiz.runs) {
        if (!r.finished) // stopped on the way: its times are not a whole run's
            continue;
        // Example: finished runs of 300 and 420 seconds give a total of 720, and meanSeconds = 720
        // / 2 = 360.
        total = added(total, r.seconds);
        for (qsizetype i = 0; i < r.tasks.size(); ++i) {
            f.taskSeconds[i] += r.tasks[i].seconds;
            f.taskMistakes[i] = added(f.taskMistakes[i], added(r.tasks[i].wrongPairs, r.tasks[i].wrongNames));
            ++counted[i];
        }
        for (qsizetype i = 0; i < r.items.size(); ++i)
            f.itemMistakes[i] = added(f.itemMistakes[i], r.items[i].wrong.size());
        if (const auto mark = r.mark()) {
            // The run's mark is turned into its place in kMarks, and that place is the slot that
            // is counted.
            ++f.marks[std::size_t(std::ranges::find(kMarks, *mark) - std::begin(kMarks))];
            // meanPercent is a sum here. It becomes a mean only after the loop, divided by the
            // number of marked runs.
            f.meanPercent += scoreOrder(r) * 100;
        }
    }
    for (qsizetype i = 0; i < tasks; ++i)
        f.taskSeconds[i] = counted[i] ? f.taskSeconds[i] / counted[i] : 0;
    const qsizetype finished = finishedRuns(quiz);
    f.meanSeconds = finished == 0 ? 0 : double(total) / finished;
    const qint64 marked = std::accumulate(f.marks.begin(), f.marks.end(), qint64(0));
    f.meanPercent = marked == 0 ? 0 : f.meanPercent / double(marked);
    return f;
}

Kinds kinds(const RunRecord &run)
{
    Kinds k;
    // Each sum goes through added, so very large counts stop at the qint64 maximum instead of
    // wrapping.
    for (const TaskRecord &t : run.tasks) {
        k.pairs = added(k.pairs, t.wrongPairs);
        k.names = added(k.names, t.wrongNames);
    }
    for (const ItemRecord &item : run.items)
        k.answers = added(k.answers, item.wrong.size());
    return k;
}

QString versionHeading() { return QCoreApplication::translate("quiz::results::Report", "Version"); }

QStringList kindHeadings()
{
    return {QCoreApplication::translate("quiz::results::Report", "Wrong pairs"),
            QCoreApplication::translate("quiz::results::Report", "Wrong names"),
            QCoreApplication::translate("quiz::results::Report", "Wrong answers")};
}

QByteArray csv(const QuizRuns &quiz, const QLocale &locale)
{
    const auto [tasks, items] = extent(quiz);
    // A spreadsheet splits a line where its locale's list separator is: ';' wherever ',' is the decimal point.
    const QChar separator = locale.decimalPoint() == QStringLiteral(",") ? u';' : u',';
    QLocale numbers = locale;
    // Without group separators, 12000 is written as 12000 and not as "12,000" or "12 000".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&](qint64 n) { return numbers.toString(n); };
    // A mean to a tenth, as the spreadsheet's locale writes it.
    const auto mean = [&](double n) { return numbers.toString(n, 'f', n == std::floor(n) ? 0 : 1); };
    QStringList header{QCoreApplication::translate("quiz::results::Report", "Name"),
                       QCoreApplication::translate("quiz::results::Report", "Class"),
                       QCoreApplication::translate("quiz::results::Report", "Finished"),
                       QCoreApplication::translate("quiz::results::Report", "Seconds")};
    header << kindHeadings() << QCoreApplication::translate("quiz::results::Report", "Percent")
           << QCoreApplication::translate("quiz::results::Report", "Mark");
    for (qsizetype i = 1; i <= tasks; ++i)
        header << QCoreApplication::translate("quiz::results::Report", "Task %1, seconds").arg(i)
               << QCoreApplication::translate("quiz::results::Report", "Task %1, mistakes").arg(i);
    for (qsizetype i = 1; i <= items; ++i)
        header << QCoreApplication::translate("quiz::results::Report", "Final test %1, wrong entries").arg(i);
    // Last, so that a school's script that reads the columns by their places reads the same ones as before.
    header << versionHeading();
    QString out;
    // Every cell goes through csvCell, and each line ends in CRLF.
    const auto line = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &c : cells)
            quoted << csvCell(c);
        out += quoted.join(separator) + QStringLiteral("\r\n");
    };
    line(header);
    for (const RunRecord *run : byClassAndName(quiz)) {
        const RunRecord &r = *run;
        const Kinds k = kinds(r);
        const auto score = r.finalScore();
        // The first nine cells follow the header's order: name, class, finished, seconds, the
        // three kinds, percent and mark.
        QStringList cells{r.name,          r.group,          finishedText(r),
                          number(r.seconds), number(k.pairs), number(k.names),
                          number(k.answers), score ? number(shownPercent(*score)) : QString(), markText(r)};
        // A task a stopped run never came to is left empty, not taken for one done in no time.
        for (qsizetype i = 0; i < tasks; ++i) {
            // value() gives a default TaskRecord past the end of the list. done decides whether
            // the cells are filled. The sum is taken in 64 bits so two large int counts do not
            // overflow.
            const TaskRecord t = r.tasks.value(i);
            const bool done = i < r.tasks.size();
            cells << (done ? number(t.seconds) : QString())
                  << (done ? number(qint64(t.wrongPairs) + t.wrongNames) : QString());
        }
        for (qsizetype i = 0; i < items; ++i)
            cells << r.items.value(i).wrong.join(QStringLiteral("; "));
        cells << version(r.checksum);
        line(cells);
    }
    // The class's means, as the report gives them: of the finished runs, the time of each and of each task.
    const Figures f = figures(quiz);
    // Kept in line with the header: a label under Name, empty Class and Finished, the mean
    // seconds, three empty kind cells, the mean percent, and the spread of marks under Mark.
    QStringList means{QCoreApplication::translate("quiz::results::Report", "Mean of the finished runs"), {}, {},
                      mean(f.meanSeconds), {}, {}, {}, mean(f.meanPercent), spreadCounts(f)};
    // Each task gets its mean seconds and an empty mistakes cell, then one empty cell per item and
    // one for Version.
    for (qsizetype i = 0; i < tasks; ++i)
        means << mean(f.taskSeconds[i]) << QString();
    for (qsizetype i = 0; i < items; ++i)
        means << QString();
    means << QString();
    line(means);
    // EF BB BF is UTF-8's byte order mark, put in front of the text.
    return "\xEF\xBB\xBF" + out.toUtf8();
}

QByteArray html(const QuizRuns &quiz, const QList<Skipped> &skipped, const QByteArray &chartPng)
{
    // Every text as text: escaped, control characters written out, and each put in by one arg() with all of a line's
    // values, so that a "%1" in a pupil's name is never replaced by the next value.
    const auto e = [](const QString &t) { return pack::printable(t).toHtmlEscaped(); };
    const Figures f = figures(quiz);
    // The page language is the part of the default locale's name before '_': "ru_RU" gives "ru".
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>%2</title>\n"
                       "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin:1em 0}"
                       "th,td{border:1px solid #999;padding:.25em .6em;text-align:left}"
                       "td.n{text-align:right}</style>\n</head>\n<body>\n")
            .arg(QLocale().name().section(u'_', 0, 0),
                 e(QCoreApplication::translate("quiz::results::Report", "Results: %1").arg(quiz.title)));
    const int stopped = int(quiz.runs.size() - finishedRuns(quiz));
    const QString unfinished = stopped == 0 ? QString()
                                            : QCoreApplication::translate("quiz::results::Report", "; %n not finished",
                                                                          nullptr, stopped);
    // The mean time is rounded to the nearest second by adding 0.5 before the cast to int.
    // unfinished is added only when some run stopped.
    out += QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n")
               .arg(e(QCoreApplication::translate("quiz::results::Report", "Results: %1").arg(quiz.title)),
                    e(QCoreApplication::translate("quiz::results::Report", "%n finished runs; mean time %1", nullptr,
                                                  int(finishedRuns(quiz)))
                          .arg(minutesAndSeconds(int(f.meanSeconds + 0.5)))
                      + unfinished));
    const QStringList headings = kindHeadings();
    out += QStringLiteral("<p>%1</p>\n<p><small>%2</small></p>\n").arg(e(spreadText(f)), e(markingLegend()));
    // One cell at a time: a pupil's text never meets another cell's placeholder.
    const auto td = [](const QString &text, bool number = false) {
        // number right-aligns the cell through the "n" class set in the page's style.
        return (number ? QStringLiteral("<td class=\"n\">%1</td>") : QStringLiteral("<td>%1</td>")).arg(text);
    };
    out += QStringLiteral("<table>\n<tr>");
    for (const QString &heading : QStringList{QCoreApplication::translate("quiz::results::Report", "Name"),
                                              QCoreApplication::translate("quiz::results::Report", "Class"),
                                              QCoreApplication::translate("quiz::results::Report", "Time")}
                                      + headings
                                      + QStringList{QCoreApplication::translate("quiz::results::Report", "Percent"),
                                                    QCoreApplication::translate("quiz::results::Report", "Mark"),
                                                    QCoreApplication::translate("quiz::results::Report", "Finished"),
                                                    versionHeading()})
        out += QStringLiteral("<th>%1</th>").arg(e(heading));
    out += QStringLiteral("</tr>\n");
    for (const RunRecord *r : byClassAndName(quiz)) {
        const Kinds k = kinds(*r);
        // The cells follow the headings above: name, class, time, the three kinds, percent, mark,
        // finished and version.
        out += QStringLiteral("<tr>") + td(e(r->name)) + td(e(r->group)) + td(minutesAndSeconds(r->seconds), true)
             + td(QString::number(k.pairs), true) + td(QString::number(k.names), true)
             + td(QString::number(k.answers), true) + td(e(percentText(*r)), true) + td(markText(*r), true)
             + td(e(finishedText(*r))) + td(e(version(r->checksum))) + QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n<h2>%1</h2>\n")
               .arg(e(QCoreApplication::translate("quiz::results::Report", "Where the class struggled")));
    // The PNG is put in the page as a base64 data URI, so the HTML file stands alone. With an
    // empty PNG, no picture is written.
    if (!chartPng.isEmpty())
        out += QStringLiteral("<p><img alt=\"%1\" src=\"data:image/png;base64,%2\"></p>\n")
                   .arg(e(QCoreApplication::translate("quiz::results::Report", "Mistakes and mean time of each task")),
                        QString::fromLatin1(chartPng.toBase64()));
    out += QStringLiteral("<table>\n<tr><th></th><th>%1</th><th>%2</th></tr>\n")
               .arg(e(QCoreApplication::translate("quiz::results::Report", "Mean time")),
                    e(QCoreApplication::translate("quiz::results::Report", "Mistakes")));
    // One row per task, with its mean time rounded to a whole second and its mistakes across
    // finished runs.
    for (qsizetype i = 0; i < f.taskSeconds.size(); ++i)
        out += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td></tr>\n")
                   .arg(e(f.taskNames[i]), minutesAndSeconds(int(f.taskSeconds[i] + 0.5)),
                        QString::number(f.taskMistakes[i]));
    for (qsizetype i = 0; i < f.itemMistakes.size(); ++i)
        out += QStringLiteral("<tr><td>%1</td><td></td><td class=\"n\">%2</td></tr>\n")
                   .arg(e(f.itemNames[i].isEmpty()
                              ? QCoreApplication::translate("quiz::results::Report", "Final test %1").arg(i + 1)
                              : QCoreApplication::translate("quiz::results::Report", "Final test: %1")
                                    .arg(f.itemNames[i])),
                        QString::number(f.itemMistakes[i]));
    out += QStringLiteral("</table>\n");
    // The heading and list are written only when some file was skipped.
    if (!skipped.isEmpty()) {
        out += QStringLiteral("<h2>%1</h2>\n<ul>\n")
                   .arg(e(QCoreApplication::translate("quiz::results::Report", "Files skipped")));
        for (const Skipped &s : skipped)
            out += QStringLiteral("<li>%1: %2</li>\n").arg(e(s.file), e(s.why));
        out += QStringLiteral("</ul>\n");
    }
    return (out + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

} // namespace quiz::results
