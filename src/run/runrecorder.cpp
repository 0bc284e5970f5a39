// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/runrecorder.h"

#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/pupilscreen.h"
#include "screens/taskscreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>

namespace quiz::app {

namespace {
// How long the program waits at its end for a run's file still being written.
constexpr int kWriteWaitMs = 10000;

// One more of a count, which stops where a run file's reader stops.
void countOne(int &n) { n = std::min(n + 1, results::kMaxRunCount); }
} // namespace

RunRecorder::RunRecorder(ScreenChain &chain, const pack::Pack &pack, const QString &name, const QString &group,
                         Where where)
    : QObject(&chain), m_chain(chain), m_where(std::move(where))
{
    const pack::Quiz &quiz = pack.quiz();
    m_record.title = quiz.title;
    m_record.checksum = pack.checksum();
    m_record.name = results::keptText(name.trimmed(), results::kMaxPupilText);
    m_record.group = results::keptText(group.trimmed(), results::kMaxPupilText);
    m_record.start = m_where.now();
    m_record.tasks.resize(quiz.tasks.size());
    m_record.hasFinal = !quiz.finalTest.items.isEmpty();
    m_record.items.resize(quiz.finalTest.items.size());
    connect(&chain, &ScreenChain::loaded, this, &RunRecorder::arrived);
}

RunRecorder::~RunRecorder()
{
    // The pupil may leave at once: the run's file is finished first, if the folder lets it be.
    if (m_writer && !m_writer->wait(QDeadlineTimer(kWriteWaitMs)))
        (void)m_writer.release(); // left to the end of the process, rather than destroyed while it runs
}

int RunRecorder::runSeconds() const
{
    // The clock's minutes go on to the largest int32: in seconds they are kept no further than a run file takes.
    const RunState &s = m_chain.state();
    return int(std::min(qint64(s.timeMin) * 60 + s.timeSec.value_or(0), qint64(results::kMaxRunCount)));
}

void RunRecorder::arrived(int n)
{
    const int now = runSeconds();
    const int tasks = int(m_record.tasks.size());
    // Screens count from 1: the tasks, then the final test, then the results.
    if (m_current >= 1 && m_current <= tasks)
        m_record.tasks[m_current - 1].seconds = now - m_arrivedAt;
    else if (m_current == tasks + 1 && m_record.hasFinal)
        m_record.finalSeconds = now - m_arrivedAt;
    m_current = n;
    m_arrivedAt = now;
    ui::Screen *screen = m_chain.screen(n);
    if (auto *task = qobject_cast<tasks::TaskScreen *>(screen)) {
        connect(task, &tasks::TaskScreen::wrongPair, this, [this, n] { countOne(m_record.tasks[n - 1].wrongPairs); });
        connect(task, &tasks::TaskScreen::wrongName, this, [this, n] { countOne(m_record.tasks[n - 1].wrongNames); });
    } else if (auto *test = qobject_cast<closing::FinalTestScreen *>(screen)) {
        connect(test, &closing::FinalTestScreen::wrongEntry, this, [this](int item, const QString &entry) {
            QStringList &wrong = m_record.items[item - 1].wrong;
            if (wrong.size() < results::kMaxWrongEntries)
                wrong.push_back(results::keptText(entry.trimmed(), results::kMaxEntryLength));
        });
    } else if (auto *results = qobject_cast<closing::ResultsScreen *>(screen)) {
        m_record.seconds = now;
        m_record.end = m_where.now();
        // Written beside the screen: a slow network folder never holds the pupil up.
        QPointer<closing::ResultsScreen> shown(results);
        QPointer<RunRecorder> self(this);
        m_writer.reset(QThread::create([record = m_record, where = m_where, shown, self] {
            const results::Written outcome = results::writeRun(where.dir, record, where.computer);
            QMetaObject::invokeMethod(qApp, [outcome, shown, self] {
                if (!outcome.fault.isEmpty() && shown)
                    shown->showNote(QCoreApplication::translate("quiz::app::RunRecorder", "The result is not kept: %1")
                                        .arg(outcome.fault));
                if (self)
                    emit self->written(outcome);
            });
        }));
        m_writer->start();
    }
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
