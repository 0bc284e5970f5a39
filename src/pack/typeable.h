// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a pupil can type and tell apart: the one rule every answer and every
// name of a names list is held to. A pupil types on an ordinary keyboard and
// goes by what the screen shows. A character that shows as nothing, a space
// that is not the space bar's, a mark the keyboard types as part of its
// letter, or a letter of another alphabet that looks like one of the word's
// own makes a text that looks right and never is: the light stays red.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quiz::pack {

// Why a pupil cannot type the text as it is written, as a problem's reason,
// with every such character written out by its number ("U+200B"), never
// as itself; empty when a pupil can. Plain spaces, letters of one alphabet
// in a word (digits and punctuation belong to none), "ё" and every other
// letter a keyboard types whole are allowed.
QString untypeable(QStringView text);

// The text as a pupil sees it: what shows as nothing left out, every other
// space a plain one, a run of spaces one, a letter and its mark one letter.
// Two texts that look alike look() the same.
QString looks(QStringView text);

// Where in names a text stands that looks() as text does and is not text
// itself: two names a pupil cannot tell apart. -1 when none does.
qsizetype lookingAlike(const QStringList &names, const QString &text);

// The text with every character a pupil can neither see nor type written
// out in brackets, as "ампер[U+200B]метр": safe to print whatever it holds.
QString writtenOut(QStringView text);

// A character by its number, as "U+200B".
QString codePoint(char32_t c);

} // namespace quiz::pack
