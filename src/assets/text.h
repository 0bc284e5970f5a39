// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts are written in the sources as UTF-8; Qt wants them as QString.

#include <QString>

#include <string_view>

namespace quiz {

inline QString qstr(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
inline QString qstr(const char *utf8) { return QString::fromUtf8(utf8); }
inline const QString &qstr(const QString &text) { return text; }
inline QString qstr(QLatin1StringView latin1) { return latin1; }

} // namespace quiz
