// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The run's elapsed time and the clock rules, as plain logic: the master tick
// that advances the time, the mirror tick that copies it, and the one-off
// display of a screen's Load. Clock texts are read back from what the labels
// show, so a mirror's minutes stay as they were until it rewrites them.

#include "model/clocktext.h"

#include <cstdint>
#include <optional>

namespace quiz::app {

struct RunState {
    std::optional<std::int16_t> timeSec; // empty until the first tick; counts as 0
    std::int32_t timeMin = 0;
};

using ui::ClockText;

// A label text shorter than two characters gets one "0" in front.
QString withLeadingZero(const QString &text);
// Decimal text of the seconds; empty while no tick has come yet.
QString secondsText(const RunState &state);

// Advances the time by one second and shows it. Returns false when the
// minutes cannot grow any further: the tick stops there, with the seconds
// already shown and the minutes left as they were.
bool masterTick(RunState &state, ClockText &clock);
// Copies the time; the minutes only on a tick that reads the seconds as 0.
void mirrorTick(RunState &state, ClockText &clock);
// Shows the time once, as a screen's Load does.
void showTime(const RunState &state, ClockText &clock);

} // namespace quiz::app
