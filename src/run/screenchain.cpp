// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/screenchain.h"

#include "model/names.h"
#include "ui/screen.h"

#include <QEvent>

namespace quiz::app {

namespace {

constexpr std::chrono::milliseconds kTick{1000};

// Tells once that the widget it watches has been painted, then goes.
class PaintWatch : public QObject {
    Q_OBJECT
public:
    explicit PaintWatch(QWidget *w) : QObject(w) { w->installEventFilter(this); }
signals:
    void painted();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            emit painted();
            deleteLater();
        }
        return false;
    }
};

// The first screen advances the time, the last shows it once, the others mirror it.
enum class ClockRole { Master, Mirror, Frozen };
ClockRole roleOf(int n, int count)
{
    return n == 1 ? ClockRole::Master : n == count ? ClockRole::Frozen : ClockRole::Mirror;
}

} // namespace

ScreenChain::ScreenChain(std::vector<ScreenMaker> screens, TickerFactory tickers, RunState start)
    : m_tickers(std::move(tickers)), m_state(start)
{
    Q_ASSERT(screens.size() >= 2);
    for (ScreenMaker &make : screens)
        m_slots.push_back({std::move(make), nullptr, nullptr});
}

ScreenChain::~ScreenChain() = default;

ui::Screen *ScreenChain::screen(int n) const
{
    return n >= 1 && n <= count() ? m_slots[n - 1].screen.get() : nullptr;
}

void ScreenChain::start()
{
    if (m_current == 0)
        open(1);
}

void ScreenChain::step(int n)
{
    if (m_ended || n != m_current || n >= count())
        return;
    if (m_gate && !m_gate(n + 1)) {
        m_waiting = n;
        return;
    }
    m_waiting = 0;
    m_slots[n - 1].screen->hide();
    open(n + 1);
}

void ScreenChain::proceed()
{
    if (m_waiting > 0)
        step(m_waiting);
    else if (m_stage && m_current > 0)
        makeAhead(m_current + 1); // its pictures may have been what it waited for
}

void ScreenChain::open(int n)
{
    Slot &slot = m_slots[n - 1];
    Q_ASSERT(!slot.screen);
    slot.screen = slot.ahead ? std::move(slot.ahead) : slot.make();
    ui::Screen &s = *slot.screen;
    s.setObjectName(QStringLiteral("Form%1").arg(n));
    connect(&s, &ui::Screen::nextRequested, this, [this, n] { step(n); });
    connect(&s, &ui::Screen::exitRequested, this, &ScreenChain::exit);
    // Closing any window through its frame ends the run as "Выход" does: no
    // run may go on with no window to see.
    connect(&s, &ui::Screen::closeRequested, this, &ScreenChain::exit);
    slot.ticker = m_tickers(&s);
    slot.ticker->setObjectName(ui::names::kTicker);
    connect(slot.ticker, &Ticker::ticked, this, [this, n] { tick(n); });
    m_current = n;

    // Load: show the time (but on the first screen, whose labels keep their
    // "00" until the first tick), then start the screen's clock.
    const ClockRole role = roleOf(n, count());
    if (role != ClockRole::Master) {
        ui::ClockText t = s.clock()->text();
        showTime(m_state, t);
        s.clock()->setText(t);
    }
    if (role != ClockRole::Frozen)
        slot.ticker->start(kTick);
    emit loaded(n);

    if (ui::wholeScreen()) {
        showOnStage(s);
        makeAheadAfterPaint(n + 1);
        return;
    }
    s.centre();
    s.show();
}

void ScreenChain::showOnStage(ui::Screen &s)
{
    if (!m_stage) {
        m_stage = std::make_unique<ui::Stage>();
        connect(static_cast<ui::Stage *>(m_stage.get()), &ui::Stage::closeRequested, this, &ScreenChain::exit);
    }
    static_cast<ui::Stage *>(m_stage.get())->present(s);
}

void ScreenChain::makeAheadAfterPaint(int n)
{
    if (n > count())
        return;
    // Once the screen shown last has been painted: making the next one then
    // takes nothing from the pupil's wait for this one.
    ui::Screen *shown = screen(n - 1);
    auto *watch = new PaintWatch(shown);
    connect(watch, &PaintWatch::painted, this, [this, n] { makeAhead(n); }, Qt::QueuedConnection);
}

void ScreenChain::makeAhead(int n)
{
    if (n > count())
        return;
    Slot &slot = m_slots[n - 1];
    // Not before its pictures are there: drawn now, it would show them missing.
    if (m_ended || slot.screen || slot.ahead || (m_gate && !m_gate(n)))
        return;
    slot.ahead = slot.make();
    if (m_stage)
        static_cast<ui::Stage *>(m_stage.get())->hold(*slot.ahead);
}

void ScreenChain::tick(int n)
{
    ui::Screen *s = screen(n);
    if (m_ended || !s)
        return;
    ui::ClockText t = s->clock()->text();
    switch (roleOf(n, count())) {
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
    s->clock()->setText(t);
}

void ScreenChain::exit()
{
    if (m_ended)
        return;
    m_ended = true;
    for (Slot &slot : m_slots) {
        if (!slot.screen)
            continue;
        slot.ticker->stop();
        slot.screen->hide();
    }
    if (m_stage)
        m_stage->hide();
    emit finished(0);
}

} // namespace quiz::app

#include "screenchain.moc"
