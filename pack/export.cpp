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

std::optional<Problem> write(const OutputFolder &folder, const QString &dir, const QString &file,
                             const QByteArray &data)
{
    const int error = folder.writeNew(file, data);
    if (error == 0)
        return std::nullopt;
    const QString path = QDir(dir).filePath(file);
    if (error == EEXIST || error == ELOOP)
        return Problem{path, {}, QStringLiteral("appeared in the folder while the pack was written; give a folder "
                                                "nobody else writes to")};
    return Problem{path, {}, QStringLiteral("cannot be written: %1").arg(qt_error_string(error))};
}

} // namespace

std::optional<Problem> exportBuiltIn(const QString &dir)
{
    if (!QDir().mkpath(dir))
        return Problem{dir, {}, QStringLiteral("cannot be made as a folder")};
    // Others may write to the folder too: it is opened once, checked and
    // written through that handle, whatever its path names meanwhile.
    const OutputFolder out(dir);
    if (!out.isOpen())
        return Problem{dir, {}, QStringLiteral("cannot be opened as a folder: %1").arg(qt_error_string(out.openError()))};
    int error = 0;
    const std::optional<bool> empty = out.isEmpty(&error);
    if (!empty)
        return Problem{dir, {}, QStringLiteral("cannot be read as a folder: %1").arg(qt_error_string(error))};
    if (!*empty)
        return Problem{dir, {}, QStringLiteral("is not empty; give a new or empty folder")};
    // The program's own pack, file for file: the art its quiz names, then
    // quiz.json, so that a pack cut short by a full disk is no pack at all.
    QStringList files;
    for (const assets::Picture *p : builtIn().pictures().rows())
        if (!p->isFragment() && !files.contains(p->art))
            files << p->art;
    files << QStringLiteral("quiz.json");
    for (const QString &file : std::as_const(files)) {
        QFile embedded(assets::kArtFolder + u'/' + file);
        if (!embedded.open(QIODevice::ReadOnly))
            return Problem{file, {}, QStringLiteral("is missing from the program")};
        if (auto problem = write(out, dir, file, embedded.readAll()))
            return problem;
    }
    return std::nullopt;
}

} // namespace quiz::pack
