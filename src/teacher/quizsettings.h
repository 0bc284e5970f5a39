// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz's settings that hold for the whole quiz rather than a screen of
// it, in a dialog of their own, a group each: how a run is marked for the
// register and whether the pupil is shown the mark, and what the final test
// forgives in a typed name.

#include "pack/draft.h"

#include <QDialog>
#include <QJsonValue>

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
    QJsonValue marking() const;
    QJsonValue forgiving() const;

    QJsonValue m_marking, m_forgiving; // as given
    QSpinBox *m_five, *m_four, *m_three;
    QCheckBox *m_shown;
    QCheckBox *m_case, *m_spaces;
};

} // namespace quiz::maker
