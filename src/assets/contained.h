// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing a picture whose cost nobody has vouched for: in a child process
// of this one, under a limit of processor time and of memory, so that a
// picture made to take minutes or gigabytes ends its own drawing, not the
// program. The pixels come back through memory the two processes share.

#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QSocketNotifier;
class QTimer;

namespace quiz::assets {

struct DrawBudget {
    int cpuMs = 1500;        // processor time
    qint64 memoryMiB = 256;  // memory beyond what the program already has
    int wallMs = 0;          // time on the clock; 0: four times the processor time, and four seconds more
};

enum class Drawn {
    Done,
    TooCostly, // past the processor time allowed
    Stuck,     // past the time on the clock: waiting on something that never comes
    Failed,    // past the memory allowed, or the drawing broke down
};

struct ContainedDrawing {
    Drawn outcome = Drawn::Failed;
    QImage image; // premultiplied ARGB, transparent where nothing was drawn
};

// paint draws into a painter on a size.width() x size.height() image.
ContainedDrawing drawContained(QSize size, const std::function<void(QPainter &)> &paint,
                               const DrawBudget &budget = {});

struct DrawJob {
    QSize size;
    std::function<void(QPainter &)> paint;
    DrawBudget budget;
};

// How many children this process has started to draw in.
int childrenStarted();

// Several drawings, as many at a time as the machine has cores; their
// results in their order.
std::vector<ContainedDrawing> drawContained(const std::vector<DrawJob> &jobs);

struct RunningChild;

// The same drawings, drawn while the program goes on: the children are
// started from the calling thread, as the program's other threads may hold
// locks a child would wait on for ever, and watched from its event loop.
// One batch at a time; finished() gives the results in the jobs' order.
class ContainedDrawings : public QObject {
    Q_OBJECT
public:
    explicit ContainedDrawings(QObject *parent = nullptr);
    ~ContainedDrawings() override; // ends any child still drawing

    void start(std::vector<DrawJob> jobs);
    bool busy() const { return !m_jobs.empty(); }

signals:
    void finished(const std::vector<ContainedDrawing> &results);

private:
    // Takes what has ended, starts what may start, and waits for the rest.
    void look();

    std::vector<DrawJob> m_jobs;
    std::vector<ContainedDrawing> m_results;
    std::vector<RunningChild> m_running;
    std::map<std::size_t, std::unique_ptr<QSocketNotifier>> m_watchers; // by job, while its child runs
    std::size_t m_next = 0, m_busy = 0;
    qint64 m_addressSpace = 0;
    QTimer *m_deadline;
};

} // namespace quiz::assets
