// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/listpanel.h"

#include "teacher/named.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <array>

namespace quiz::maker {

// Each button gets its function from pressed by its action and, when its own text is empty, its
// text from ownTexts. Both arrays are indexed by the Action enum, so their order must stay Add,
// Up, Down, Remove. Only Up and Down have texts here, so an Add or Remove button given no text
// shows none.
ListPanel::ListPanel(const Setup &setup, Actions actions) : m_actions(std::move(actions))
{
    m_layout = new QVBoxLayout(this);
    auto *heading = new QLabel(setup.heading);
    m_list = named(new QListWidget, setup.name, setup.spoken);
    heading->setBuddy(m_list);
    const std::array<std::function<void()>, 4> pressed{
        [this] { add(); }, [this] { moveChosen(-1); }, [this] { moveChosen(1); }, [this] { removeChosen(); }};
    const std::array<QString, 4> ownTexts{{{}, QCoreApplication::translate("quiz::maker::Maker", "Up"),
                                           QCoreApplication::translate("quiz::maker::Maker", "Down"), {}}};
    // Made before the list is laid out, the buttons come before it as Tab goes round the panel.
    QList<QHBoxLayout *> lines;
    for (const QList<Button> &row : setup.rows) {
        lines.push_back(new QHBoxLayout);
        for (const Button &b : row)
            lines.back()->addWidget(button(b.name, b.text.isEmpty() ? ownTexts[b.action] : b.text, this,
                                           pressed[b.action]));
    }
    m_layout->addWidget(heading);
    m_layout->addWidget(m_list, 1);
    for (QHBoxLayout *line : lines)
        m_layout->addLayout(line);
}

// Clearing and refilling moves the list's current row, so its row signals fire during this call;
// the window's handlers ignore them while it shows the draft.
void ListPanel::showRows(const QStringList &rows, int current)
{
    m_list->clear();
    for (const QString &row : rows)
        m_list->addItem(row);
    m_list->setCurrentRow(current);
}

void ListPanel::addBelow(QWidget *widget, int stretch) { m_layout->addWidget(widget, stretch); }

void ListPanel::add() { m_actions.add(); }

// The bounds come from the actions' count, not the list's rows. In the task list the final test's
// extra row lies past that count, so no task moves onto it and it never moves. From row 0 by -1
// gives -1, and from the last row by 1 gives count: both are refused.
void ListPanel::moveChosen(int by)
{
    const int from = m_actions.chosen(), to = from + by;
    if (from < 0 || to < 0 || to >= m_actions.count())
        return;
    m_actions.move(from, to);
}

void ListPanel::removeChosen()
{
    const int row = m_actions.chosen();
    if (row >= 0)
        m_actions.remove(row);
}

} // namespace quiz::maker
