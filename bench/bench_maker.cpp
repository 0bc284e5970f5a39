// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times what a teacher waits for in the quiz maker with photographs as a
// camera gives them (4000 x 3000 JPEG): a photograph taken in, the whole
// pack checked after a pause, and one task shown as the pupil will see it.
// Run it with QT_QPA_PLATFORM=offscreen; it prints a table and asserts nothing.

#include "teacher/makerwindow.h"
#include "teacher/photoview.h"
#include "pack/draft.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A camera's photograph: noise over a gradient, which JPEG cannot shrink much.
QByteArray cameraPhoto(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(64));
            line[x] = qRgb((x / 16 + n) & 255, (y / 12 + n) & 255, (seed * 40 + n) & 255);
        }
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPEG", 90);
    return bytes;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F>
double timed(F f, int runs = 3)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    constexpr int kTasks = 10;
    std::vector<QString> paths;
    for (int i = 0; i < kTasks; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(cameraPhoto(i));
        paths.push_back(path);
    }
    std::printf("photograph: 4000 x 3000 JPEG, %lld KiB\n", QFileInfo(paths[0]).size() / 1024);

    quiz::maker::MakerWindow window;
    std::printf("%-40s %10s\n", "step", "median ms");
    const double taking = timed([&] {
        quiz::pack::Draft d;
        QString fault;
        QFile f(paths[0]);
        f.open(QIODevice::ReadOnly);
        quiz::pack::addPicture(d, paths[0], f.readAll(), &fault);
    });
    std::printf("%-40s %10.1f\n", "a photograph taken in (made 2000 px)", taking);
    for (int n = 1; n <= kTasks; ++n) {
        window.addTask(paths[std::size_t(n - 1)]);
        quiz::pack::Draft d = window.document().draft();
        // Three fragments, as a teacher draws them on the photograph as kept (2000 x 1500).
        d.tasks.back().regions = {QRect(0, 0, 500, 400), QRect(750, 500, 500, 400), QRect(1400, 1000, 500, 400)};
        d.tasks.back().names = {QStringLiteral("Амперметр"), QStringLiteral("Вольтметр")};
        d.tasks.back().answer = d.tasks.back().names.front();
        window.document().change(QStringLiteral("bench"), d);
        if (n == 1 || n == 3 || n == kTasks) {
            // The first time draws the new photograph; after that, only what a change moves is drawn.
            const double first = timed([&] { (void)quiz::pack::loadDraft(window.document().draft()); }, 1);
            const double check = timed([&] { (void)quiz::pack::loadDraft(window.document().draft()); });
            const double shown = timed([&] { window.refreshNow(); });
            std::printf("%-40s %10.1f\n", qPrintable(QStringLiteral("%1 tasks checked, a new photograph").arg(n)),
                        first);
            std::printf("%-40s %10.1f\n", qPrintable(QStringLiteral("%1 tasks checked again").arg(n)), check);
            std::printf("%-40s %10.1f\n", qPrintable(QStringLiteral("%1 tasks checked, a task shown").arg(n)), shown);
        }
    }
    return 0;
}
