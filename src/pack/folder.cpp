// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/folder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <mutex>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <dirent.h>

namespace quiz::pack {

namespace {

// The path of an open file, for reopening one found by O_PATH.
QByteArray procPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

} // namespace

bool liesInside(const QString &root, const QString &path)
{
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return path.size() > prefix.size() && path.startsWith(prefix);
}

// Older kernels have no openat2: there the real path is checked first, which
// a folder swapped in at that very moment could still outwit.
int Folder::openByRealPath(const QString &name, int flags) const
{
    const QString root = QFile::decodeName(procPath(m_fd));
    const QString rootReal = QFileInfo(root).canonicalFilePath();
    const QFileInfo info(root + u'/' + name);
    if (!info.exists() && !info.isSymLink()) {
        errno = ENOENT;
        return -1;
    }
    const QString real = info.canonicalFilePath();
    if (rootReal.isEmpty() || (real != rootReal && !liesInside(rootReal, real))) {
        errno = EXDEV;
        return -1;
    }
    return ::open(QFile::encodeName(real).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
}

Folder::Folder(const QString &path)
{
    // The folder the user named may itself be reached through a link.
    m_fd = ::open(encodedPath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int Folder::openBeneath(const QString &name, int flags) const
{
    const QByteArray local = QFile::encodeName(name);
    open_how how{};
    how.flags = std::uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd;
    do
        fd = ::syscall(SYS_openat2, m_fd, local.constData(), &how, sizeof how);
    while (fd < 0 && errno == EAGAIN);
    if (fd < 0 && errno == ENOSYS)
        return openByRealPath(name, flags);
    return int(fd);
}

namespace {

// A pack's files are let go a photograph at a time, as soon as they are
// walked and summed (while another thread reads the next): buffers this large
// come from the system and go back to it when let go. Otherwise glibc raises
// its threshold to the largest buffer freed, and its heaps keep a dozen
// photographs' worth.
void largeBuffersFromTheSystem()
{
    static std::once_flag set;
    std::call_once(set, [] { mallopt(M_MMAP_THRESHOLD, 4 << 20); });
}

} // namespace

Folder::File Folder::read(const QString &name, qint64 maxBytes) const
{
    return readUpTo(name, maxBytes, maxBytes);
}

Folder::File Folder::readHead(const QString &name, qint64 maxBytes, qint64 headBytes) const
{
    return readUpTo(name, maxBytes, std::min(headBytes, maxBytes));
}

Folder::File Folder::readUpTo(const QString &name, qint64 maxBytes, qint64 headBytes) const
{
    largeBuffersFromTheSystem();
    File file;
    // Found first without opening it: what it is decides whether it is opened.
    const int found = openBeneath(name, O_PATH);
    if (found < 0) {
        file.fault = errno == ENOENT || errno == ENOTDIR ? Fault::Missing
            : errno == EXDEV || errno == ELOOP         ? Fault::Outside
                                                       : Fault::Unreadable;
        return file;
    }
    struct stat st {};
    if (::fstat(found, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(found);
        file.fault = Fault::NotAFile;
        return file;
    }
    if (st.st_size > maxBytes) {
        ::close(found);
        file.fault = Fault::TooLarge;
        file.size = st.st_size;
        return file;
    }
    // Reopened for reading through the handle found, so that it is this very file.
    int fd = ::open(procPath(found).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ::close(found);
    if (fd < 0 && errno == ENOENT) // no /proc: found again, as a regular file only
        fd = openBeneath(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        file.fault = fd < 0 ? Fault::Unreadable : Fault::NotAFile;
        return file;
    }
    for (const auto part : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                            qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
        file.stamp += QByteArray::number(part) + ' ';
    // Only its head, where that is asked for, the rest read (and checked against its stamp) when it is needed.
    const bool head = st.st_size > headBytes;
    if (head)
        file.size = st.st_size;
    // It may grow while it is read: no more than one byte past the limit is taken.
    file.data.resize(qsizetype(head ? headBytes : std::min<qint64>(st.st_size, maxBytes) + 1));
    qsizetype have = 0;
    while (have < file.data.size()) {
        const ssize_t n = ::read(fd, file.data.data() + have, size_t(file.data.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return File{Fault::Unreadable};
        }
        if (n == 0)
            break;
        have += n;
        if (!head && have == file.data.size() && have <= maxBytes)
            file.data.resize(std::min<qint64>(have * 2, maxBytes + 1));
    }
    ::close(fd);
    file.data.truncate(have);
    if (have > maxBytes)
        return File{Fault::TooLarge, have};
    return file;
}

QString Folder::sameButCapitals(const QString &name) const
{
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : name.left(slash);
    const QString own = name.mid(slash + 1);
    auto listing = m_listings.constFind(folder);
    if (listing == m_listings.constEnd()) {
        QMultiHash<QString, QString> entries;
        // A folder that cannot be listed is remembered as empty, not tried again.
        const int fd = openBeneath(folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
        if (DIR *d = fd >= 0 ? ::fdopendir(fd) : nullptr) {
            while (const dirent *e = ::readdir(d)) {
                const QString entry = QFile::decodeName(e->d_name);
                entries.insert(entry.toCaseFolded(), entry);
            }
            ::closedir(d);
        } else if (fd >= 0) {
            ::close(fd);
        }
        listing = m_listings.insert(folder, entries);
    }
    QStringList alike;
    for (const QString &entry : listing->values(own.toCaseFolded()))
        if (entry != own && entry.compare(own, Qt::CaseInsensitive) == 0)
            alike << entry;
    std::ranges::sort(alike);
    return alike.isEmpty() ? QString() : alike.front();
}

} // namespace quiz::pack
