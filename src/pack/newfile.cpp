// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/newfile.h"

#include "pack/files.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::pack {

OutputFolder::OutputFolder(const QString &path)
{
    m_fd = ::open(encodedPath(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        m_openError = errno;
}

OutputFolder::~OutputFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {

// A name of a file in the folder itself: no folder in it, and not the folder or its parent.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

// The names of the folder fd, but "." and "..": all of them, or only the
// first when one is enough. Nothing, with *error set, when it cannot be read.
std::optional<QStringList> listed(int fd, bool firstOnly, int *error)
{
    // A handle of its own: reading through fd would move its offset.
    const int own = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!d) {
        *error = errno;
        if (own >= 0)
            ::close(own);
        return std::nullopt;
    }
    QStringList names;
    int readError = 0;
    for (;;) {
        errno = 0; // readdir() tells the end from a failure only by errno
        const dirent *e = ::readdir(d);
        if (!e) {
            readError = errno;
            break;
        }
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            names << decodedPath(e->d_name);
            if (firstOnly)
                break;
        }
    }
    ::closedir(d);
    if (readError) {
        *error = readError;
        return std::nullopt;
    }
    return names;
}

// A rename is on the disk only once its folder is: after a power cut the new
// name could otherwise be missing, or the file under it empty. A folder that
// cannot be opened for reading (a drop box) cannot be synced; it is left to
// the file system.
void syncFolder(int fd)
{
    const int dir = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

std::optional<bool> OutputFolder::isEmpty(int *error) const
{
    const auto first = listed(m_fd, true, error);
    return first ? std::optional<bool>(first->isEmpty()) : std::nullopt;
}

std::optional<QStringList> OutputFolder::names(int *error) const { return listed(m_fd, false, error); }

std::unique_ptr<OutputFolder> OutputFolder::folder(const QString &name, int *error, mode_t mode) const
{
    if (!isPlainName(name)) {
        *error = EINVAL;
        return nullptr;
    }
    const QByteArray local = encodedPath(name);
    if (::mkdirat(m_fd, local.constData(), mode) != 0 && errno != EEXIST) {
        *error = errno;
        return nullptr;
    }
    std::unique_ptr<OutputFolder> inside(new OutputFolder);
    inside->m_fd = ::openat(m_fd, local.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int openError = inside->m_fd < 0 ? errno : 0;
    struct stat st {};
    if (inside->m_fd >= 0 && ::fstat(inside->m_fd, &st) == 0 && S_ISDIR(st.st_mode))
        return inside;
    // What is there says why: a link is never entered, and nothing else is a folder.
    if (::fstatat(m_fd, local.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        *error = ELOOP;
    else if (openError == 0 || openError == ENOTDIR || openError == ELOOP)
        *error = ENOTDIR;
    else
        *error = openError;
    return nullptr;
}

int OutputFolder::status(const QString &name, struct ::stat *out) const
{
    return ::fstatat(m_fd, encodedPath(name).constData(), out, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int OutputFolder::writeNew(const QString &name, const QByteArray &data) const { return write(name, data, false); }

int OutputFolder::writeNewSynced(const QString &name, const QByteArray &data) const { return write(name, data, true); }

int OutputFolder::write(const QString &name, const QByteArray &data, bool sync) const
{
    if (!isPlainName(name))
        return EINVAL;
    const QByteArray file = encodedPath(name);
    int fd;
    do
        fd = ::openat(m_fd, file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    int error = 0;
    for (const char *p = data.constData(), *end = p + data.size(); p < end;) {
        const ssize_t n = ::write(fd, p, size_t(end - p));
        if (n > 0)
            p += n;
        else if (n == 0 || errno != EINTR) {
            error = n == 0 ? EIO : errno;
            break;
        }
    }
    if (sync && error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Linux has closed the handle even when close() is interrupted: no retry.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

int OutputFolder::moveWhereNone(const QString &from, const QString &to) const
{
    const QByteArray source = encodedPath(from), target = encodedPath(to);
    if (::renameat2(m_fd, source.constData(), m_fd, target.constData(), RENAME_NOREPLACE) == 0) {
        syncFolder(m_fd);
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::linkat(m_fd, source.constData(), m_fd, target.constData(), 0) == 0) {
        ::unlinkat(m_fd, source.constData(), 0);
        syncFolder(m_fd);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    const int taken = ::openat(m_fd, target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (taken < 0)
        return errno;
    ::close(taken);
    if (::renameat(m_fd, source.constData(), m_fd, target.constData()) != 0)
        return errno;
    syncFolder(m_fd);
    return 0;
}

int OutputFolder::replaceSynced(const QString &name, const QByteArray &data) const
{
    QString temporary;
    if (const int error = prepare(name, data, &temporary))
        return error;
    return replace(temporary, name);
}

int replaceFileSynced(const QString &path, const QByteArray &data)
{
    // Split by hand rather than by QFileInfo: the path keeps the bytes it was named by.
    const qsizetype slash = path.lastIndexOf(u'/');
    const OutputFolder folder(slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash));
    return folder.isOpen() ? folder.replaceSynced(path.mid(slash + 1), data) : folder.openError();
}

int OutputFolder::prepare(const QString &name, const QByteArray &data, QString *temporary) const
{
    if (!isPlainName(name))
        return EINVAL;
    // Hidden while it is written, and named so that no other writer takes it.
    // Forty UTF-16 units of the name are at most 120 bytes: the temporary's
    // name stays within 255 bytes whatever the script. One arg() for all: a
    // marker such as "%2" in the name is only text.
    *temporary = QStringLiteral(".%1-%2-%3.tmp")
                     .arg(name.left(40), QString::number(::getpid()),
                          QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    const int error = writeNewSynced(*temporary, data);
    if (error && error != EEXIST) // what is there is not ours
        remove(*temporary);
    return error;
}

int OutputFolder::replace(const QString &temporary, const QString &name) const
{
    if (!isPlainName(name))
        return EINVAL;
    if (::renameat(m_fd, encodedPath(temporary).constData(), m_fd, encodedPath(name).constData()) != 0) {
        const int error = errno;
        remove(temporary);
        return error;
    }
    syncFolder(m_fd);
    return 0;
}

int OutputFolder::remove(const QString &name) const
{
    return ::unlinkat(m_fd, encodedPath(name).constData(), 0) == 0 ? 0 : errno;
}

int OutputFolder::openToRead(const QString &name) const
{
    if (!isPlainName(name)) {
        errno = EINVAL;
        return -1;
    }
    int fd;
    do
        fd = ::openat(m_fd, encodedPath(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int OutputFolder::touch(const QString &name) const
{
    return ::utimensat(m_fd, encodedPath(name).constData(), nullptr, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

} // namespace quiz::pack
