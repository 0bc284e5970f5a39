// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The naming check of the task screens and of the final test.

#include <QString>

namespace quiz::tasks {

// The exact text: same length and characters; case, blanks, е and ё all count.
inline bool isAnswer(const QString &typed, const QString &answer) { return typed == answer; }

} // namespace quiz::tasks
