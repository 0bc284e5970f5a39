// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test support for teachers' packs: a copy of a pack to spoil, its quiz.json
// edited at a JSON path, and the pack read as the program reads it.

#include "pack/pack.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>

namespace quiz::test {

// The files of a folder (not its subfolders) copied into another.
void copyFolder(const QString &from, const QString &to);
// The example pack with every value written out, as the full form gives
// it, copied into the folder to: the pack the tests spoil.
void copyFullForm(const QString &to);
// A JSON path of a pack ("tasks[0].fragments[1].region") set to a value, or
// taken out with an undefined one.
QJsonValue edited(const QJsonValue &at, QStringList steps, const QJsonValue &value);
// The pack's quiz.json in dir with the value at path set, as edited() does.
void editJson(const QString &dir, const QString &path, const QJsonValue &value);
void writeFile(const QString &dir, const QString &name, const QByteArray &data);
QJsonArray numbers(std::initializer_list<double> values);
// Pictures as a teacher's camera or editor saves them, made here: four
// quarters of four colours (top left, top right, bottom left, bottom right),
// so that a picture drawn turned, mirrored, cut or with bars is told at its
// corners and its middle.
inline constexpr std::array<QRgb, 4> kQuarterColours{qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                                                    qRgb(230, 220, 20)};
QImage quarters(int w, int h, QImage::Format format = QImage::Format_RGB32);
// A quarter's colour as a picture of the given format holds it.
QRgb quarterColour(int quarter, QImage::Format format = QImage::Format_RGB32);
// An image saved as PNG or JPEG (at a quality that keeps flat colours flat).
QByteArray encoded(const QImage &image, const char *format);
// A JPEG with an EXIF block before its pixels that gives its orientation (1
// to 8), as a phone writes it for a photograph taken turned.
QByteArray withOrientation(const QByteArray &jpeg, int orientation);
// The colours near the four corners of a picture, a few pixels in: top left,
// top right, bottom left, bottom right.
std::array<QRgb, 4> corners(const QImage &image);
// Colours alike but for what JPEG and scaling change.
bool alike(QRgb a, QRgb b);
QString colourName(QRgb c);
// Checks that a drawn picture shows the given quarters (as kQuarterColours
// counts them, in pictures of the given format) at its corners, and that
// they meet in its middle: drawn whole, neither cut nor barred.
void showsQuarters(const QImage &drawn, const QList<int> &order, QImage::Format format = QImage::Format_RGB32);
// SVG art of the four quarters over user units of w x h, its root given the
// attributes root, and what an editor adds before the drawing.
QByteArray svgQuarters(const QString &root, double w, double h, const QString &before = {});
// Pixels that no compression makes smaller (a PNG of them is about 4 bytes a
// pixel), and that tell any two seeds apart.
QImage noise(QSize size, quint32 seed);
// A pack read with the art's fonts at hand, as the program reads one.
pack::Loaded loadPack(const QString &dir);
// Every problem of a read pack, a line each as --check-pack prints it.
QString problems(const pack::Loaded &loaded);
// A place a table gives as a problem prints it, e.g. tasks[0].names[4],
// taken apart into its keys and indices. Only tests read one back: their
// tables hold no key with a dot or a bracket in it.
pack::Place placeOf(const QString &path);
// A place as a problem's line names it: its JSON path, and where that lies
// in words when a list is in it.
inline QString named(const QString &place)
{
    const QString words = pack::placeInWords(placeOf(place));
    return words.isEmpty() ? place : QStringLiteral("%1 (%2)").arg(place, words);
}
// The problem as --export-pack says it, or nothing.
inline QString said(const std::optional<pack::Problem> &problem)
{
    return problem ? pack::describe(*problem) : QString();
}

} // namespace quiz::test
