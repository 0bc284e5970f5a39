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

bool isPackFileName(const QString &name)
{
    // A name is refused when it is empty, absolute, starts with ':', holds a backslash, or has
    // ".." as any of its slash-separated parts; "a/../b" fails, while "a..b" passes.
    return !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.startsWith(u':') && !name.contains(u'\\')
        && !name.split(u'/').contains(QStringLiteral(".."));
}

QString decodedPath(const QByteArray &bytes)
{
    const QString text = QFile::decodeName(bytes);
    // When Qt's decoding encodes back to the very same bytes, its text is kept; only otherwise is
    // the path rebuilt byte by byte below.
    if (QFile::encodeName(text) == bytes)
        return text;
    QString path;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes[i]);
        // The lead byte gives the length of a UTF-8 sequence (0xE2 asks for three bytes); the
        // sequence is kept only if all its bytes are there and decode and encode back unchanged.
        const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        const QByteArray character = bytes.mid(i, length);
        const QString decoded = QString::fromUtf8(character);
        if (character.size() == length && decoded.toUtf8() == character) {
            path += decoded;
            i += length;
        } else {
            // A byte that starts no valid sequence becomes U+DC00 plus its value: byte 0xFF
            // becomes U+DCFF, which encodedPath turns back into 0xFF.
            path += QChar(char16_t(0xdc00 + lead));
            ++i;
        }
    }
    return path;
}

QByteArray encodedPath(const QString &path)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        // A unit from U+DC80 to U+DCFF stands for one raw byte unless it follows a high surrogate;
        // the text before it is encoded as usual.
        if (c >= 0xdc80 && c <= 0xdcff && !(i > 0 && path[i - 1].isHighSurrogate())) {
            bytes += QFile::encodeName(path.mid(from, i - from));
            bytes += char(c - 0xdc00);
            from = i + 1;
        }
    }
    // With no such unit, from stays 0 and the whole path is encoded in one call.
    return from == 0 ? QFile::encodeName(path) : bytes + QFile::encodeName(path.mid(from));
}

bool exists(const QString &path)
{
    struct stat st {};
    // Any failure of stat, not only a missing path, reads as nothing there.
    return ::stat(encodedPath(path).constData(), &st) == 0;
}

bool isFolder(const QString &path)
{
    struct stat st {};
    return ::stat(encodedPath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

OpenedPack openPackFiles(const QString &path)
{
    OpenedPack opened;
    // Each refusal adds one problem carrying path and the message, and returns the pack with files
    // left null.
    const auto refuse = [&](const QString &what) {
        opened.problems.push_back({path, {}, what, false});
        return std::move(opened);
    };
    // What the path is decides how it is read; a link the user named is followed.
    struct stat st {};
    if (::stat(encodedPath(path).constData(), &st) != 0) {
        // A missing path, or one with a non-folder on its way, gets its own message; other
        // failures show the system's reason.
        if (errno == ENOENT || errno == ENOTDIR)
            return refuse(QCoreApplication::translate("quiz::pack::Loader",
                                                      "does not exist; give a pack's folder or its .iqpack file"));
        return refuse(
            QCoreApplication::translate("quiz::pack::Loader", "cannot be read: %1").arg(qt_error_string(errno)));
    }
    if (S_ISREG(st.st_mode)) {
        // Any regular file is read as an archive, whatever its name; the archive's own problems
        // land in the same list.
        opened.files = Archive::openFile(path, &opened.problems);
        return opened;
    }
    if (!S_ISDIR(st.st_mode))
        return refuse(QCoreApplication::translate(
            "quiz::pack::Loader", "is neither a folder nor a file; allowed: a pack's folder or its .iqpack file"));
    auto folder = std::make_unique<Folder>(path);
    // The errno shown is the one left by the folder's open.
    if (!folder->isOpen())
        return refuse(QCoreApplication::translate("quiz::pack::Loader", "cannot be opened as a folder: %1")
                          .arg(qt_error_string(errno)));
    opened.files = std::move(folder);
    return opened;
}

} // namespace quiz::pack
