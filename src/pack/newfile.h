// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// New files made in a folder others may write to, such as a school's shared
// folder. The folder is opened once and every file is made through that
// handle, never by path: a link planted under one of our names is never
// followed and a file put there is never replaced.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace quiz::pack {

class OutputFolder {
public:
    // Opens the folder at path; isOpen() tells whether that worked. Files are
    // made in it even where it cannot be listed (a drop box: write and
    // search, no read).
    explicit OutputFolder(const QString &path);
    ~OutputFolder();
    OutputFolder(const OutputFolder &) = delete;
    OutputFolder &operator=(const OutputFolder &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The errno of a failed open.
    int openError() const { return m_openError; }

    // Whether the folder holds nothing, hidden files included; nothing, with
    // *error set, when it cannot be read.
    std::optional<bool> isEmpty(int *error) const;
    // The names the folder holds, hidden ones too; nothing, with *error set,
    // when it cannot be read.
    std::optional<QStringList> names(int *error) const;

    // The folder name inside this one (a plain name), made when it is not
    // there and entered without following a link: a link under that name
    // fails with ELOOP, anything else but a folder with ENOTDIR, and either
    // is left as it is. Made with mode (less the umask). Null, with *error
    // set, on a failure.
    std::unique_ptr<OutputFolder> folder(const QString &name, int *error, mode_t mode = 0777) const;
    // What name is, a link itself rather than what it points to. Returns 0
    // or the errno.
    int status(const QString &name, struct ::stat *out) const;

    // Makes the file name (a plain name, no folder in it) and writes data
    // into it whole. A name that is taken, even by a dangling link, fails
    // with EEXIST and is left as it is. Returns 0 or the errno of the failure.
    int writeNew(const QString &name, const QByteArray &data) const;
    // The same, and on the disk before it returns, as a file another
    // computer reads from a shared folder must be.
    int writeNewSynced(const QString &name, const QByteArray &data) const;

    // Renames the file from to the name to where no file is: EEXIST when one
    // is, even a link, which is left as it is. Where the file system cannot
    // refuse to replace within the rename itself (some network shares), to
    // is first linked, or else made new, so that nothing of another's is
    // ever replaced. The folder is synced after it, where it can be read.
    // Returns 0 or the errno of the failure.
    int moveWhereNone(const QString &from, const QString &to) const;
    // Puts data under name as a new file, on the disk, renamed into place:
    // a reader sees the old file or the new one whole, and a link under that
    // name is replaced itself, never written through. Returns 0 or the errno;
    // on a failure the old file is left as it was.
    int replaceSynced(const QString &name, const QByteArray &data) const;
    // replaceSynced() in two steps, for files that are to change together:
    // each prepared first, then each put in place, so that a failure while
    // writing leaves every old file as it was. prepare() writes data into a
    // new hidden file, synced, and gives its name in *temporary; on a failure
    // nothing of it is left. replace() renames it over name; on a failure it
    // is removed. Either returns 0 or the errno.
    int prepare(const QString &name, const QByteArray &data, QString *temporary) const;
    int replace(const QString &temporary, const QString &name) const;
    // Removes the file name of the folder. Returns 0 or the errno.
    int remove(const QString &name) const;
    // Opens the file name of the folder to read, never through a link (ELOOP)
    // and without waiting on a pipe: the handle, or -1 with errno set.
    int openToRead(const QString &name) const;
    // Marks the file name (a link itself) as changed now. Returns 0 or the errno.
    int touch(const QString &name) const;

private:
    OutputFolder() = default;
    int write(const QString &name, const QByteArray &data, bool sync) const;

    int m_fd = -1;
    int m_openError = 0;
};

// OutputFolder::replaceSynced() of the file at path, in the folder it names.
// Returns 0 or the errno, that of opening the folder too.
int replaceFileSynced(const QString &path, const QByteArray &data);

} // namespace quiz::pack
