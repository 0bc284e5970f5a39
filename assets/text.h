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

} // namespace quiz
