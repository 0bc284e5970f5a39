// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test support for teachers' packs: a copy of a pack to spoil, its quiz.json
// edited at a JSON path, and the pack read as the program reads it.

#include "pack/pack.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace quiz::test {

// The files of a folder (not its subfolders) copied into another.
void copyFolder(const QString &from, const QString &to);
// A JSON path of a pack ("tasks[0].fragments[1].region") set to a value, or
// taken out with an undefined one.
QJsonValue edited(const QJsonValue &at, QStringList steps, const QJsonValue &value);
// The pack's quiz.json in dir with the value at path set, as edited() does.
void editJson(const QString &dir, const QString &path, const QJsonValue &value);
void writeFile(const QString &dir, const QString &name, const QByteArray &data);
QJsonArray numbers(std::initializer_list<double> values);
// A pack read with the art's fonts at hand, as the program reads one.
pack::Loaded loadPack(const QString &dir);
// Every problem of a read pack, a line each as --check-pack prints it.
QString problems(const pack::Loaded &loaded);
// The problem as --export-pack says it, or nothing.
inline QString said(const std::optional<pack::Problem> &problem)
{
    return problem ? pack::describe(*problem) : QString();
}

} // namespace quiz::test
