// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "builtin/export.h"

#include "builtin/pictures.h"
#include "pack/archive.h"
#include "pack/newfile.h"
#include "pack/pack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>
#include <vector>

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
        return Problem{path,
                       {},
                       QCoreApplication::translate("quiz::pack::Loader",
                                                   "appeared in the folder while the pack was written; give a folder "
                                                   "nobody else writes to")};
    return Problem{
        path,
        {},
        QCoreApplication::translate("quiz::pack::Loader", "cannot be written: %1").arg(qt_error_string(error))};
}

// The program's own pack, file for file: the art its quiz names, then
// quiz.json; nothing when a file of it is missing from the program.
std::optional<std::vector<std::pair<QString, QByteArray>>> builtInFiles(Problem *missing)
{
    QStringList files;
    for (const assets::Picture *p : builtIn().pictures().rows())
        if (!p->isFragment() && !files.contains(p->art))
            files << p->art;
    files << QStringLiteral("quiz.json");
    std::vector<std::pair<QString, QByteArray>> out;
    for (const QString &file : std::as_const(files)) {
        QFile embedded(assets::kArtFolder + u'/' + file);
        if (!embedded.open(QIODevice::ReadOnly)) {
            *missing =
                Problem{file, {}, QCoreApplication::translate("quiz::pack::Loader", "is missing from the program")};
            return std::nullopt;
        }
        out.emplace_back(file, embedded.readAll());
    }
    return out;
}

// The folder dir made if it is not there; why not, if it cannot be.
std::optional<Problem> made(const QString &dir)
{
    if (QDir().mkpath(dir))
        return std::nullopt;
    return Problem{dir, {}, QCoreApplication::translate("quiz::pack::Loader", "cannot be made as a folder")};
}

// Why the folder dir, opened as out, cannot be written into, if it cannot.
std::optional<Problem> unopened(const OutputFolder &out, const QString &dir)
{
    if (out.isOpen())
        return std::nullopt;
    return Problem{dir,
                   {},
                   QCoreApplication::translate("quiz::pack::Loader", "cannot be opened as a folder: %1")
                       .arg(qt_error_string(out.openError()))};
}

} // namespace

std::optional<Problem> exportBuiltIn(const QString &dir)
{
    if (auto problem = made(dir))
        return problem;
    // Others may write to the folder too: it is opened once, checked and
    // written through that handle, whatever its path names meanwhile.
    const OutputFolder out(dir);
    if (auto problem = unopened(out, dir))
        return problem;
    int error = 0;
    const std::optional<bool> empty = out.isEmpty(&error);
    if (!empty)
        return Problem{dir,
                       {},
                       QCoreApplication::translate("quiz::pack::Loader", "cannot be read as a folder: %1")
                           .arg(qt_error_string(error))};
    if (!*empty)
        return Problem{
            dir, {}, QCoreApplication::translate("quiz::pack::Loader", "is not empty; give a new or empty folder")};
    // quiz.json last, so that a pack cut short by a full disk is no pack at all.
    Problem missing;
    const auto files = builtInFiles(&missing);
    if (!files)
        return missing;
    for (const auto &[file, data] : *files)
        if (auto problem = write(out, dir, file, data))
            return problem;
    return std::nullopt;
}

std::optional<Problem> exportBuiltInArchive(const QString &path)
{
    Problem missing;
    const auto files = builtInFiles(&missing);
    if (!files)
        return missing;
    QString failure;
    const std::optional<QByteArray> zipped = zipFiles(*files, &failure);
    if (!zipped)
        return Problem{path, {}, QCoreApplication::translate("quiz::pack::Loader", "cannot be made: %1").arg(failure)};
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (auto problem = made(dir))
        return problem;
    // Made new through the folder's handle, as a folder's pack is; an
    // archive cut short by a full disk has no directory, and no pack reads
    // from it.
    const OutputFolder out(dir);
    if (auto problem = unopened(out, dir))
        return problem;
    const int error = out.writeNew(info.fileName(), *zipped);
    if (error == EEXIST || error == ELOOP)
        return Problem{
            path, {}, QCoreApplication::translate("quiz::pack::Loader", "exists already; give the name of a new file")};
    if (error != 0)
        return Problem{
            path,
            {},
            QCoreApplication::translate("quiz::pack::Loader", "cannot be written: %1").arg(qt_error_string(error))};
    return std::nullopt;
}

} // namespace quiz::pack
