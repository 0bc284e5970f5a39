// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results screen: the title, the time the run took, a farewell and the
// "Выход" button that ends the program.

#include "assets/picture.h"
#include "model/marks.h"
#include "model/quiz.h"
#include "results/run.h"
#include "ui/screen.h"

#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;

namespace quiz::closing {

class ResultsScreen : public ui::Screen {
    Q_OBJECT
public:
    // The catalogue outlives the screen; mark is the quiz's maker's mark, empty for none.
    ResultsScreen(const pack::Results &results, ui::Input input, const assets::Catalogue &pictures,
                  const QString &mark);

    // One line under the farewell, such as why the run was not kept; hidden until then.
    void showNote(const QString &text);
    // The run's mark and its percentage under the farewell, for a quiz that shows them; hidden until then.
    void showMark(const Score &score, const Thresholds &thresholds);
    // The pupil's mistakes, a row each, in the room of the farewell's picture, for a quiz that lists them; hidden
    // until then.
    void showReview(const QStringList &rows);

private:
    // An element made after the screen was built, put where the layout is in the window.
    void placeLate(QWidget *w) const;
    // The review down to the note, when there is one.
    void fitReview();

    QLabel *m_note = nullptr;
    QLabel *m_mark = nullptr;
    QListWidget *m_review = nullptr;
};

// The rows of the review, in the quiz's order: each task with a mistake, then each final item answered wrong at some
// try; one row that says there were none when so. What the pupil did is the run's, as recorded, with the names
// chosen wrong in each task (chosen, as the tasks; a run's file does not keep them); the right answers are the quiz's.
// The quiz is as shown; packTasks[k] is the pack's task (as the run keeps them) its task k shows, empty when the same.
QStringList reviewRows(const pack::Quiz &quiz, const QList<int> &packTasks, const results::RunRecord &run,
                       const QList<QStringList> &chosen);

} // namespace quiz::closing
