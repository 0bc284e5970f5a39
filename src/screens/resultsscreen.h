// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results screen: the title, the time the run took, a farewell and the
// "Выход" button that ends the program.

#include "assets/picture.h"
#include "model/marks.h"
#include "model/quiz.h"
#include "ui/screen.h"

class QLabel;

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

private:
    QLabel *m_note = nullptr;
    QLabel *m_mark = nullptr;
};

} // namespace quiz::closing
