// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/quizid.h"

#include <QUuid>

#include <algorithm>

namespace quiz::pack {

bool isQuizId(QStringView text)
{
    // Upper-case letters fail, so only a lower-case UUID passes; empty or overlong text fails
    // before any character is read.
    return !text.isEmpty() && text.size() <= kMaxQuizId && std::ranges::all_of(text, [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

// Qt writes the UUID as 36 lower-case hex digits and dashes, which isQuizId accepts.
QString newQuizId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace quiz::pack
