#include "app/screenchain.h"

#include "ui/screen.h"

#include <QLabel>

namespace quiz::app {

namespace {

constexpr int kTickMs = 1000;

// Form1 advances the time, Form2..Form9 mirror it, Form10 shows it once.
enum class ClockRole { Master, Mirror, Frozen };
constexpr ClockRole roleOf(int n)
{
    return n == 1 ? ClockRole::Master : n == kScreenCount ? ClockRole::Frozen : ClockRole::Mirror;
}

ClockText readClock(const ui::Screen &s)
{
    return {s.clock()->minutesLabel()->text(), s.clock()->secondsLabel()->text()};
}

void writeClock(ui::Screen &s, const ClockText &t)
{
    s.clock()->minutesLabel()->setText(t.min);
    s.clock()->secondsLabel()->setText(t.sec);
}

} // namespace

ScreenChain::ScreenChain(Factory factory, RunState start)
    : m_factory(std::move(factory)), m_state(start)
{
}

ScreenChain::~ScreenChain() = default;

ui::Screen *ScreenChain::screen(int n) const
{
    return n >= 1 && n <= kScreenCount ? m_slots[n - 1].get() : nullptr;
}

void ScreenChain::start()
{
    if (m_current == 0)
        open(1);
}

void ScreenChain::step(int n)
{
    if (m_ended || n != m_current || n >= kScreenCount)
        return;
    m_slots[n - 1]->hide();
    open(n + 1);
}

void ScreenChain::open(int n)
{
    auto &slot = m_slots[n - 1];
    Q_ASSERT(!slot);
    slot = m_factory(n);
    ui::Screen &s = *slot;
    connect(&s, &ui::Screen::nextRequested, this, [this, n] { step(n); });
    connect(&s, &ui::Screen::exitRequested, this, &ScreenChain::exit);
    // Closing any window through its frame ends the run as "Выход" does: no
    // run may go on with no window to see.
    connect(&s, &ui::Screen::closeRequested, this, &ScreenChain::exit);
    connect(s.timer(), &QTimer::timeout, this, [this, n] { tick(n); });
    m_current = n;

    // Load: show the time (but on the first screen, whose labels keep their
    // "00" until the first tick), then start the screen's clock.
    if (roleOf(n) != ClockRole::Master)
        showClock(n);
    if (roleOf(n) != ClockRole::Frozen)
        s.timer()->start(kTickMs);
    emit loaded(n);

    s.centre();
    s.show();
}

void ScreenChain::showClock(int n)
{
    ui::Screen &s = *m_slots[n - 1];
    ClockText t = readClock(s);
    showTime(m_state, t);
    writeClock(s, t);
}

void ScreenChain::tick(int n)
{
    ui::Screen *s = screen(n);
    if (m_ended || !s)
        return;
    ClockText t = readClock(*s);
    switch (roleOf(n)) {
    case ClockRole::Master:
        if (!masterTick(m_state, t) && !m_minutesOverflowed) {
            m_minutesOverflowed = true;
            qWarning("The run's minutes have reached their largest value; the clock stands still.");
        }
        break;
    case ClockRole::Mirror:
        mirrorTick(m_state, t);
        break;
    case ClockRole::Frozen:
        return;
    }
    writeClock(*s, t);
}

void ScreenChain::exit()
{
    if (m_ended)
        return;
    m_ended = true;
    for (auto &slot : m_slots) {
        if (!slot)
            continue;
        slot->timer()->stop();
        slot->hide();
    }
    emit finished(0);
}

} // namespace quiz::app
