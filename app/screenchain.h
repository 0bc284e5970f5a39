#pragma once
// The fixed forward chain of ten screens and the run they belong to. Each
// screen is created the first time it is reached, loaded, then shown; a left
// screen is hidden, never destroyed, and its clock keeps ticking. The run
// state lives here, so independent runs can share one process.

#include "app/runclock.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

namespace quiz::ui {
class Screen;
}

namespace quiz::app {

inline constexpr int kScreenCount = 10;

class ScreenChain : public QObject {
    Q_OBJECT
public:
    // Builds screen n (1-based) in its design state; the chain wires it up.
    using Factory = std::function<std::unique_ptr<ui::Screen>(int n)>;

    explicit ScreenChain(Factory factory, RunState start = {});
    ~ScreenChain() override;

    // Creates, loads and shows Form1.
    void start();
    // Leaves screen n for screen n+1: hide n, create n+1, load it, show it.
    void step(int n);
    // Ends the run at once: every timer stops, every window goes.
    void exit();

    ui::Screen *screen(int n) const; // null while its slot is empty
    int current() const { return m_current; }
    bool ended() const { return m_ended; }
    RunState &state() { return m_state; }
    const RunState &state() const { return m_state; }

signals:
    // A screen has been loaded (its Load done) and is about to be shown.
    void loaded(int n);
    // The run is over; the program ends with this status.
    void finished(int status);

private:
    void open(int n);
    // The clock tick of screen n, as its timer delivers it.
    void tick(int n);
    void showClock(int n);

    Factory m_factory;
    RunState m_state;
    std::array<std::unique_ptr<ui::Screen>, kScreenCount> m_slots;
    int m_current = 0;
    bool m_ended = false;
    bool m_minutesOverflowed = false;
};

} // namespace quiz::app
