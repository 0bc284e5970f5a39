// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One pupil's run in detail, opened from the class's table: each task by its
// instrument with its time and its mistakes of each kind, and every wrong
// final answer as the pupil typed it. The run's texts come from a file
// anyone may have written: they are shown as plain text, control characters
// written out.

#include "results/run.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace quiz::report {

class RunDetail : public QDialog {
    Q_OBJECT
public:
    explicit RunDetail(const results::RunRecord &run, QWidget *parent = nullptr);

    // Shows run in the place of the one shown: the same run read again, as it has gone on since.
    void showRun(const results::RunRecord &run);

    QTableWidget *tasks() const { return m_tasks; }
    QTableWidget *answers() const { return m_answers; }

private:
    QLabel *m_heading;
    QTableWidget *m_tasks;
    QLabel *m_answersLabel;
    QTableWidget *m_answers;
};

} // namespace quiz::report
