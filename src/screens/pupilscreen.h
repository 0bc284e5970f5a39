// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Asked before the first task when the class's results are kept: the
// pupil's name and class, both needed, as the run's file will hold them.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quiz::pupil {

class PupilScreen : public QWidget {
    Q_OBJECT
public:
    PupilScreen();

    // Both trimmed; empty until both are given.
    QString name() const;
    QString group() const;

signals:
    // The pupil has given both and asked to begin.
    void begun(const QString &name, const QString &group);
    // The pupil closed the window instead.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void begin();

    QLineEdit *m_name;
    QLineEdit *m_group;
    QPushButton *m_start;
    bool m_begun = false;
};

} // namespace quiz::pupil
