// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a teacher's pack of photographs for the bench to start from:
//   bench_photopack DIR TASKS WIDTH HEIGHT
// TASKS tasks, each a JPEG of WIDTH x HEIGHT shown at 400 x 300 with three
// fragments. The pixels are a smooth picture with a camera's grain, so that
// each file is about as large as a photograph of that size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: bench_photopack DIR TASKS WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int tasks = QByteArray(argv[2]).toInt(), w = QByteArray(argv[3]).toInt(), h = QByteArray(argv[4]).toInt();
    QDir().mkpath(dir);
    QJsonArray list;
    quint32 seed = 1;
    for (int t = 1; t <= tasks; ++t) {
        QImage photo(w, h, QImage::Format_RGB32);
        QPainter p(&photo);
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, QColor::fromHsv((t * 37) % 360, 120, 230));
        g.setColorAt(1, QColor::fromHsv((t * 37 + 150) % 360, 200, 90));
        p.fillRect(photo.rect(), g);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
        p.end();
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = int(seed >> 26) - 32;
                const QRgb c = line[x];
                line[x] = qRgb(qBound(0, qRed(c) + grain, 255), qBound(0, qGreen(c) + grain, 255),
                               qBound(0, qBlue(c) + grain, 255));
            }
        }
        const QString file = QStringLiteral("photo%1.jpg").arg(t);
        if (!photo.save(QDir(dir).filePath(file), "jpg", 92))
            return 1;
        auto region = [&](double x0, double y0, double x1, double y1) {
            return QJsonArray{int(x0 * w), int(y0 * h), int(x1 * w) - 1, int(y1 * h) - 1};
        };
        list.append(QJsonObject{
            {"photo", QJsonObject{{"file", file}, {"width", 400}, {"height", 300}}},
            {"fragments", QJsonArray{QJsonObject{{"region", region(0.1, 0.1, 0.3, 0.3)}},
                                     QJsonObject{{"region", region(0.5, 0.2, 0.7, 0.4)}},
                                     QJsonObject{{"region", region(0.3, 0.6, 0.5, 0.8)}}}},
            {"names", QJsonArray{"Амперметр", "Вольтметр", "Омметр"}},
            {"answer", "Вольтметр"}});
    }
    QSaveFile json(QDir(dir).filePath(QStringLiteral("quiz.json")));
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    json.write(QJsonDocument(QJsonObject{{"format", 2}, {"tasks", list}}).toJson());
    return json.commit() ? 0 : 1;
}
