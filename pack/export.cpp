// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/export.h"

#include "assets/pictures.h"
#include "pack/newfile.h"
#include "pack/pack.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace quiz::pack {

namespace {

bool write(const OutputFolder &folder, const QString &dir, const QString &file, const QByteArray &data, QString *why)
{
    const int error = folder.writeNew(file, data);
    if (error == 0)
        return true;
    const QString path = QDir(dir).filePath(file);
    if (error == EEXIST || error == ELOOP)
        *why = QStringLiteral("%1 appeared in the folder while the pack was written; give a folder nobody else "
                              "writes to").arg(path);
    else
        *why = QStringLiteral("cannot write %1: %2").arg(path, qt_error_string(error));
    return false;
}

} // namespace

bool exportBuiltIn(const QString &dir, QString *why)
{
    if (!QDir().mkpath(dir)) {
        *why = QStringLiteral("cannot make the folder %1").arg(dir);
        return false;
    }
    // Others may write to the folder too: it is opened once, checked and
    // written through that handle, whatever its path names meanwhile.
    const OutputFolder out(dir);
    if (!out.isOpen()) {
        *why = QStringLiteral("cannot open the folder %1: %2").arg(dir, qt_error_string(out.openError()));
        return false;
    }
    int error = 0;
    const std::optional<bool> empty = out.isEmpty(&error);
    if (!empty) {
        *why = QStringLiteral("cannot read the folder %1: %2").arg(dir, qt_error_string(error));
        return false;
    }
    if (!*empty) {
        *why = QStringLiteral("%1 is not empty; give a new or empty folder").arg(dir);
        return false;
    }
    // The program's own pack, file for file: the art its quiz names, then
    // quiz.json, so that a pack cut short by a full disk is no pack at all.
    QStringList files;
    for (const assets::Picture *p : builtIn().pictures().rows())
        if (!p->isFragment() && !files.contains(p->art))
            files << p->art;
    files << QStringLiteral("quiz.json");
    for (const QString &file : std::as_const(files)) {
        QFile embedded(assets::kArtFolder + u'/' + file);
        if (!embedded.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("the file %1 is missing from the program").arg(file);
            return false;
        }
        if (!write(out, dir, file, embedded.readAll(), why))
            return false;
    }
    return true;
}

} // namespace quiz::pack
