// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz's settings that hold for the whole quiz rather than a screen of
// it, in a dialog of their own: how a run is marked for the register, and
// whether the pupil is shown the mark.

#include <QDialog>
#include <QJsonValue>

class QCheckBox;
class QSpinBox;

namespace quiz::maker {

class QuizSettings : public QDialog {
    Q_OBJECT
public:
    // marking as the quiz gives it (undefined: none), shown with the defaults where it gives no value.
    QuizSettings(const QJsonValue &marking, QWidget *parent);

    // The marking as set: undefined when it says what a quiz without one does and the quiz gave none, so that a
    // quiz opened and closed again is saved as it was.
    QJsonValue marking() const;

private:
    QJsonValue m_given;
    QSpinBox *m_five, *m_four, *m_three;
    QCheckBox *m_shown;
};

} // namespace quiz::maker
