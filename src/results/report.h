// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class's results read back from their folder for the teacher: every run
// file, each quiz's runs apart, and what the class found hard. What is not a
// run file, or is damaged, is skipped with the reason, and never read past
// its limit.

#include "results/run.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>

namespace quiz::results {

struct Skipped {
    QString file;
    QString why;
};

// The runs of one quiz: of every version of it, by its id; runs of a pack without one, by its title and checksum.
struct QuizRuns {
    QString title, checksum; // the newest run's: a quiz edited between its runs may have another title now
    QList<RunRecord> runs;
    QStringList files; // each run's, in the folder
    QString id; // every run's; empty: runs of one pack that gave none
};

// What tells one quiz's runs from another's in a folder, the same from one reading to the next.
QString identity(const QuizRuns &quiz);

// A version of a quiz as the report names it: the start of its checksum.
QString version(const QString &checksum);
// The versions of the quiz's runs, each once, the newest first.
QStringList versions(const QuizRuns &quiz);

struct Folder {
    QList<QuizRuns> quizzes; // the quiz with the most runs first
    QList<Skipped> skipped;
    QString fault; // why the folder itself cannot be read, if it cannot
};

// Reads every run file in dir. Hidden files (a run still being written)
// are passed over.
Folder readRuns(const QString &dir);

// The quizzes of the folder that text names, by their places in it: an id or a checksum (with or without its
// "sha256:"), or the start of one, or a title exactly (the one shown, or one of an earlier version).
QList<qsizetype> quizzesNamed(const Folder &folder, const QString &text);

// Where a class struggled: for each task its mean time and its mistakes
// (wrong pairs and wrong names of every finished run), for each final test
// item its wrong entries; a run stopped on the way is not counted. Summed in
// 64 bits: a folder holds any number of runs.
struct Figures {
    QStringList taskNames; // each task's instrument, as its runs name it; "Task 2" where none does
    QList<double> taskSeconds;
    QList<qint64> taskMistakes;
    QList<qint64> itemMistakes;
    QStringList itemNames; // each final test item's right name, as its runs give it; empty where none does
    double meanSeconds = 0; // of a whole run
    // How many finished runs were marked 5, 4, 3 and 2, in that order, each by its own file's thresholds.
    std::array<qint64, std::size(kMarks)> marks{};
    double meanPercent = 0; // of the finished runs' scores, unrounded
};
Figures figures(const QuizRuns &quiz);

// A run's mistakes of each kind, as the table, the CSV and the report give them apart: wrong pairs and wrong names of
// all its tasks, wrong entries of its final test.
struct Kinds {
    qint64 pairs = 0, names = 0, answers = 0;
    bool operator==(const Kinds &) const = default;
};
Kinds kinds(const RunRecord &run);
// The kinds' headings, in that order: "Wrong pairs", "Wrong names", "Wrong answers".
QStringList kindHeadings();
// The heading of the column of each run's version: "Version".
QString versionHeading();

// The table of pupils, by class and then by name, as CSV for a spreadsheet
// of the teacher's locale, which opens it by a double click: UTF-8 with a
// byte order mark; where the locale writes a decimal comma (Russian), cells
// separated by ';' and numbers with a decimal comma, elsewhere by ',' with a
// decimal point; every cell quoted. A last row holds the means of the
// finished runs, and under the marks their spread. A cell, or a part of one after a ';' (where a spreadsheet
// splits on ';'), that a spreadsheet would take for a formula is kept as
// text, and control characters are written out. The last column gives each run's version.
QByteArray csv(const QuizRuns &quiz, const QLocale &locale = QLocale());

// The whole report as one HTML file, to print or send: the pupils (in the same order), the
// figures, the chart (a PNG, given) and the files skipped. What the runs'
// files say is put in as text, control characters written out.
QByteArray html(const QuizRuns &quiz, const QList<Skipped> &skipped, const QByteArray &chartPng);

// A scale from nought for counts up to largest: whole steps of 1, 2 or 5
// times a power of ten, at most eight of them, top a whole number of steps.
struct Scale {
    qint64 top = 1, step = 1;
    bool operator==(const Scale &) const = default;
};
Scale wholeScale(double largest);

// A finished run's percentage as shown ("86 %") and its mark ("4"); empty for a run stopped on the way.
QString percentText(const RunRecord &run);
QString markText(const RunRecord &run);
// Where a table sorts a run by its score: its unrounded share, below every finished one when it stopped on the way.
double scoreOrder(const RunRecord &run);
// "5 — 3, 4 — 2, 3 — 1, 2 — 0": how many finished runs took each mark, as the CSV's row of means gives it under the
// marks, and, with its words, "Marks of the 6 finished runs: 5 — 3, 4 — 2, 3 — 1, 2 — 0" as the report heads it.
QString spreadCounts(const Figures &figures);
QString spreadText(const Figures &figures);
// How a run is marked, for the report's legend: the percentage counted and rounded, the thresholds a quiz without
// its own marking is marked by.
QString markingLegend();

// When the run ended, or how far it went when it stopped on the way: "not finished, 2 tasks done".
QString finishedText(const RunRecord &run);

// "5:07" for 307 seconds.
QString minutesAndSeconds(int seconds);

} // namespace quiz::results
