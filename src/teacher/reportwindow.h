// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's view of a class's results: the runs kept in a folder, each
// quiz's apart; a table of pupils to sort, a chart of where the class
// struggled, the files skipped and why, and the report saved as CSV and HTML.

#include "results/report.h"

#include <QMainWindow>

#include <chrono>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QModelIndex;
class QStandardItemModel;
class QFileSystemWatcher;
class QTableView;
class QTimer;

namespace quiz::report {

class RunDetail;
// How soon the folder is read again after it changes: a burst of runs renamed into place is read once.
inline constexpr std::chrono::milliseconds kSettle{300};
// How often the folder is read again in any case: a network share may tell nobody that it changed.
inline constexpr std::chrono::seconds kRereadEvery{10};

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(const QString &dir);

    const results::Folder &folder() const { return m_folder; }
    // The quiz shown, of folder().quizzes.
    int quizShown() const;
    void showQuiz(int index);
    // Reads the folder again, keeping the quiz shown, the sort, the pupil chosen and where the table is scrolled to.
    void reload();
    // Opens the run of the table's row index in a window of its own, in the place of one open before.
    RunDetail *showRun(const QModelIndex &index);
    // The chart as shown, as a PNG picture.
    QByteArray chartPng() const;
    // The report of the quiz shown as a file of the kind suffix names: "csv" (the table), "html" or "pdf" (the whole
    // report, the chart as shown); nothing for another suffix or when no quiz is shown.
    std::optional<QByteArray> report(const QString &suffix) const;
    // Writes the table as base.csv and the whole report as base.html, each a new file renamed into place, never
    // through a link; nothing, or why not.
    std::optional<QString> saveAs(const QString &base);

private:
    // Reads the folder and shows the quiz of keepShowing's identity (results::identity), if it is there still, or the
    // first.
    void readFolder(const QString &keepShowing = {});
    void showRuns();
    // The run file of the table's row, or nothing.
    QString runFile(int row) const;
    int rowOf(const QString &file) const;
    void saveChosen();
    // Whether the teacher lets the report take the place of files already under base's names.
    bool mayReplace(const QString &base);

    QString m_dir;
    results::Folder m_folder;
    QLabel *m_heading;
    QComboBox *m_quizzes;
    QComboBox *m_sortBy;
    QTableView *m_pupils;
    QStandardItemModel *m_model;
    QChartView *m_chart;
    QListWidget *m_skipped;
    QLabel *m_skippedHeading;
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle; // from a change seen in the folder to its reading
    QTimer *m_periodic;
};

} // namespace quiz::report
