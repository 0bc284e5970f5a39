// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/runclock.h"

#include <limits>

namespace quiz::app {

QString withLeadingZero(const QString &text)
{
    // Only one "0" is added: an empty text becomes "0", "7" becomes "07", and "123" stays as it
    // is.
    return text.size() < 2 ? QStringLiteral("0") + text : text;
}

QString secondsText(const RunState &state)
{
    return state.timeSec ? QString::number(*state.timeSec) : QString();
}

bool masterTick(RunState &state, ClockText &clock)
{
    // Seconds not yet ticked count as 0, so the first tick shows 01; 59 plus one wraps to 0 and
    // carries a minute.
    int sec = state.timeSec.value_or(0) + 1;
    if (sec > 59)
        sec = 0;
    state.timeSec = std::int16_t(sec);
    clock.sec = withLeadingZero(secondsText(state));
    if (sec == 0) {
        if (state.timeMin == std::numeric_limits<std::int32_t>::max())
            return false;
        ++state.timeMin;
    }
    clock.min = withLeadingZero(QString::number(state.timeMin));
    return true;
}

void mirrorTick(RunState &state, ClockText &clock)
{
    if (state.timeSec.value_or(0) > 59)
        state.timeSec = 0;
    clock.sec = withLeadingZero(secondsText(state));
    if (state.timeSec.value_or(0) == 0)
        clock.min = QString::number(state.timeMin);
    // On other ticks clock.min is the label's own text, read back by the caller, so padding it
    // again leaves "07" as it was.
    clock.min = withLeadingZero(clock.min);
}

void showTime(const RunState &state, ClockText &clock)
{
    clock.sec = withLeadingZero(secondsText(state));
    clock.min = withLeadingZero(QString::number(state.timeMin));
}

} // namespace quiz::app
