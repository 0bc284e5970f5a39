// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quiz being made: its draft, every change to it a step that can be
// undone, and where it was last saved.

#include "pack/draft.h"

#include <QObject>
#include <QUndoStack>

namespace quiz::maker {

// Keys under which steps in a row are one step: a rectangle moved key by
// key, a list of names typed letter by letter.
enum class Merge { None = -1, Region = 1, Names, ItemAnswer, QuizText, Caption, OtherAnswers };

class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    const pack::Draft &draft() const { return m_draft; }
    QUndoStack &steps() { return m_steps; }

    // The draft becomes after, as one step called what. A step with the same
    // merge key and part as the one before it joins that one.
    void change(const QString &what, pack::Draft after, Merge merge = Merge::None, int part = 0);
    // Starts again from draft, saved at path (empty: never saved), with nothing to undo. A draft without an id a
    // pack takes (a new quiz, or a pack made before ids were) gets a new one, which its first save writes.
    void reset(pack::Draft draft, const QString &path);
    // The quiz's id (pack/quizid.h): one through every step, undone or redone, as the quiz stays itself through its
    // edits; a copy saved as a quiz of its own is given another.
    QString identity() const { return m_identity; }
    void identify(const QString &id);

    QString path() const { return m_path; }
    // The draft is saved at path as it now is.
    void saved(const QString &path);
    bool modified() const { return !m_steps.isClean(); }

signals:
    // The draft is another now: by a change, an undo or a redo, or anew.
    void changed();

private:
    friend class Step;
    void set(const pack::Draft &draft);

    pack::Draft m_draft;
    QUndoStack m_steps;
    QString m_path;
    QString m_identity;
};

} // namespace quiz::maker
