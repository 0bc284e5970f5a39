// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syncwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace quiz::test {

SyncWatch watchSyncs(const QStringList &args, const QString &dir)
{
    SyncWatch seen;
    // Without strace nothing can be watched, so the fault is reported and no run is made.
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        seen.fault = QStringLiteral("strace is missing: the writer's system calls cannot be watched");
        return seen;
    }
    const QString log = QDir(dir).filePath(QStringLiteral(".strace"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The leak checker stops the world with ptrace, which strace already holds.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    // -s 4096 keeps long quoted paths whole so the same name matches across lines, -qq keeps
    // strace's own messages out of the log, and only open, sync and rename calls are logged; the
    // program runs itself again with args.
    child.start(strace, QStringList{QStringLiteral("-qq"), QStringLiteral("-s"), QStringLiteral("4096"),
                                    QStringLiteral("-e"),
                                    QStringLiteral("trace=openat,fsync,fdatasync,rename,renameat,renameat2"),
                                    QStringLiteral("-o"), log, QCoreApplication::applicationFilePath()}
                        + args);
    // A run that lasts over two minutes, crashes or exits non-zero is reported with its own
    // output.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        seen.fault = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        if (seen.fault.isEmpty())
            seen.fault = QStringLiteral("the writer did not end well");
        return seen;
    }
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) {
        seen.fault = QStringLiteral("strace left no log");
        return seen;
    }
    const QString lines = QString::fromUtf8(file.readAll());
    file.close();
    QFile::remove(log);

    static const QRegularExpression opened(
        QStringLiteral("^openat\\((\\w+), (\"(?:[^\"\\\\]|\\\\.)*\"), ([A-Z_|]+)(?:, \\d+)?\\) += (\\d+)$"));
    static const QRegularExpression synced(QStringLiteral("^f(?:data)?sync\\((\\d+)\\) += 0$"));
    static const QRegularExpression renamed(QStringLiteral(
        "^renameat2?\\((\\w+), (\"(?:[^\"\\\\]|\\\\.)*\"), (\\w+), (\"(?:[^\"\\\\]|\\\\.)*\")(?:, \\w+)?\\) += 0$"));
    // For example, openat(AT_FDCWD, "x.tmp", O_WRONLY|O_CREAT, 0644) = 5 maps 5 to AT_FDCWD
    // "x.tmp"; fsync(5) = 0 marks that name synced; renameat(AT_FDCWD, "x.tmp", AT_FDCWD, "x") = 0
    // counts a rename, not early, and adds AT_FDCWD to unsynced.
    QHash<QString, QString> files; // what each handle was opened as: its folder's handle and name
    QSet<QString> onDisk;          // names, with their folder's handle, synced since they were opened
    for (const QString &line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        if (const auto m = opened.match(line); m.hasMatch()) {
            files.insert(m.captured(4), m.captured(1) + u' ' + m.captured(2));
            // Opening a name again forgets any earlier sync of it.
            onDisk.remove(m.captured(1) + u' ' + m.captured(2));
        } else if (const auto m = synced.match(line); m.hasMatch()) {
            const QString name = files.value(m.captured(1));
            onDisk.insert(name);
            // A synced handle opened as "." clears the folder handle it was opened from, so a
            // folder synced after its rename leaves unsynced.
            if (name.endsWith(QLatin1String(" \".\"")))
                seen.unsynced.removeAll(name.section(u' ', 0, 0));
        } else if (const auto m = renamed.match(line); m.hasMatch()) {
            ++seen.renames;
            if (!onDisk.contains(m.captured(1) + u' ' + m.captured(2)))
                seen.early << line;
            seen.unsynced << m.captured(3);
        }
    }
    return seen;
}

} // namespace quiz::test
