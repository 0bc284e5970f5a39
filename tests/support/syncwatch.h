// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Watches a writer from outside with strace: this test program is run again
// in a mode of its own, and its system calls show whether each file was on
// the disk before it got its name.

#include <QString>
#include <QStringList>

namespace quiz::test {

struct SyncWatch {
    QString fault;     // why the writer could not be watched, or its own output when it failed
    int renames = 0;   // files renamed into place
    QStringList early; // renames of a file not synced since it was opened
    QStringList unsynced; // folders a file was renamed in that were not synced after it
};

// Runs this program with args under strace, in dir, and reads what it did.
SyncWatch watchSyncs(const QStringList &args, const QString &dir);

} // namespace quiz::test
