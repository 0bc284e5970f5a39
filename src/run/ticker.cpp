// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/ticker.h"

#include <QTimer>

namespace quiz::app {

namespace {

class TimerTicker : public Ticker {
public:
    explicit TimerTicker(QObject *owner) : Ticker(owner)
    {
        // A precise timer keeps to the millisecond, so a one-second clock does not drift.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::ticked);
    }

    void start(std::chrono::milliseconds interval) override { m_timer.start(interval); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

TickerFactory timerTickers()
{
    // Each call makes a new ticker with owner as its QObject parent, so it is deleted along with
    // its screen.
    return [](QObject *owner) -> Ticker * { return new TimerTicker(owner); };
}

} // namespace quiz::app
