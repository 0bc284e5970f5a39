// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where in quiz.json a problem lies: the keys and indices the reader took to
// it, one step each. What it names is read from the steps, never from its
// text, which a key given by a teacher can make say anything.

#include <QList>
#include <QString>

#include <optional>

namespace quiz::pack {

class Place {
public:
    struct Step {
        QString key;          // in an object; unused in a list
        qsizetype index = -1; // in a list, from 0; -1 in an object
        bool inList() const { return index >= 0; }
        friend bool operator==(const Step &, const Step &) = default;
    };

    Place() = default; // the whole file

    // One key or one index further.
    Place at(const QString &key) const;
    Place at(const char *key) const { return at(QString::fromLatin1(key)); }
    Place at(qsizetype index) const;

    const QList<Step> &steps() const { return m_steps; }
    // The JSON path as every problem prints it, e.g. tasks[2].fragments[0].region; empty for the whole file.
    QString text() const;

    // The task, the fragment of it and the final test's item the place lies
    // in, counted from 0; none when it lies in none.
    std::optional<qsizetype> task() const;
    std::optional<qsizetype> fragment() const;
    std::optional<qsizetype> item() const;
    // The key of the task the place lies under: "answer" for tasks[1].answer,
    // "names" for tasks[1].names[3]; empty outside a task or at the task itself.
    QString taskKey() const;
    // The same for the final test's item: "answer" for final.items[1].answer, "answers" for
    // final.items[1].answers[2]; and the entry of its answers the place lies in, counted from 0.
    QString itemKey() const;
    std::optional<qsizetype> answer() const;

    friend bool operator==(const Place &, const Place &) = default;

private:
    // The index in a list the key names at step k, when the steps there are key then index.
    std::optional<qsizetype> indexUnder(qsizetype k, QStringView key) const;

    QList<Step> m_steps;
};

} // namespace quiz::pack
