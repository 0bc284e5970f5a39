// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/runrecorder.h"

#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/pupilscreen.h"
#include "screens/taskscreen.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <utility>

namespace quiz::app {

namespace {
// How long the program waits at its end for a run's file still being written.
constexpr int kWriteWaitMs = 10000;

// One more of a count, which stops where a run file's reader stops.
void countOne(int &n) { n = std::min(n + 1, results::kMaxRunCount); }
} // namespace

// What the writer is to write next. Only the latest state of the run is worth writing: one the writer has not come
// to yet is replaced by a later one.
struct RunRecorder::Queue {
    QMutex lock;
    QWaitCondition woken;
    std::optional<results::RunRecord> next;
    bool closing = false; // the writer ends once nothing is left to write
    QString file; // the run's own file, once made
};

RunRecorder::RunRecorder(ScreenChain &chain, const pack::Pack &pack, const QString &name, const QString &group,
                         Where where)
    : QObject(&chain), m_chain(chain), m_where(std::move(where)), m_queue(std::make_shared<Queue>())
{
    // The tasks are kept in the pack's order, whatever order the run showed them in: a class's runs line up by task.
    const pack::Quiz &quiz = pack.quiz();
    m_record.title = quiz.title;
    m_record.checksum = pack.checksum();
    m_record.id = quiz.id;
    m_record.name = results::keptText(name.trimmed(), results::kMaxPupilText);
    m_record.group = results::keptText(group.trimmed(), results::kMaxPupilText);
    m_record.start = m_where.now();
    m_record.seed = chain.order().seed;
    for (const auto &task : quiz.tasks)
        m_record.tasks.push_back({.answer = results::keptText(task.answer, results::kMaxEntryLength)});
    m_record.hasFinal = !quiz.finalTest.items.isEmpty();
    for (const auto &item : quiz.finalTest.items)
        m_record.items.push_back({.answer = results::keptText(item.answer, results::kMaxEntryLength)});
    m_record.thresholds = quiz.marking ? quiz.marking->thresholds : kDefaultThresholds;
    m_markShown = quiz.marking && quiz.marking->shown;
    if (quiz.results.review)
        m_reviewed = &quiz;
    m_chosen.resize(quiz.tasks.size());
    connect(&chain, &ScreenChain::loaded, this, &RunRecorder::arrived);
    // Counting for the pupil's eyes alone, nothing is written.
    if (m_where.dir.isEmpty())
        return;

    // Written beside the screens: a slow network folder never holds the pupil up.
    QPointer<RunRecorder> self(this);
    m_writer.reset(QThread::create([queue = m_queue, dir = m_where.dir, computer = m_where.computer, self] {
        for (;;) {
            results::RunRecord run;
            QString file;
            {
                QMutexLocker locked(&queue->lock);
                while (!queue->next && !queue->closing)
                    queue->woken.wait(&queue->lock);
                if (!queue->next)
                    return;
                run = *std::exchange(queue->next, std::nullopt);
                file = queue->file;
            }
            // Its own file once made, never another's: a run that could not be made yet is made anew.
            const results::Written outcome
                = file.isEmpty() ? results::writeRun(dir, run, computer) : results::rewriteRun(dir, file, run);
            if (!outcome.file.isEmpty()) {
                QMutexLocker locked(&queue->lock);
                queue->file = outcome.file;
            }
            QMetaObject::invokeMethod(qApp, [self, outcome, run] {
                if (self)
                    self->kept(outcome, run);
            });
        }
    }));
    m_writer->start();
    keep(0);
}

RunRecorder::~RunRecorder()
{
    if (!m_writer)
        return;
    {
        QMutexLocker locked(&m_queue->lock);
        m_queue->closing = true;
        m_queue->woken.wakeAll();
    }
    // The pupil may leave at once: the run's file is finished first, if the folder lets it be.
    if (!m_writer->wait(QDeadlineTimer(kWriteWaitMs)))
        (void)m_writer.release(); // left to the end of the process, rather than destroyed while it runs
}

int RunRecorder::runSeconds() const
{
    // The clock's minutes go on to the largest int32: in seconds they are kept no further than a run file takes.
    const RunState &s = m_chain.state();
    return int(std::min(qint64(s.timeMin) * 60 + s.timeSec.value_or(0), qint64(results::kMaxRunCount)));
}

void RunRecorder::keep(std::optional<int> tasksDone, bool finalSoFar)
{
    if (!m_writer)
        return;
    results::RunRecord run = m_record;
    if (tasksDone) {
        run.finished = false;
        // The tasks done so far, in the order they were done.
        run.tasks.clear();
        for (int n = 1; n <= *tasksDone; ++n)
            run.tasks.push_back(m_record.tasks[m_chain.order().packTask(n)]);
        run.hasFinal = finalSoFar;
        run.finalSeconds = finalSoFar ? runSeconds() - m_arrivedAt : 0;
        if (!finalSoFar)
            run.items.clear();
        run.seconds = runSeconds();
        run.end = m_where.now();
    }
    QMutexLocker locked(&m_queue->lock);
    m_queue->next = std::move(run);
    m_queue->woken.wakeAll();
}

void RunRecorder::kept(const results::Written &outcome, const results::RunRecord &run)
{
    if (!run.finished) {
        emit keptSoFar(outcome, int(run.tasks.size()));
        return;
    }
    if (!outcome.fault.isEmpty())
        if (auto *shown = qobject_cast<closing::ResultsScreen *>(m_results.data()))
            shown->showNote(
                QCoreApplication::translate("quiz::app::RunRecorder", "The result is not kept: %1").arg(outcome.fault));
    emit written(outcome);
}

void RunRecorder::arrived(int n)
{
    const int now = runSeconds();
    const int tasks = int(m_record.tasks.size());
    // Screens count from 1: the tasks, then the final test, then the results.
    if (m_current >= 1 && m_current <= tasks)
        m_record.tasks[m_chain.order().packTask(m_current)].seconds = now - m_arrivedAt;
    else if (m_current == tasks + 1 && m_record.hasFinal)
        m_record.finalSeconds = now - m_arrivedAt;
    m_current = n;
    m_arrivedAt = now;
    ui::Screen *screen = m_chain.screen(n);
    if (auto *task = qobject_cast<tasks::TaskScreen *>(screen)) {
        const int i = m_chain.order().packTask(n);
        connect(task, &tasks::TaskScreen::wrongPair, this, [this, i] { countOne(m_record.tasks[i].wrongPairs); });
        connect(task, &tasks::TaskScreen::wrongName, this, [this, i](const QString &chosen) {
            countOne(m_record.tasks[i].wrongNames);
            QStringList &names = m_chosen[i];
            if (names.size() < results::kMaxWrongEntries)
                names.push_back(results::keptText(chosen, results::kMaxEntryLength));
        });
    } else if (auto *test = qobject_cast<closing::FinalTestScreen *>(screen)) {
        // Each answer checked is kept at once, right or wrong: a pupil stopped in the test keeps what was typed.
        const int tasksDone = tasks;
        connect(test, &closing::FinalTestScreen::wrongEntry, this, [this, tasksDone](int item, const QString &entry) {
            QStringList &wrong = m_record.items[item - 1].wrong;
            if (wrong.size() < results::kMaxWrongEntries)
                wrong.push_back(results::keptText(entry.trimmed(), results::kMaxEntryLength));
            keep(tasksDone, true);
        });
        connect(test, &closing::FinalTestScreen::named, this, [this, tasksDone] { keep(tasksDone, true); });
    } else if (auto *results = qobject_cast<closing::ResultsScreen *>(screen)) {
        m_record.seconds = now;
        m_record.end = m_where.now();
        m_record.score = m_record.tally();
        m_results = results;
        if (m_markShown)
            results->showMark(*m_record.score, *m_record.thresholds);
        if (m_reviewed) {
            // Told as the pupil met the tasks: in the order shown, by the captions shown.
            const RunOrder &order = m_chain.order();
            results->showReview(
                closing::reviewRows(order.shown ? *order.shown : *m_reviewed, order.tasks, m_record, m_chosen));
        }
        keep(std::nullopt);
        return;
    }
    // A screen after a task: the task is done.
    if (n > 1)
        keep(std::min(n - 1, tasks));
}

void recordForPupil(ScreenChain &chain, const pack::Pack &pack)
{
    const pack::Quiz &quiz = pack.quiz();
    if ((quiz.marking && quiz.marking->shown) || quiz.results.review)
        new RunRecorder(chain, pack, {}, {}, {});
}

void startKept(ScreenChain &chain, const pack::Pack &pack, RunRecorder::Where where)
{
    auto *question = new pupil::PupilScreen;
    question->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(question, &pupil::PupilScreen::closed, &chain, &ScreenChain::exit);
    QObject::connect(question, &pupil::PupilScreen::begun, &chain,
                     [&chain, &pack, where, question](const QString &name, const QString &group) {
                         new RunRecorder(chain, pack, name, group, where);
                         question->hide();
                         question->deleteLater();
                         chain.start();
                     });
    question->show();
}

} // namespace quiz::app
