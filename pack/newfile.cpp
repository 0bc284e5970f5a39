// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/newfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace quiz::pack {

// O_DIRECTORY makes the open fail for anything but a folder; errno is kept so openError() can say
// why later.
OutputFolder::OutputFolder(const QString &path)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        m_openError = errno;
}

OutputFolder::~OutputFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Gives true only when the folder holds nothing but "." and "..", false as soon as one other entry
// is seen, and no value with *error set when it cannot be read.
std::optional<bool> OutputFolder::isEmpty(int *error) const
{
    // A handle of its own: reading through m_fd would move its offset.
    const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d) {
        *error = errno;
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    bool empty = true;
    // readdir returns null both at the end and on an error, so errno is cleared first and read
    // afterwards to tell them apart.
    errno = 0;
    while (const dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    // errno is looked at only when the loop ran to the end; a break means an entry was found and
    // no read failed.
    const int readError = empty ? errno : 0;
    ::closedir(d);
    if (readError) {
        *error = readError;
        return std::nullopt;
    }
    return empty;
}

int OutputFolder::writeNew(const QString &name, const QByteArray &data) const
{
    // Only a plain name directly in the folder is written: none with a slash, and neither "." nor
    // "..".
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        return EINVAL;
    const QByteArray file = QFile::encodeName(name);
    int fd;
    // O_EXCL makes an existing name fail with EEXIST and O_NOFOLLOW makes a link fail with ELOOP,
    // so nothing already there is written through; an interrupted open is retried.
    do
        fd = ::openat(m_fd, file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    int error = 0;
    // Writes until every byte is out, resuming after short writes and retrying on EINTR; a write
    // of zero bytes counts as EIO.
    for (const char *p = data.constData(), *end = p + data.size(); p < end;) {
        const ssize_t n = ::write(fd, p, size_t(end - p));
        if (n > 0)
            p += n;
        else if (n == 0 || errno != EINTR) {
            error = n == 0 ? EIO : errno;
            break;
        }
    }
    // Linux has closed the handle even when close() is interrupted: no retry.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    // 0 when the whole file was written and closed, else the first errno met.
    return error;
}

} // namespace quiz::pack
