// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack as the quiz maker holds it while a teacher makes it: what the short
// form of quiz.json says, and the pictures themselves. It is read and written
// whole, and checked by the loader from memory as the quiz would read it.

#include "pack/pack.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quiz::pack {

struct DraftTask {
    QString photo; // a file of the draft
    QList<QRect> regions; // each fragment's, in the pixels of the photograph's file
    QStringList captions; // each fragment's, in the same order; empty, or none: the quiz's own
    QStringList names; // the list the pupil chooses from
    QString answer; // one of names
    QJsonObject kept; // further keys of the short form, such as "caption", kept as they were
    bool operator==(const DraftTask &) const = default;
};

struct DraftItem {
    QString picture; // a file of the draft
    QString answer; // as the pupil types it
    QStringList otherAnswers; // taken as right too, as the pack gives them
    bool operator==(const DraftItem &) const = default;
};

struct Draft {
    QList<DraftTask> tasks;
    QList<DraftItem> items; // the final test's
    QJsonObject kept; // "id", "title", "mark", "results", "marking" and "shuffle": as they were given, or as the maker set them
    QJsonObject finalKept; // the final test's keys but its items, kept as they were
    QMap<QString, QByteArray> files; // pictures, by their names in the pack
    bool operator==(const Draft &) const = default;
};

// quiz.json of the draft in the short form, laid out as a teacher reads it.
QByteArray writeDraft(const Draft &draft);

// The files a saved draft holds: quiz.json first, then every picture it
// names, once each; pictures no longer named are left out.
std::vector<std::pair<QString, QByteArray>> draftFiles(const Draft &draft);

// The draft checked and read as the quiz reads its pack, from memory; the
// drawings of its pictures are kept for the next time, as it is read again
// after every change.
Loaded loadDraft(const Draft &draft);

// A pack read back for making: a folder or an .iqpack file in the short
// form. What the maker cannot keep (a pack laid out in full, a file past
// the limits) refuses it, with the problems that say why.
struct OpenedDraft {
    std::optional<Draft> draft;
    std::vector<Problem> problems;
};
OpenedDraft openDraft(const QString &path);

// A picture added to the draft under a name of its own made from fileName
// (the name of the file it came from); its name, or, when a pack would
// refuse the picture, nothing with *fault saying why. A photograph larger
// than kMaxPictureSide either way, as cameras give them, is made that large,
// as the quiz never shows it larger: *reducedFrom, if given, then tells its
// own size (else it is left empty).
std::optional<QString> addPicture(Draft &draft, const QString &fileName, const QByteArray &bytes, QString *fault,
                                  QSize *reducedFrom = nullptr);

// Saves the draft as one .iqpack file at path, whole or not at all; gives why it failed, or nothing.
std::optional<QString> saveArchive(const Draft &draft, const QString &path);
// Names in the folder at dir that are not a file of the saved draft: what
// saving there would leave beside the pack.
QStringList othersIn(const QString &dir, const Draft &draft);
// Saves the draft's files into the folder at dir, made if it is not there,
// each file whole or not at all; gives why it failed, or nothing.
std::optional<QString> saveFolder(const Draft &draft, const QString &dir);

} // namespace quiz::pack
