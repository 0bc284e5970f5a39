// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A run kept for the class's results (--results DIR): the pupil's name and
// class asked first, then what the pupil did on each screen. Its file is made
// in the folder as soon as the pupil is named, marked unfinished, and
// rewritten whole as each task ends, as each final answer is checked and as
// the results screen shows: a run that stops on the way stays in the folder
// with the tasks done and the final answers checked.

#include "run/screenchain.h"
#include "pack/pack.h"
#include "results/run.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace quiz::app {

class RunRecorder : public QObject {
    Q_OBJECT
public:
    struct Where {
        QString dir; // the results folder; empty: none, the run only counted for what its pupil is shown
        QString computer; // this computer's name, for the file's name
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };
    // Watches the chain from its start, a child of it; the pack outlives it.
    RunRecorder(ScreenChain &chain, const pack::Pack &pack, const QString &name, const QString &group, Where where);
    ~RunRecorder() override;

    const results::RunRecord &record() const { return m_record; }

signals:
    // The run's file has been written finished, or could not be.
    void written(const results::Written &outcome);
    // The run has been written unfinished, with tasksDone tasks, or could not be.
    void keptSoFar(const results::Written &outcome, int tasksDone);

private:
    struct Queue;
    void arrived(int n);
    int runSeconds() const;
    // The run as it stands handed to the writer: finished, or with the tasks done so far and, once the pupil is
    // checking final answers, the final test's entries so far.
    void keep(std::optional<int> tasksDone, bool finalSoFar = false);
    void kept(const results::Written &outcome, const results::RunRecord &run);

    ScreenChain &m_chain;
    Where m_where;
    results::RunRecord m_record;
    int m_current = 0; // the screen the pupil is on, from 1; 0 before the first
    int m_arrivedAt = 0; // the run's seconds when the pupil came to it
    bool m_markShown = false; // the quiz shows the pupil a mark
    const pack::Quiz *m_reviewed = nullptr; // the quiz, when its results screen lists the pupil's mistakes
    // The names each task's list held when a wrong one was checked, as the review shows them; its file has no room.
    QList<QStringList> m_chosen;
    QPointer<QWidget> m_results; // the results screen, once shown, for a note that the run is not kept
    // Shared with the writer, which may outlive the recorder when a folder hangs at the program's end.
    std::shared_ptr<Queue> m_queue;
    std::unique_ptr<QThread> m_writer;
};

// For a run that keeps no file, before the chain starts: when its quiz shows
// the pupil a mark or the mistakes, a recorder on the chain that counts them
// and writes nothing.
void recordForPupil(ScreenChain &chain, const pack::Pack &pack);

// Asks the pupil's name and class, then starts the chain with a recorder on
// it; the chain ends, as a closed window ends it, when the pupil closes the
// question instead.
void startKept(ScreenChain &chain, const pack::Pack &pack, RunRecorder::Where where);

} // namespace quiz::app
