// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packfixture.h"

#include "assets/pictures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace quiz::test {

void copyFolder(const QString &from, const QString &to)
{
    for (const QString &file : QDir(from).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file)));
}

pack::Loaded loadPack(const QString &dir)
{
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

void editJson(const QString &dir, const QString &path, const QJsonValue &value)
{
    QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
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

} // namespace quiz::test
