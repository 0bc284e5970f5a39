// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack's quiz written as quiz.json: what the loader reads back as the same
// quiz, laid out as a teacher reads and edits it.

#include "pack/pack.h"

#include <QByteArray>

namespace quiz::pack {

// quiz.json of the pack: keys in reading order, four spaces of indent, each
// list of numbers on one line ([720, 5640, 2415, 1335]). Its pictures are
// named by their files, as its catalogue has them.
QByteArray writeQuiz(const Pack &pack);

} // namespace quiz::pack
