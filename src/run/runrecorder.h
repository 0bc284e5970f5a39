// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A run kept for the class's results (--results DIR): the pupil's name and
// class asked first, then what the pupil did on each screen, written into
// the folder as the results screen shows.

#include "run/screenchain.h"
#include "pack/pack.h"
#include "results/run.h"

#include <QDateTime>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace quiz::app {

class RunRecorder : public QObject {
    Q_OBJECT
public:
    struct Where {
        QString dir; // the results folder
        QString computer; // this computer's name, for the file's name
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };
    // Watches the chain from its start, a child of it; the pack outlives it.
    RunRecorder(ScreenChain &chain, const pack::Pack &pack, const QString &name, const QString &group, Where where);
    ~RunRecorder() override;

    const results::RunRecord &record() const { return m_record; }

signals:
    // The run's file has been written, or could not be.
    void written(const results::Written &outcome);

private:
    void arrived(int n);
    int runSeconds() const;

    ScreenChain &m_chain;
    Where m_where;
    results::RunRecord m_record;
    int m_current = 0; // the screen the pupil is on, from 1; 0 before the first
    int m_arrivedAt = 0; // the run's seconds when the pupil came to it
    std::unique_ptr<QThread> m_writer;
};

// Asks the pupil's name and class, then starts the chain with a recorder on
// it; the chain ends, as a closed window ends it, when the pupil closes the
// question instead.
void startKept(ScreenChain &chain, const pack::Pack &pack, RunRecorder::Where where);

} // namespace quiz::app
