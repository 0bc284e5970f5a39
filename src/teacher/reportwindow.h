// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's view of a class's results: the runs kept in a folder, each
// quiz's apart; a table of pupils to sort, a chart of where the class
// struggled, the files skipped and why, and the report saved as CSV and HTML,
// saved as PDF or printed.

#include "results/report.h"

#include <QMainWindow>

#include <chrono>
#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QFontMetricsF;
class QPagedPaintDevice;
class QLabel;
class QListWidget;
class QModelIndex;
class QStandardItemModel;
class QFileSystemWatcher;
class QTableView;
class QTextDocument;
class QTimer;

namespace quiz::report {

class RunDetail;
// How soon the folder is read again after it changes: a burst of runs renamed into place is read once.
inline constexpr std::chrono::milliseconds kSettle{300};
// How often the folder is read again in any case: a network share may tell nobody that it changed.
inline constexpr std::chrono::seconds kRereadEvery{10};

// Text on lines at most width wide in the font metrics measures, for a chart's label under its bar: broken between
// words, and a word wider than a line broken with a hyphen where a syllable ends, as wide as the line lets it; only a
// word with no such place that fits is broken anywhere. The lines joined again (a hyphen added at a break taken away)
// give the words of text.
QStringList wrappedLines(const QString &text, const QFontMetricsF &metrics, qreal width);

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(const QString &dir);

    const results::Folder &folder() const { return m_folder; }
    // The quiz shown, of folder().quizzes.
    int quizShown() const;
    void showQuiz(int index);
    // Reads the folder again, keeping the quiz shown, the sort, the pupil chosen and where the table is scrolled to;
    // the run shown in detail is shown as read again, or its window closed with a word when its file is gone.
    void reload();
    // Opens the run of the table's row index in a window of its own, in the place of one open before.
    RunDetail *showRun(const QModelIndex &index);
    // The chart as shown, as a PNG picture.
    QByteArray chartPng() const;
    // The report of the quiz shown as a file of the kind suffix names: "csv" (the table), "html" or "pdf" (the whole
    // report, the chart as shown); nothing for another suffix or when no quiz is shown.
    std::optional<QByteArray> report(const QString &suffix) const;
    // Writes the report as a file base.suffix of each kind suffixes names, as report() gives it: by default the table
    // as base.csv and the whole report as base.html. Each is a new file renamed into place, never through a link;
    // nothing, or why not.
    std::optional<QString> saveAs(const QString &base,
                                  const QStringList &suffixes = {QStringLiteral("csv"), QStringLiteral("html")});

private:
    // Reads the folder and shows the quiz of keepShowing's identity (results::identity), if it is there still, or the
    // first.
    void readFolder(const QString &keepShowing = {});
    void showRuns();
    // Lays the chart's category names out anew on lines as wide as a category's room, where that has changed.
    void wrapCategories();
    // The run file of the table's row, or nothing.
    QString runFile(int row) const;
    int rowOf(const QString &file) const;
    // What one way of saving writes and how its dialog asks for the name.
    struct Saving;
    static const Saving kTableAndReport, kPdf;
    void saveChosen(const Saving &saving);
    // Whether the teacher lets the report take the place of files already under base's names of those suffixes.
    bool mayReplace(const QString &base, const QStringList &suffixes);
    // The whole report laid out for the pages of device, a PDF or a printer alike; nothing when no quiz is shown.
    std::unique_ptr<QTextDocument> pages(const QPagedPaintDevice &device) const;
    void printChosen();

    QString m_dir;
    results::Folder m_folder;
    QLabel *m_heading;
    QComboBox *m_quizzes;
    QComboBox *m_sortBy;
    QLabel *m_spread; // the class's marks
    QTableView *m_pupils;
    QStandardItemModel *m_model;
    QChartView *m_chart;
    QStringList m_categories; // the chart's, each on one line
    QString m_detailFile; // the file of the run shown in detail
    QListWidget *m_skipped;
    QLabel *m_skippedHeading;
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle; // from a change seen in the folder to its reading
    QTimer *m_periodic;
};

} // namespace quiz::report
