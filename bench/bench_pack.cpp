// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a pack read from a folder crowded with other files, such as a
// school's shared folder, whose quiz.json names pictures the folder lacks:
// each is looked for under other capitals. Run it with
// QT_QPA_PLATFORM=offscreen; it prints a table and asserts nothing.
// Usage: bench_pack [OTHER FILES]

#include "pack/folder.h"
#include "pack/pack.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace quiz;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int others = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    for (int i = 0; i < others; ++i) {
        const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("other-%1.txt").arg(i)));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            qFatal("cannot make %s", name.constData());
        ::close(fd);
    }
    // As many missing pictures as the short form names: a photograph for each
    // of the tasks, a picture for each item of the final test.
    QByteArray json = "{\"format\": 2, \"tasks\": [";
    for (int t = 0; t < pack::kMaxTasks; ++t)
        json += QByteArray(t ? ", " : "") + "{\"photo\": \"missing-" + QByteArray::number(t)
            + ".jpg\", \"fragments\": [{\"region\": [0, 0, 9, 9]}], \"names\": [\"a\"], \"answer\": \"a\"}";
    json += "], \"final\": {\"items\": [";
    for (int i = 0; i < pack::kMaxFinalItems; ++i)
        json += QByteArray(i ? ", " : "") + "{\"picture\": \"item-" + QByteArray::number(i)
            + ".png\", \"answer\": \"a\"}";
    json += "]}}\n";
    QFile quiz(dir.filePath(QStringLiteral("quiz.json")));
    if (!quiz.open(QIODevice::WriteOnly) || quiz.write(json) != json.size())
        qFatal("cannot write quiz.json");
    quiz.close();

    QElapsedTimer t;
    t.start();
    const pack::Loaded loaded = pack::load(dir.path());
    const double load = t.nsecsElapsed() / 1e6;
    constexpr int kNames = 400;
    t.restart();
    const pack::Folder folder(dir.path());
    for (int i = 0; i < kNames; ++i)
        folder.sameButCapitals(QStringLiteral("Missing-%1.JPG").arg(i));
    const double looked = t.nsecsElapsed() / 1e6;
    std::printf("| step | ms |\n|---|---|\n");
    std::printf("| the pack read, %d pictures missing among %d other files (%zu problems) | %.0f |\n",
                pack::kMaxTasks + pack::kMaxFinalItems, others, loaded.problems.size(), load);
    std::printf("| %d missing names looked for under other capitals | %.0f |\n", kNames, looked);
    return 0;
}
