// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// quiz.json as text, before and beside what Qt's JSON reader makes of it:
// the encodings an editor may have saved it in, and keys given twice in
// one object, which the reader passes over by keeping the last.

#include "pack/place.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quiz::pack {

// Keys given twice are reported up to this many, the earliest first; the
// rest are counted in one more line.
inline constexpr int kMaxKeysTwiceShown = 20;
// A key longer than this many characters is shortened in a reported place.
inline constexpr int kMaxKeyShown = 80;

struct JsonText {
    QByteArray utf8; // the text as UTF-8 without a byte order mark; empty when there is a fault
    QString fault;   // why the bytes are not text this program reads, for the whole file
};

// The bytes of quiz.json as UTF-8 text: UTF-8 with or without a byte order
// mark, or UTF-16 or UTF-32 with one. Any other bytes are a fault naming
// the first line that is not such text. A NUL is never text: it is what
// UTF-16 and UTF-32 without a mark are full of.
JsonText jsonText(const QByteArray &bytes);

struct TextProblem {
    Place place; // as the loader names it, e.g. tasks[1].answer
    QString what;
};

// Every key given more than once in one object of text, JSON that Qt's
// reader has taken, with the lines it stands on. Reads the text once, with
// a stack of its own as deep as the nesting; text that is not JSON ends the
// reading where it stops making sense, never past its end.
std::vector<TextProblem> keysGivenTwice(const QByteArray &text);

} // namespace quiz::pack
