// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack's folder, opened once. Files are read only from inside it: a name
// is resolved beneath the folder by the kernel, so that no link, no "..",
// and no folder swapped in while the pack is read can lead outside, and only
// a regular file is ever opened for reading (a named pipe, a device or a
// socket is refused before it is opened).

#include "pack/files.h"

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
#include <QString>

namespace quiz::pack {

class Folder final : public PackFiles {
public:
    explicit Folder(const QString &path);
    ~Folder() override;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    // The file at name, a path relative to the folder, read whole when it
    // has at most maxBytes.
    File read(const QString &name, qint64 maxBytes) const override;
    File readHead(const QString &name, qint64 maxBytes, qint64 headBytes) const override;
    // The entry of name's own folder whose name differs from name's only in
    // capitals, or an empty text. Names are compared, never matched as patterns.
    // Each folder is listed once, when first asked about: a pack naming
    // hundreds of missing pictures in a folder of a hundred thousand files is
    // told of at once, and a file put there later is not seen by this Folder.
    QString sameButCapitals(const QString &name) const override;
    QString where() const override { return QStringLiteral("the pack's folder"); }
    // Each read opens the file beneath the folder's handle and nothing else is changed.
    bool readAnywhere() const override { return true; }

private:
    File readUpTo(const QString &name, qint64 maxBytes, qint64 headBytes) const;
    int openBeneath(const QString &name, int flags) const;
    int openByRealPath(const QString &name, int flags) const;
    int m_fd = -1;
    // A folder's entries by their names with the capitals folded, by the folder's name.
    mutable QHash<QString, QMultiHash<QString, QString>> m_listings;
};

// Whether path lies inside the folder root, both written as real paths:
// "/a/pack-private/x" does not lie inside "/a/pack".
bool liesInside(const QString &root, const QString &path);

} // namespace quiz::pack
