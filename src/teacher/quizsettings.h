// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz's settings that hold for the whole quiz rather than a screen of
// it, in a dialog of their own, a group each: how a run is marked for the
// register and whether the pupil is shown the mark, what the final test
// forgives in a typed name, what each run shuffles, and whether the results
// screen lists the pupil's mistakes.

#include "pack/draft.h"

#include <QDialog>
#include <QJsonValue>

#include <utility>
#include <vector>

class QCheckBox;
class QSpinBox;

namespace quiz::maker {

class QuizSettings : public QDialog {
    Q_OBJECT
public:
    // The settings as the draft gives them, shown with the defaults where it gives no value.
    QuizSettings(const pack::Draft &draft, QWidget *parent);

    // The draft with the settings as set. A setting that says what a quiz without it does, where the quiz gave
    // none, is left out, and one left as it was is kept as it was given, so that a quiz opened and closed again is
    // saved as it was.
    void applyTo(pack::Draft &draft) const;

private:
    // Settings that are each on or off, kept as one object of the quiz's: a key for each box.
    struct Switches {
        QJsonValue given;
        std::vector<std::pair<const char *, QCheckBox *>> boxes;
        // As given when each box is as the quiz gave it; else those that are on, and nothing when none is.
        QJsonValue value() const;
    };

    QJsonValue marking() const;
    QJsonValue results() const;

    QJsonValue m_marking, m_results; // as given
    QSpinBox *m_five, *m_four, *m_three;
    QCheckBox *m_shown;
    Switches m_forgive, m_shuffle;
    QCheckBox *m_review;
};

} // namespace quiz::maker
