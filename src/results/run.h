// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One pupil's run of a quiz, as a class's results keep it: one JSON file per
// run in a folder the school names, which thirty computers may write into at
// once. A file is made under a name no other run has, never over one, and
// appears whole or not at all.

#include "model/marks.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quiz::results {

inline constexpr int kRunFormat = 1; // of the run files written; every earlier one is read too
inline constexpr int kMaxPupilText = 60; // characters of a name or a class
inline constexpr int kMaxWrongEntries = 20; // kept of a final test item's wrong entries
inline constexpr int kMaxEntryLength = 60; // characters kept of each
inline constexpr qint64 kMaxRunFileBytes = 64 << 10; // far more than a run of the largest quiz needs
inline constexpr int kMaxRunTitle = 500; // characters, as a pack's texts
inline constexpr int kMaxRunChecksum = 100;
inline constexpr int kMaxRunTasks = 20;
inline constexpr int kMaxRunItems = 12;
inline constexpr int kMaxRunScored = kMaxRunTasks + kMaxRunItems; // tasks and items a run's score counts
// Of seconds or mistakes, each count a run keeps: 115 days, or a wrong click every second of them. The writer keeps
// a larger count as this one, so that the reader never refuses a run this program wrote; the sums of a class's runs
// stay far inside 64 bits.
inline constexpr int kMaxRunCount = 10'000'000;
// A hidden temporary file of a run whose writer cannot be judged alive or dead (another computer's, or an older
// program's) is taken for a dead writer's once it is this old.
inline constexpr qint64 kStaleTemporarySeconds = 3600;
// One of this computer's whose writer is gone is left this long yet: school
// computers cloned from one disk share a name, and a writer on another of
// them may still be at work.
inline constexpr qint64 kDeadWriterGraceSeconds = 60;

struct TaskRecord {
    int seconds = 0; // on the task's screen, by the quiz's clock
    int wrongPairs = 0; // loose pieces clicked that were not the chosen fragment's
    int wrongNames = 0; // wrong names checked
    QString answer; // the instrument the task is about, as its quiz names it; empty in a file kept before it was
    bool operator==(const TaskRecord &) const = default;
};

struct ItemRecord {
    QStringList wrong; // the entries checked and found wrong, in order
    QString answer; // the item's right name, as its quiz gives it; empty in a file kept before it was
    bool operator==(const ItemRecord &) const = default;
};

struct RunRecord {
    QString title; // the quiz's
    QString checksum; // its pack's: runs of one version of the quiz share it
    QString id; // the quiz's, the same in each of its versions (pack/quizid.h); empty: its pack gave none
    QString name, group; // the pupil's name and class, as typed
    QDateTime start, end;
    int seconds = 0; // the run's time, as its results screen shows it
    QList<TaskRecord> tasks;
    bool hasFinal = false;
    int finalSeconds = 0;
    QList<ItemRecord> items;
    // A run is kept from the moment the pupil is named and rewritten as each task ends: one that never came to its
    // results screen (the window closed, the computer switched off) stays unfinished, its tasks those done, no final
    // test, and its end and seconds when it was last kept.
    bool finished = true;
    // A finished run's score, of every task and item of its quiz; none in a file kept before scores were.
    std::optional<Score> score;
    // What the run is marked by, as its quiz said when it was run; none: kDefaultThresholds.
    std::optional<Thresholds> thresholds;
    // The seed its orders were drawn from, when its quiz shuffles (run/shuffle.h): the run shown again by --seed.
    std::optional<std::uint32_t> seed;
    bool operator==(const RunRecord &) const = default;

    // Wrong pairs, wrong names and wrong final entries, all together.
    qint64 mistakes() const;
    // The tasks and items the record holds that were done without a mistake, of all it holds: a finished run's score.
    Score tally() const;
    // A finished run's score, as its file gives it or, from a file kept before scores were, as it tallies; an
    // unfinished run has none.
    std::optional<Score> finalScore() const;
    // A finished run's mark by its own thresholds; an unfinished run has none.
    std::optional<int> mark() const;
};

// Text as a run file keeps it: at most max UTF-16 units, never ending in half of a character.
QString keptText(const QString &text, int max);

// The run as its file: each text, list and count cut to what fromJson() takes, so that a run written is never one
// the report refuses.
QByteArray toJson(const RunRecord &run);
// A run file read back, of this format or an earlier one, passing over keys a later version added; nothing, with *why
// set, when it is not a run file or is damaged.
std::optional<RunRecord> fromJson(const QByteArray &json, QString *why);

// Text as a part of a file name on any file system (FAT, NTFS, a school's
// network share): letters and digits of any script, the rest made '-', at
// most max characters, never empty.
QString safeForFileNames(const QString &text, int max);
// "2026-12-13_10-15-30_pc07_Иванов-Иван.json": when the run began (its file
// is made then), the computer and the pupil.
QString runFileName(const RunRecord &run, const QString &computer);

// The hidden name a run is written under by the process pid of this
// computer before it is renamed into place: ".run-HOST-PID-RANDOM.tmp". With
// the host name in it, a later writer on the same computer can tell whether
// its writer is still alive; a host name that is not a plain one is left
// out, and such a temporary is judged by its age alone.
QString temporaryRunName(qint64 pid);

// Writes the run into the folder dir under a name of its own (runFileName,
// with "-2", "-3" … when that is taken): first into a hidden temporary file
// made new, then renamed where no file is, never over one and never through
// a link. Gives the file's name, or why it was not written. Then removes the
// temporaries of writers that died (killed, or their computer switched off
// mid-write): one whose writer is gone from this computer (after
// kDeadWriterGraceSeconds), or one older than
// kStaleTemporarySeconds whose writer cannot be judged. A folder that cannot
// be listed (a drop box) is left as it is.
struct Written {
    QString file; // its name in dir, when written
    QString fault; // why not, when not
};
Written writeRun(const QString &dir, const RunRecord &run, const QString &computer);
// Puts the run in the place of its own file, file in dir, which writeRun()
// made: a new hidden temporary file, synced, renamed over it, so that a
// reader sees the old run or the new one whole. Gives file, or why the run
// was not written; the old file is then left as it was.
Written rewriteRun(const QString &dir, const QString &file, const RunRecord &run);

} // namespace quiz::results
