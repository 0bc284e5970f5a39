// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a teacher's pack is read from: its folder, or the one .iqpack file
// it travels in. The loader asks either for files by their names in the
// pack, and either gives a file whole or says why not.

#include "pack/pack.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace quiz::pack {

class PackFiles {
public:
    virtual ~PackFiles() = default;

    enum class Fault {
        None,
        Missing,    // nothing of that name
        Outside,    // the name, or a link on its way, leads outside the pack
        NotAFile,   // a folder, a pipe, a device or a socket
        TooLarge,   // more bytes than allowed
        Unreadable, // the system refuses it, or the archive is damaged
    };
    struct File {
        Fault fault = Fault::None;
        qint64 size = 0; // as found, when it is too large or only its head is read
        QByteArray data;
        QString why;     // more on a fault, when there is more to say
        // What tells this very file from one written since or put in its
        // place, where the pack lies on disk: its device, inode, length and
        // times of change as the file read was. Empty for an archive's file.
        QByteArray stamp;
    };
    // The file at name, a path relative to the pack's top, read whole when
    // it has at most maxBytes.
    virtual File read(const QString &name, qint64 maxBytes) const = 0;
    // The file's first headBytes, with its whole size and its stamp, where the
    // pack lies on disk and the file has at most maxBytes: its header is read
    // now and the rest when it is needed. Else read() whole.
    virtual File readHead(const QString &name, qint64 maxBytes, qint64) const { return read(name, maxBytes); }
    // The file whose name differs from name's only in capitals, or an empty
    // text. Names are compared, never matched as patterns.
    virtual QString sameButCapitals(const QString &name) const = 0;
    // The pack as the loader's messages name it: "the pack's folder".
    virtual QString where() const = 0;
    // Whether read() may be called on another thread while this one reads too.
    virtual bool readAnywhere() const { return false; }
};

// Whether name can name a file of a pack at all: a path inside it, with no
// way up, nothing absolute, no embedded resource and no backslash.
bool isPackFileName(const QString &name);

// A path as the system names it, byte for byte. A name given on the command
// line may hold bytes that are no UTF-8 (a folder named in another
// encoding): each such byte is kept as a code unit of its own, U+DC80 to
// U+DCFF, which no decoded text holds alone, so that the path reaches the
// very file named; Qt's own decoding would make it another name.
QString decodedPath(const QByteArray &bytes);
QByteArray encodedPath(const QString &path);
// Whether anything is at path, and whether it is a folder; a link is followed.
bool exists(const QString &path);
bool isFolder(const QString &path);

struct OpenedPack {
    std::unique_ptr<PackFiles> files; // null when the pack cannot be read at all
    std::vector<Problem> problems;    // why it cannot
};

// The pack at path: a folder, or the archive in the regular file path
// (an .iqpack file, whatever its name ends in).
OpenedPack openPackFiles(const QString &path);

} // namespace quiz::pack
