// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What drives a screen's clock: something that, once started, reports a tick
// at its interval until it is stopped. The program uses a precise timer; a
// test hands the chain tickers it drives itself.

#include <QObject>

#include <chrono>
#include <functional>

namespace quiz::app {

class Ticker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;

signals:
    void ticked();
};

// Makes the ticker of one screen, owned by that screen.
using TickerFactory = std::function<Ticker *(QObject *owner)>;

// Precise 1-s timers: the tick of a hidden window keeps its pace.
TickerFactory timerTickers();

} // namespace quiz::app
