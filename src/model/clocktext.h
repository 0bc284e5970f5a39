// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two texts a clock frame shows, as plain data.

#include <QString>

namespace quiz::ui {

struct ClockText {
    QString min = QStringLiteral("00");
    QString sec = QStringLiteral("00");
};

} // namespace quiz::ui
