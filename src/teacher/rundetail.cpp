// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/rundetail.h"

#include "pack/problem.h"
#include "results/report.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quiz::report {

namespace {

// A table to read, row by row, from the keyboard too: never edited, its cells
// plain text. Its column wide takes the room the others leave.
QTableWidget *table(const QString &name, const QString &spoken, const QStringList &headings, int wide)
{
    // The table starts with no rows and one column per heading; addRow fills it.
    auto *t = new QTableWidget(0, int(headings.size()));
    t->setObjectName(name);
    t->setAccessibleName(spoken);
    t->setHorizontalHeaderLabels(headings);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setTabKeyNavigation(false); // Tab goes on to the next table, the arrows move within one
    t->verticalHeader()->hide();
    // Only the column numbered wide stretches, and every other column fits its contents. In Tasks
    // that is column 0, the instrument, and in Answers column 1, the text as typed.
    for (int c = 0; c < t->columnCount(); ++c)
        t->horizontalHeader()->setSectionResizeMode(c, c == wide ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    return t;
}

// The first cell keeps Qt's default alignment, and each later cell takes numbers. The default,
// right, suits the task table's times and counts, while the answers table passes AlignLeft for
// typed text.
void addRow(QTableWidget *t, const QStringList &cells, Qt::Alignment numbers = Qt::AlignRight)
{
    // The new row goes below the existing ones: with three rows already, it becomes row 3.
    const int row = t->rowCount();
    t->insertRow(row);
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]); // a table's item shows its text as it is, never as markup
        if (c > 0)
            item->setTextAlignment(numbers | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

} // namespace

// The widgets are built once here and then filled by showRun, which can be called again later on
// the same dialog to refresh it.
RunDetail::RunDetail(const results::RunRecord &run, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RunDetail"));
    // Who and when, one line each; plain text, whatever the file holds.
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("Who"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    m_heading->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_heading->setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches it with Tab

    // Headings 0 and 1 name the task table's two mistake columns, and showRun also uses heading 2,
    // so kindHeadings must give at least three. Time is translated in the report's context so both
    // places use the same word.
    const QStringList kindNames = results::kindHeadings();
    const QString time = QCoreApplication::translate("quiz::results::Report", "Time");
    m_tasks = table(QStringLiteral("Tasks"), QCoreApplication::translate("quiz::report::RunDetail", "Tasks"),
                    QStringList{QCoreApplication::translate("quiz::report::RunDetail", "Instrument"), time,
                                kindNames[0], kindNames[1]},
                    0);
    // The & makes Alt+T a mnemonic, and the buddy sends the focus to the table.
    auto *tasksLabel = new QLabel(QCoreApplication::translate("quiz::report::RunDetail", "&Tasks:"));
    tasksLabel->setBuddy(m_tasks);
    m_answers =
        table(QStringLiteral("Answers"), QCoreApplication::translate("quiz::report::RunDetail", "Wrong final answers"),
              QStringList{QCoreApplication::translate("quiz::report::RunDetail", "Item"),
                          QCoreApplication::translate("quiz::report::RunDetail", "As typed")},
              1);
    // Its text depends on the run, so showRun sets it. The buddy is set here so the &answers
    // mnemonic in that text reaches the table.
    m_answersLabel = new QLabel;
    m_answersLabel->setBuddy(m_answers);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    // The Close button emits rejected, which closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(tasksLabel);
    // Stretch factors 1 and 2 give the answers table two thirds of the spare height and the tasks
    // table one third.
    layout->addWidget(m_tasks, 1);
    layout->addWidget(m_answersLabel);
    layout->addWidget(m_answers, 2);
    layout->addWidget(buttons);
    // The tables are filled before the focus goes to the task table, so it lands on rows that are
    // already there.
    showRun(run);
    m_tasks->setFocus();
    resize(560, 460);
}

void RunDetail::showRun(const results::RunRecord &run)
{
    // The name is made printable once and used for both the window title and the heading.
    const QString name = pack::printable(run.name);
    setWindowTitle(QCoreApplication::translate("quiz::report::RunDetail", "Run of %1").arg(name));
    // The dialog's accessible name is its title, so a screen reader announces the same text.
    setAccessibleName(windowTitle());
    const results::Kinds k = results::kinds(run);
    const QStringList kindNames = results::kindHeadings();
    // The heading has four lines, or five with a seed. With counts 2, 0 and 1, the fourth line
    // reads "<heading0>: 2; <heading1>: 0; <heading2>: 1".
    QStringList lines{
        QCoreApplication::translate("quiz::report::RunDetail", "%1, class %2").arg(name, pack::printable(run.group)),
        QCoreApplication::translate("quiz::report::RunDetail", "Finished: %1").arg(results::finishedText(run)),
        QCoreApplication::translate("quiz::report::RunDetail", "Time: %1").arg(results::minutesAndSeconds(run.seconds)),
        QStringList{kindNames[0] + QStringLiteral(": ") + QString::number(k.pairs),
                    kindNames[1] + QStringLiteral(": ") + QString::number(k.names),
                    kindNames[2] + QStringLiteral(": ") + QString::number(k.answers)}
            .join(QStringLiteral("; "))};
    // The run's own orders, shown again by the quiz given the same seed.
    if (run.seed)
        lines << QCoreApplication::translate("quiz::report::RunDetail",
                                             "Shuffled from seed %1 (--pack PACK --seed %1 shows this run's orders)")
                     .arg(*run.seed);
    // The label is plain text, so the newlines break lines. Its accessible name repeats the whole
    // text, so a screen reader reading the focused label hears every line.
    m_heading->setText(lines.join(u'\n'));
    m_heading->setAccessibleName(m_heading->text());

    // The row chosen stays chosen: the run read again has the rows it had, and more.
    const auto chosen = [](const QTableWidget *t) {
        // The result is the first selected row's index, or -1 when nothing is selected.
        const QModelIndexList rows = t->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    };
    // Both selections are read before setRowCount(0) clears them. They are restored after the
    // rebuild, if that row still exists.
    const int taskRow = chosen(m_tasks), answerRow = chosen(m_answers);
    // The table is emptied and refilled rather than updated cell by cell.
    m_tasks->setRowCount(0);
    for (qsizetype i = 0; i < run.tasks.size(); ++i) {
        const results::TaskRecord &t = run.tasks[i];
        // An answer that is empty or only spaces is shown as a task number counted from 1, so
        // index 0 gives "Task 1".
        const QString instrument = t.answer.trimmed().isEmpty()
                                       ? QCoreApplication::translate("quiz::results::Report", "Task %1").arg(i + 1)
                                       : pack::printable(t.answer.trimmed());
        // The cells follow the headings' order: instrument, time, then the wrong counts under
        // headings 0 and 1.
        addRow(m_tasks, {instrument, results::minutesAndSeconds(t.seconds), QString::number(t.wrongPairs),
                         QString::number(t.wrongNames)});
    }
    // Each wrong entry gets its own row, labelled with its item's number from 1. An item with
    // three wrong entries gives three rows all reading "Final test N", and an item with none adds
    // no row.
    m_answers->setRowCount(0);
    for (qsizetype i = 0; i < run.items.size(); ++i)
        for (const QString &entry : run.items[i].wrong)
            addRow(m_answers,
                   {QCoreApplication::translate("quiz::results::Report", "Final test %1").arg(i + 1),
                    pack::printable(entry)},
                   Qt::AlignLeft);
    // There are three cases: no final test at all, a final test with no wrong answers, and
    // otherwise a label whose &answers mnemonic reaches the table.
    m_answersLabel->setText(
        !run.hasFinal    ? QCoreApplication::translate("quiz::report::RunDetail", "No final test in this run.")
        : k.answers == 0 ? QCoreApplication::translate("quiz::report::RunDetail", "No wrong final answers.")
                         : QCoreApplication::translate("quiz::report::RunDetail", "Wrong final &answers, as typed:"));
    // With no wrong answers the table is hidden, and the label alone says why.
    m_answers->setVisible(k.answers > 0);
    // A saved row past the new row count is dropped, leaving nothing selected.
    if (taskRow >= 0 && taskRow < m_tasks->rowCount())
        m_tasks->selectRow(taskRow);
    if (answerRow >= 0 && answerRow < m_answers->rowCount())
        m_answers->selectRow(answerRow);
}

} // namespace quiz::report
