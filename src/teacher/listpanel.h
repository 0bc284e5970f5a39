// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list the teacher keeps in order: a heading, the list, and buttons that
// add to it and move or remove its chosen row. The quiz's tasks and the final
// test's pictures are each such a panel; what the buttons do to the draft is
// the window's, given as actions, and the panel keeps a move within the list.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QVBoxLayout;

namespace quiz::maker {

class ListPanel : public QWidget {
    Q_OBJECT
public:
    enum Action { Add, Up, Down, Remove };
    struct Button {
        Action action;
        QString name;   // for tests
        QString text{}; // none for Up and Down, which read alike in every panel
    };
    struct Setup {
        QString heading; // its mnemonic goes to the list
        QString name;    // the list's, for tests
        QString spoken;  // the list's, for screen readers
        QList<QList<Button>> rows; // the buttons under the list, row by row, in reading order
    };
    struct Actions {
        std::function<void()> add;
        std::function<int()> chosen; // the row the buttons act on, or -1
        std::function<int()> count;  // the rows a row may move among
        std::function<void(int from, int to)> move;
        std::function<void(int row)> remove;
    };
    ListPanel(const Setup &setup, Actions actions);

    QListWidget *list() const { return m_list; }
    // The list shows rows, current chosen.
    void showRows(const QStringList &rows, int current);
    // The window's own widgets for the chosen row, under the buttons.
    void addBelow(QWidget *widget, int stretch = 0);

    // What the buttons do, for the window's menu and keys to do alike.
    void add();
    void moveChosen(int by);
    void removeChosen();

private:
    Actions m_actions;
    QListWidget *m_list = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace quiz::maker
