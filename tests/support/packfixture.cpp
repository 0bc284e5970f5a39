// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packfixture.h"

#include "builtin/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

namespace quiz::test {

void copyFolder(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so the target must not already hold these names. A failed
    // QVERIFY returns from this helper only.
    for (const QString &file : QDir(from).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file)));
}

void copyFullForm(const QString &to)
{
    copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), to);
    // The example's quiz.json is removed first because QFile::copy will not replace an existing
    // file.
    QVERIFY(QFile::remove(QDir(to).filePath(QStringLiteral("quiz.json"))));
    QVERIFY(QFile::copy(QStringLiteral(QUIZ_PACKS_DIR "/full-form.json"), QDir(to).filePath(QStringLiteral("quiz.json"))));
    // The copy is made writable by its owner, whatever permissions it was copied with, so that
    // editJson() can truncate and rewrite it.
    QVERIFY(QFile::setPermissions(QDir(to).filePath(QStringLiteral("quiz.json")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
}

pack::Loaded loadPack(const QString &dir)
{
    // The art's fonts are loaded before the pack is read.
    assets::loadArtFonts();
    return pack::load(dir);
}

QString problems(const pack::Loaded &loaded)
{
    QStringList lines;
    for (const pack::Problem &p : loaded.problems)
        lines << pack::describe(p);
    return lines.join(u'\n');
}

// Steps are consumed one per level of recursion. "name[i]" descends into element i of the array
// under name, and "[i]" into element i of the value itself. The edited array is then written back
// where it was found. For a plain key, an undefined result removes the key. For example,
// "tasks[0].fragments[1].region" arrives as three steps.
QJsonValue edited(const QJsonValue &at, QStringList steps, const QJsonValue &value)
{
    if (steps.isEmpty())
        return value;
    const QString step = steps.takeFirst();
    static const QRegularExpression indexed(QStringLiteral("^(\\w*)\\[(\\d+)\\]$"));
    if (const auto m = indexed.match(step); m.hasMatch()) {
        QJsonValue inner = m.captured(1).isEmpty() ? at : at[m.captured(1)];
        QJsonArray a = inner.toArray();
        const int i = m.captured(2).toInt();
        a[i] = edited(a[i], steps, value);
        inner = a;
        if (m.captured(1).isEmpty())
            return inner;
        QJsonObject o = at.toObject();
        o[m.captured(1)] = inner;
        return o;
    }
    QJsonObject o = at.toObject();
    const QJsonValue v = edited(o.value(step), steps, value);
    if (v.isUndefined())
        o.remove(step);
    else
        o[step] = v;
    return o;
}

pack::Place placeOf(const QString &path)
{
    // Each match is either a word or a bracketed index, and the dots between them are skipped.
    // "tasks[0].names[4]" becomes at("tasks").at(0).at("names").at(4).
    static const QRegularExpression step(QStringLiteral("(\\w+)|\\[(\\d+)\\]"));
    pack::Place place;
    for (auto it = step.globalMatch(path); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        place = m.hasCaptured(1) ? place.at(m.captured(1)) : place.at(m.captured(2).toLongLong());
    }
    return place;
}

void editJson(const QString &dir, const QString &path, const QJsonValue &value)
{
    QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The whole file is read and closed before it is reopened truncated. A root that is not an
    // object reads as an empty object.
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(edited(root, path.split(u'.'), value).toObject()).toJson());
}

void writeFile(const QString &dir, const QString &name, const QByteArray &data)
{
    QFile f(QDir(dir).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray a;
    for (double v : values)
        a.append(v);
    return a;
}

QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    return image;
}

QImage quarters(int w, int h, QImage::Format format)
{
    QImage img(w, h, format);
    QPainter p(&img);
    // Left and top halves round down. For a width of 5, the left quarters are 2 wide and the right
    // ones 3, so the four rectangles cover every pixel.
    const int halfW = w / 2, halfH = h / 2;
    const QRect quarter[4] = {{0, 0, halfW, halfH}, {halfW, 0, w - halfW, halfH}, {0, halfH, halfW, h - halfH},
                              {halfW, halfH, w - halfW, h - halfH}};
    for (int q = 0; q < 4; ++q)
        p.fillRect(quarter[q], QColor(kQuarterColours[std::size_t(q)]));
    return img;
}

QRgb quarterColour(int quarter, QImage::Format format)
{
    // The colour is read back from a 2 x 2 picture of that format, so it is what the format
    // actually stores. Quarter q lies at x = q % 2, y = q / 2, so quarter 2 is bottom left.
    return quarters(2, 2, format).pixel(quarter % 2, quarter / 2);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (QByteArray(format) == "jpeg")
        writer.setQuality(95);
    writer.write(image);
    return bytes;
}

QByteArray withOrientation(const QByteArray &jpeg, int orientation)
{
    // TIFF in Intel order: one directory of one entry, Orientation (0x0112), a SHORT.
    QByteArray tiff("II*\0\x08\0\0\0" "\x01\0" "\x12\x01\x03\0\x01\0\0\0", 18);
    tiff += char(orientation);
    tiff += QByteArray(3, '\0');
    tiff += QByteArray(4, '\0'); // no further directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes but not the marker. The TIFF part is 18 + 1 + 3
    // + 4 = 26 bytes, so the body is 32 and the length 34.
    const int length = int(body.size()) + 2;
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + body;
    return jpeg.left(2) + app1 + jpeg.mid(2); // after the start of image
}

std::array<QRgb, 4> corners(const QImage &image)
{
    // For a 100 x 80 picture the corners read are x 3 or 96 and y 3 or 76.
    const int in = 3, right = image.width() - 1 - in, bottom = image.height() - 1 - in;
    return {image.pixel(in, in), image.pixel(right, in), image.pixel(in, bottom), image.pixel(right, bottom)};
}

bool alike(QRgb a, QRgb b)
{
    // Each channel, alpha included, may differ by at most 24.
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
        && std::abs(qBlue(a) - qBlue(b)) <= 24 && std::abs(qAlpha(a) - qAlpha(b)) <= 24;
}

QString colourName(QRgb c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

void showsQuarters(const QImage &drawn, const QList<int> &order, QImage::Format format)
{
    const std::array<QRgb, 4> at = corners(drawn);
    // order[c] is the quarter expected at corner c, so {0, 1, 2, 3} means the picture is drawn as
    // made.
    for (int c = 0; c < 4; ++c) {
        const QRgb wanted = quarterColour(order[c], format);
        QVERIFY2(alike(at[std::size_t(c)], wanted), qPrintable(QStringLiteral("corner %1 is %2, not %3").arg(c)
                     .arg(colourName(at[std::size_t(c)]), colourName(wanted))));
    }
    // A few pixels off the middle, clear of what JPEG blurs there.
    const int x = drawn.width() / 2, y = drawn.height() / 2;
    // In a 100 x 80 picture the middle pixels read are (44, 34), which must be order[0], and (55,
    // 45), which must be order[3].
    const QRgb before = drawn.pixel(x - 6, y - 6), after = drawn.pixel(x + 5, y + 5);
    QVERIFY2(alike(before, quarterColour(order[0], format)) && alike(after, quarterColour(order[3], format)),
             qPrintable(QStringLiteral("the middle is %1 and %2").arg(colourName(before), colourName(after))));
}

QByteArray svgQuarters(const QString &root, double w, double h, const QString &before)
{
    const auto n = [](double v) { return QString::number(v, 'g', 12); };
    const auto fill = [](int q) { return QColor(kQuarterColours[std::size_t(q)]).name(); };
    // The first quarter's colour under all, so that no seam lets anything through.
    QString body = QStringLiteral("<rect width='%1' height='%2' fill='%3'/>").arg(n(w), n(h), fill(0));
    // Quarter q is w/2 by h/2; an odd q moves it right by w/2, and q of 2 or more moves it down by
    // h/2. Lengths are written with up to 12 significant digits.
    for (int q = 1; q < 4; ++q)
        body += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='%5'/>")
                    .arg(n(q % 2 ? w / 2 : 0), n(q / 2 ? h / 2 : 0), n(w / 2), n(h / 2), fill(q));
    // before goes after the root's opening tag, ahead of the drawing.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' %1>%2%3</svg>").arg(root, before, body).toUtf8();
}

} // namespace quiz::test
