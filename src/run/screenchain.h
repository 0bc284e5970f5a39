// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed forward chain of screens and the run they belong to. The chain is
// built from one ordered list of screens; a screen's number, and so its name
// FormN, follow from its place there. Each screen is created the first time
// it is reached, loaded, then shown; a left screen is hidden, never
// destroyed, and its clock keeps ticking. The run state lives here, so
// independent runs can share one process.

#include "run/runclock.h"
#include "run/shuffle.h"
#include "run/ticker.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace quiz::ui {
class Screen;
}

namespace quiz::app {

class ScreenChain : public QObject {
    Q_OBJECT
public:
    // Builds one screen in its design state; the chain names and wires it up.
    using ScreenMaker = std::function<std::unique_ptr<ui::Screen>()>;

    // The first screen keeps the run's time, the last shows it as it was on
    // arrival, and those between mirror it.
    ScreenChain(std::vector<ScreenMaker> screens, TickerFactory tickers, RunState start = {});
    ~ScreenChain() override;

    // Creates, loads and shows the first screen.
    void start();
    // Leaves screen n for screen n+1: hide n, create n+1, load it, show it.
    void step(int n);
    // Ends the run at once: every clock stops, every window goes.
    void exit();
    // Says whether screen n may be made now (its pictures are ready). A step
    // to a screen it holds back waits, the screen before it staying in view,
    // until proceed() is called once it may.
    void setGate(std::function<bool(int n)> gate) { m_gate = std::move(gate); }
    void proceed();

    int count() const { return int(m_slots.size()); }
    ui::Screen *screen(int n) const; // null while its slot is empty
    int current() const { return m_current; }
    bool ended() const { return m_ended; }
    RunState &state() { return m_state; }
    const RunState &state() const { return m_state; }
    // What the run shows in an order of its own, as its screens were made.
    const RunOrder &order() const { return m_order; }
    void setOrder(RunOrder order) { m_order = std::move(order); }

signals:
    // A screen has been loaded (its Load done) and is about to be shown.
    void loaded(int n);
    // The run is over; the program ends with this status.
    void finished(int status);

private:
    struct Slot {
        ScreenMaker make;
        std::unique_ptr<ui::Screen> screen;
        std::unique_ptr<ui::Screen> ahead; // made before it is reached, in its design state
        Ticker *ticker = nullptr; // owned by the screen
    };

    void open(int n);
    // With every screen filling the display, the screens are shown one at a
    // time in one window made once: a step then paints anew and makes no window.
    void showOnStage(ui::Screen &s);
    // Makes screen n in its design state once screen n-1 has been drawn, so
    // that the step to it only loads and shows it.
    void makeAheadAfterPaint(int n);
    // Makes screen n ahead of its turn, when it is not made yet and may be.
    void makeAhead(int n);
    // The clock tick of screen n, as its ticker delivers it.
    void tick(int n);

    std::unique_ptr<QWidget> m_stage; // outlives the screens it holds
    std::vector<Slot> m_slots;
    TickerFactory m_tickers;
    RunState m_state;
    RunOrder m_order;
    std::function<bool(int n)> m_gate;
    int m_waiting = 0; // the screen a step waits to leave for the next
    int m_current = 0;
    bool m_ended = false;
    bool m_minutesOverflowed = false;
};

} // namespace quiz::app
