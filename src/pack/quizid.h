// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A quiz's identity: what its runs are gathered by in a class's report,
// whatever its teacher changes in it from one version to the next. Given by
// the maker as a UUID; a pack or a run file gives it as untrusted text,
// held to a shape narrow enough to print and match without care.

#include <QString>
#include <QStringView>

namespace quiz::pack {

// Characters of an id at most: a UUID's, written without braces.
inline constexpr int kMaxQuizId = 36;

// Whether text is an id: 1 to kMaxQuizId characters, each a lower-case
// Latin letter, a digit or '-' (a UUID as the maker writes it, or a short
// name a teacher writes by hand, such as "electric-7").
bool isQuizId(QStringView text);

// A new id, made at random: another quiz's never.
QString newQuizId();

} // namespace quiz::pack
