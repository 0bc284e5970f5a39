// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack as one file, as teachers send it by e-mail or put it on a school's
// site: a zip archive of the pack's folder, named *.iqpack. It is read into
// memory and never unpacked to disk. Everything its directory says is
// checked before anything is inflated, and inflating stops at the limits
// whatever the directory said.
//
// The pack's files lie at the top of the archive, as when a teacher zips
// the files of the folder; or, when there is no quiz.json at the top, all
// in one folder, as when a teacher zips the folder itself. The folder
// "__MACOSX" that macOS adds beside it with its own bookkeeping is left
// aside; it counts to the limits all the same.

#include "pack/files.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct zip;

namespace quiz::pack {

inline constexpr int kMaxArchiveEntries = 200;           // files and folders
inline constexpr qint64 kMaxArchiveInflated = 64 << 20; // bytes, every file inflated
inline constexpr int kMaxCompressionRatio = 100;         // inflated : packed, a file's
// The archive file: what it holds, plus room for its own records.
inline constexpr qint64 kMaxArchiveFileBytes = kMaxArchiveInflated + (1 << 20);

// Whether path names an .iqpack file, in capitals or not.
bool isArchiveName(const QString &path);

class Archive final : public PackFiles {
public:
    // The archive in the regular file at path, read with a limit; null, with
    // the problems that stop it, when it is refused.
    static std::unique_ptr<Archive> openFile(const QString &path, std::vector<Problem> *problems);
    // The archive in bytes, its problems named after the file called name.
    static std::unique_ptr<Archive> open(QByteArray bytes, const QString &name, std::vector<Problem> *problems);
    ~Archive() override;
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    File read(const QString &name, qint64 maxBytes) const override;
    QString sameButCapitals(const QString &name) const override;
    QString where() const override { return QStringLiteral("the pack's .iqpack file"); }

    // The pack's files, by their names in the pack.
    QStringList files() const;
    // The bytes inflated so far, every file counted once.
    qint64 inflated() const { return m_inflated; }

private:
    struct Entry {
        quint64 index = 0;
        qint64 size = 0;   // inflated, as the directory says
        qint64 packed = 0; // in the archive
    };
    Archive() = default;
    File inflate(const Entry &entry, qint64 maxBytes) const;

    QByteArray m_bytes; // the archive, which libzip reads in place
    zip *m_zip = nullptr;
    QStringList m_names; // every entry's, as the archive gives it
    QString m_top;       // the folder the pack's files lie in: "" or "name/"
    QHash<QString, Entry> m_files;   // by name in the pack
    QStringList m_folders;           // names in the pack, each ending in '/'
    mutable QHash<QString, File> m_read; // each file inflated once
    mutable qint64 m_inflated = 0;
};

// The files, in this order, zipped into an archive in memory: deflated, as
// regular files that anyone may read, dated alike so that the same files
// give the same bytes. Nothing, with *error set, when libzip fails.
std::optional<QByteArray> zipFiles(const std::vector<std::pair<QString, QByteArray>> &files, QString *error);

} // namespace quiz::pack
