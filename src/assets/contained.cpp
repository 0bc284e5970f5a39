// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/contained.h"

#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUIZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIZ_ADDRESS_SANITIZER 1
#endif
#endif

namespace quiz::assets {

// One drawing on its way: its shared memory and its child.
struct RunningChild {
    uchar *shared = nullptr;
    qsizetype bytes = 0;
    pid_t pid = -1;
    int pidfd = -1; // -1 where the kernel has no process handles
    qint64 deadline = 0;
};
using Running = RunningChild;

namespace {

std::atomic<int> g_started{0};

constexpr quint32 kDone = 0x51554a5a; // written last by a child that drew to the end
constexpr qsizetype kHeader = 64;

qint64 addressSpaceBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

[[noreturn]] void child(uchar *shared, QSize size, const std::function<void(QPainter &)> &paint,
                        const DrawBudget &budget, qint64 addressSpace)
{
    // Threads the painting starts here run without GLib's event loop: its
    // allocator's locks may have been copied in the middle of their use.
    qputenv("QT_NO_GLIB", "1");
    // A crash here ends this child, and is told by its status: no handler of
    // the program's own (a test's stack printer, a clean quit) runs in it.
    for (int sig = 1; sig < NSIG; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP)
            std::signal(sig, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Processor time counted finely, and a coarse limit behind it.
    itimerval timer{};
    timer.it_value.tv_sec = budget.cpuMs / 1000;
    timer.it_value.tv_usec = (budget.cpuMs % 1000) * 1000;
    ::setitimer(ITIMER_PROF, &timer, nullptr);
    const rlim_t seconds = rlim_t(budget.cpuMs / 1000 + 2);
    const rlimit cpu{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
#ifndef QUIZ_ADDRESS_SANITIZER
    // The address sanitizer reserves far more address space than any limit would allow.
    const rlim_t bytes = rlim_t(addressSpace + (budget.memoryMiB << 20));
    const rlimit memory{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &memory);
#else
    Q_UNUSED(addressSpace);
#endif
    // Whatever happens, this child never returns into the program's own code.
    try {
        QImage image(shared + kHeader, size.width(), size.height(), size.width() * 4,
                     QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        paint(painter);
    } catch (...) {
        ::_exit(2);
    }
    *reinterpret_cast<volatile quint32 *>(shared) = kDone;
    ::_exit(0);
}

qint64 nowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

ContainedDrawing finish(const DrawJob &job, Running &r, int status, bool ended)
{
    ContainedDrawing result;
    if (!ended) {
        // Asleep or stuck rather than busy: it is ended all the same.
        ::kill(r.pid, SIGKILL);
        while (::waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
        }
        result.outcome = Drawn::Stuck;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0
               && *reinterpret_cast<volatile quint32 *>(r.shared) == kDone) {
        result.outcome = Drawn::Done;
        result.image = QImage(r.shared + kHeader, job.size.width(), job.size.height(), job.size.width() * 4,
                              QImage::Format_ARGB32_Premultiplied).copy();
    } else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGPROF || WTERMSIG(status) == SIGXCPU)) {
        result.outcome = Drawn::TooCostly;
    }
    if (r.pidfd >= 0)
        ::close(r.pidfd);
    ::munmap(r.shared, size_t(r.bytes));
    r = {};
    return result;
}

} // namespace

namespace {
std::vector<ContainedDrawing> drawOnce(const std::vector<DrawJob> &jobs);
qint64 readyToFork();
Running launch(const DrawJob &job, qint64 addressSpace);
std::optional<ContainedDrawing> reap(const DrawJob &job, Running &r);
}

std::vector<ContainedDrawing> drawContained(const std::vector<DrawJob> &jobs)
{
    std::vector<ContainedDrawing> results = drawOnce(jobs);
#ifdef QUIZ_ADDRESS_SANITIZER
    // The address sanitizer's allocator is not made safe across a fork: a
    // child forked while another thread held its lock waits for ever. A
    // drawing stuck so is drawn once more; a drawing that truly never ends
    // is stuck again. Builds without the sanitizer fork with the C
    // library's allocator, which is.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (results[i].outcome == Drawn::Stuck)
            results[i] = drawOnce({jobs[i]}).front();
#endif
    return results;
}

namespace {

// Ready to fork: only the forking thread lives on in a child. Qt converts
// large images with the threads of its global pool: with none of them left
// at the fork, the child's pool starts threads of its own. Returns the
// address space the children's memory budgets count from.
qint64 readyToFork()
{
    QThreadPool::globalInstance()->waitForDone();
    std::fflush(nullptr);
    return addressSpaceBytes();
}

// Starts the child that draws job; no child (pid 0), and so a failed
// drawing, when it cannot be started.
Running launch(const DrawJob &job, qint64 addressSpace)
{
    Running r;
    if (job.size.isEmpty())
        return r;
    r.bytes = kHeader + qsizetype(job.size.width()) * job.size.height() * 4;
    void *mapped = ::mmap(nullptr, size_t(r.bytes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    r.shared = static_cast<uchar *>(mapped);
    r.pid = ::fork();
    if (r.pid == 0)
        child(r.shared, job.size, job.paint, job.budget, addressSpace);
    if (r.pid < 0) {
        ::munmap(mapped, size_t(r.bytes));
        return {};
    }
    ++g_started;
    r.pidfd = int(::syscall(SYS_pidfd_open, r.pid, 0));
    r.deadline = nowMs() + (job.budget.wallMs > 0 ? job.budget.wallMs : job.budget.cpuMs * 4 + 4000);
    return r;
}

// The drawing of a running child that has ended or is past its deadline;
// nothing while it is still within it.
std::optional<ContainedDrawing> reap(const DrawJob &job, Running &r)
{
    int status = 0;
    pid_t ended = ::waitpid(r.pid, &status, WNOHANG);
    if (ended < 0 && errno == EINTR)
        return std::nullopt;
    if (ended < 0) // reaped elsewhere: the memory tells whether it drew to the end
        ended = r.pid, status = 0;
    if (ended != r.pid && nowMs() < r.deadline)
        return std::nullopt;
    return finish(job, r, status, ended == r.pid);
}

std::vector<ContainedDrawing> drawOnce(const std::vector<DrawJob> &jobs)
{
    std::vector<ContainedDrawing> results(jobs.size());
    const qint64 addressSpace = readyToFork();

    // As many at once as there are cores.
    const std::size_t atOnce = std::max(1, QThread::idealThreadCount());
    std::vector<Running> running(jobs.size());
    std::size_t next = 0, busy = 0;
    while (next < jobs.size() || busy > 0) {
        while (next < jobs.size() && busy < atOnce) {
            Running &r = running[next];
            r = launch(jobs[next++], addressSpace);
            if (r.pid > 0)
                ++busy;
        }
        // Wait for any child to end, or for the nearest deadline.
        std::vector<pollfd> handles;
        qint64 nearest = std::numeric_limits<qint64>::max();
        bool polling = false;
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i].pid <= 0)
                continue;
            nearest = std::min(nearest, running[i].deadline);
            if (running[i].pidfd >= 0)
                handles.push_back({running[i].pidfd, POLLIN, 0});
            else
                polling = true; // no process handles on this kernel: asked again every millisecond
        }
        if (busy == 0)
            continue;
        const int wait = int(std::clamp<qint64>(nearest - nowMs(), 0, polling ? 1 : 60000));
        // Whatever poll says, each child is asked below, and none outlives its deadline.
        ::poll(handles.data(), nfds_t(handles.size()), wait);
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i].pid <= 0)
                continue;
            if (std::optional<ContainedDrawing> drawn = reap(jobs[i], running[i])) {
                results[i] = std::move(*drawn);
                --busy;
            }
        }
    }
    return results;
}

} // namespace

int childrenStarted() { return g_started; }

ContainedDrawing drawContained(QSize size, const std::function<void(QPainter &)> &paint, const DrawBudget &budget)
{
    return drawContained(std::vector<DrawJob>{{size, paint, budget}}).front();
}

ContainedDrawings::ContainedDrawings(QObject *parent) : QObject(parent), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &ContainedDrawings::look);
}

ContainedDrawings::~ContainedDrawings()
{
    // Nothing is left behind: a child still drawing is ended and reaped.
    for (std::size_t i = 0; i < m_running.size(); ++i)
        if (m_running[i].pid > 0)
            finish(m_jobs[i], m_running[i], 0, false);
}

void ContainedDrawings::start(std::vector<DrawJob> jobs)
{
    Q_ASSERT(!busy());
    m_jobs = std::move(jobs);
    m_results.assign(m_jobs.size(), {});
    m_running.assign(m_jobs.size(), {});
    m_next = 0;
    m_busy = 0;
    if (m_jobs.empty())
        emit finished({});
    else
        look();
}

void ContainedDrawings::look()
{
    if (m_jobs.empty())
        return; // a look asked for before the last batch ended
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        if (m_running[i].pid <= 0)
            continue;
        if (std::optional<ContainedDrawing> drawn = reap(m_jobs[i], m_running[i])) {
            m_results[i] = std::move(*drawn);
            m_watchers.erase(i);
            --m_busy;
        }
    }
    const std::size_t atOnce = std::max(1, QThread::idealThreadCount());
    bool polling = false;
    if (m_next < m_jobs.size() && m_busy < atOnce)
        m_addressSpace = readyToFork(); // the pool may have started threads since the last fork
    while (m_next < m_jobs.size() && m_busy < atOnce) {
        const std::size_t i = m_next++;
        Running &r = m_running[i] = launch(m_jobs[i], m_addressSpace);
        if (r.pid <= 0)
            continue;
        ++m_busy;
        if (r.pidfd >= 0) {
            // Readable once the child has ended.
            auto watcher = std::make_unique<QSocketNotifier>(r.pidfd, QSocketNotifier::Read);
            connect(watcher.get(), &QSocketNotifier::activated, this, &ContainedDrawings::look, Qt::QueuedConnection);
            m_watchers[i] = std::move(watcher);
        }
    }
    if (m_busy == 0) {
        m_deadline->stop();
        m_jobs.clear();
        m_running.clear();
        emit finished(std::exchange(m_results, {}));
        return;
    }
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const Running &r : m_running)
        if (r.pid > 0) {
            nearest = std::min(nearest, r.deadline);
            polling = polling || r.pidfd < 0;
        }
    // Without process handles the children are asked again every few milliseconds.
    m_deadline->start(int(std::clamp<qint64>(nearest - nowMs() + 1, 0, polling ? 5 : 60000)));
}

} // namespace quiz::assets
