// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/contained.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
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

namespace {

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

// Waits for the child at most ms milliseconds; false if it is still running.
bool waitFor(pid_t pid, int ms, int *status)
{
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        int ready;
        do
            ready = ::poll(&p, 1, ms);
        while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        if (ready == 0)
            return false;
    } else {
        // No process handles on this kernel: asked again every millisecond.
        for (int waited = 0; ::waitpid(pid, status, WNOHANG) == 0; ++waited) {
            if (waited >= ms)
                return false;
            const timespec step{0, 1000000};
            ::nanosleep(&step, nullptr);
        }
        return true;
    }
    while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace

ContainedDrawing drawContained(QSize size, const std::function<void(QPainter &)> &paint, const DrawBudget &budget)
{
    ContainedDrawing result;
    if (size.isEmpty())
        return result;
    const qsizetype bytes = kHeader + qsizetype(size.width()) * size.height() * 4;
    void *mapped = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return result;
    auto *shared = static_cast<uchar *>(mapped);
    // Only the forking thread lives on in the child. Qt paints large areas
    // with the threads of its pools: with none of them running at the fork,
    // no lock of theirs is held in the child, which starts threads of its own.
    QThreadPool::globalInstance()->waitForDone();
    if (QCoreApplication::instance())
        for (QThreadPool *pool : QCoreApplication::instance()->findChildren<QThreadPool *>())
            pool->waitForDone();
    std::fflush(nullptr);
    const qint64 addressSpace = addressSpaceBytes();
    const pid_t pid = ::fork();
    if (pid == 0)
        child(shared, size, paint, budget, addressSpace);
    int status = 0;
    if (pid > 0 && !waitFor(pid, budget.wallMs > 0 ? budget.wallMs : budget.cpuMs * 4 + 4000, &status)) {
        // Asleep or stuck rather than busy: it is ended all the same.
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        result.outcome = Drawn::Stuck;
    } else if (pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0
               && *reinterpret_cast<volatile quint32 *>(shared) == kDone) {
        result.outcome = Drawn::Done;
        result.image = QImage(shared + kHeader, size.width(), size.height(), size.width() * 4,
                              QImage::Format_ARGB32_Premultiplied).copy();
    } else if (pid > 0 && WIFSIGNALED(status) && (WTERMSIG(status) == SIGPROF || WTERMSIG(status) == SIGXCPU)) {
        result.outcome = Drawn::TooCostly;
    }
    ::munmap(mapped, size_t(bytes));
    return result;
}

} // namespace quiz::assets
