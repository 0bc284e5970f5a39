// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/files.h"

#include "pack/archive.h"
#include "pack/folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace quiz::pack {

// Accepts only a name that stays inside the pack: not empty, not absolute, not a Qt resource path
// starting with ':', with no backslash and no ".." segment; "art/a.svg" passes, while "art/../x"
// and ":/x" fail.
bool isPackFileName(const QString &name)
{
    return !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.startsWith(u':') && !name.contains(u'\\')
        && !name.split(u'/').contains(QStringLiteral(".."));
}

OpenedPack openPackFiles(const QString &path)
{
    OpenedPack opened;
    // Adds one error for the whole path, not a warning, and returns the result with no files.
    const auto refuse = [&](const QString &what) {
        opened.problems.push_back({path, {}, what, false});
        return std::move(opened);
    };
    // What the path is decides how it is read; a link the user named is followed.
    struct stat st {};
    // stat rather than lstat, so a link the user named is followed to what it points at.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return refuse(QCoreApplication::translate("quiz::pack::Loader",
                                                      "does not exist; give a pack's folder or its .iqpack file"));
        return refuse(
            QCoreApplication::translate("quiz::pack::Loader", "cannot be read: %1").arg(qt_error_string(errno)));
    }
    // A regular file is read as an archive, which adds its own problems to the same list.
    if (S_ISREG(st.st_mode)) {
        opened.files = Archive::openFile(path, &opened.problems);
        return opened;
    }
    if (!S_ISDIR(st.st_mode))
        return refuse(QCoreApplication::translate(
            "quiz::pack::Loader", "is neither a folder nor a file; allowed: a pack's folder or its .iqpack file"));
    // Anything else still here is a folder, opened once and kept as the pack's files.
    auto folder = std::make_unique<Folder>(path);
    if (!folder->isOpen())
        return refuse(QCoreApplication::translate("quiz::pack::Loader", "cannot be opened as a folder: %1")
                          .arg(qt_error_string(errno)));
    opened.files = std::move(folder);
    return opened;
}

} // namespace quiz::pack
