// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey: random clicks, keys, texts and clock ticks on whatever screen is
// showing, with now and then the move of a pupil who knows the answer, so
// that runs reach every screen. After every event it checks what must
// always hold. Seeded and reproducible: a failure prints the seed and the
// event number to replay.
//
//   monkey [--seed N] [--events N]

#include "screens/finaltest.h"
#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/picture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QWindow>

#include <cstdio>
#include <map>
#include <set>

using namespace quiz;
using namespace quiz::test;

namespace {

class Monkey {
public:
    // The generator is seeded with the same seed that report() and the failure line print, so a
    // given seed replays the same choices of event.
    explicit Monkey(quint32 seed) : m_seed(seed), m_random(seed) {}

    // Sends events; returns false at the first broken rule.
    bool run(long events);
    void report() const;

private:
    // Returns 0 to n - 1, uniformly; QRandomGenerator::bounded needs n greater than zero.
    int pick(int n) { return int(m_random.bounded(n)); }
    // pick(100) gives 0 to 99, so chance(50) is true for 50 of the 100 values, chance(0) never
    // holds and chance(100) always does.
    bool chance(int percent) { return pick(100) < percent; }
    QString randomText();

    void newRun();
    void clickAnywhere(ui::Screen *s);
    void clickSomeElement(ui::Screen *s);
    void pressSomeKey(ui::Screen *s);
    void typeSomething(ui::Screen *s);
    void tickSomeClock();
    void knowingMove(ui::Screen *s);

    // The rules; an empty string when all hold.
    QString broken();
    QString brokenOnTask(int n, tasks::TaskScreen *s);
    QString brokenOnFinal(closing::FinalTestScreen *s);
    QString brokenClock(int n);

    quint32 m_seed;
    QRandomGenerator m_random;
    std::unique_ptr<Run> m_run;
    QString m_lastEvent;
    // Screen numbers start again in each run, so newRun() clears this map.
    std::map<int, std::set<QString>> m_placed; // hidden loose pictures per screen, this run
    std::map<int, bool> m_emptyAtWrite; // the run had no seconds yet when the screen last wrote its clock
    // Screen numbers that were current at the start of any event, over all runs; report() lists
    // them.
    std::set<int> m_reached;
    // m_events counts events over all calls of run(), and m_runs counts every newRun().
    long m_runs = 0, m_events = 0;
};

// One pick in 20 gives each of three extreme texts: ten thousand Cyrillic letters, a million ASCII
// letters or three lone surrogates. The other 17 in 20 join one to four pieces from the list,
// chosen with repeats.
QString Monkey::randomText()
{
    static const QStringList pieces{
        QStringLiteral("динамометр"), QStringLiteral("Ёё"), QStringLiteral("manometer"), QStringLiteral("0123456789"),
        QStringLiteral("😀🧪"), QStringLiteral("е\u0301\u0308"), QStringLiteral("שלום مرحبا"),
        QStringLiteral("\t\r\n\u0000\u0007\u001b"), QStringLiteral(" "), QStringLiteral("\u200f\u202e"),
        QStringLiteral("Весы"), QStringLiteral("барометр "), QStringLiteral("\uFFFF")};
    switch (pick(20)) {
    case 0:
        return QString(10000, QChar(u'ж'));
    case 1:
        return QString(1000000, QChar(u'x'));
    case 2:
        return QString(3, QChar(0xD800)); // lone surrogates
    default: {
        QString text;
        // pick(4) + 1 runs from 1 to 4, so pick(4) == 2 joins three pieces.
        for (int i = pick(4) + 1; i > 0; --i)
            text += pieces[pick(int(pieces.size()))];
        return text;
    }
    }
}

// Replaces the whole Run and clears the per-run records. When screen n loads, it notes whether the
// run's timeSec was still zero, then notes it again after each tick of that screen's ticker.
// brokenClock() then knows whether a seconds label of "0" was written before the first second.
void Monkey::newRun()
{
    m_run = std::make_unique<Run>();
    m_placed.clear();
    m_emptyAtWrite.clear();
    app::ScreenChain *chain = &m_run->chain();
    QObject::connect(chain, &app::ScreenChain::loaded, chain, [this, chain](int n) {
        m_emptyAtWrite[n] = !chain->state().timeSec;
        QObject::connect(m_run->ticker(n), &app::Ticker::ticked, chain,
                         [this, chain, n] { m_emptyAtWrite[n] = !chain->state().timeSec; });
    });
    ++m_runs;
}

void Monkey::clickAnywhere(ui::Screen *s)
{
    // Both coordinates are in twips, from 0 to one less than the screen's size; a screen 100 twips
    // wide gives left 0 to 99.
    const int left = pick(ui::toTwips(s->width())), top = pick(ui::toTwips(s->height()));
    m_lastEvent = QStringLiteral("click at (%1, %2)").arg(left).arg(top);
    clickAt(s, left, top);
}

void Monkey::clickSomeElement(ui::Screen *s)
{
    // Only the screen's direct, visible children can be chosen. The event is recorded by object
    // name, so a failure can be replayed by name.
    QList<QWidget *> shown;
    for (QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown << w;
    QWidget *w = shown[pick(int(shown.size()))];
    m_lastEvent = QStringLiteral("click on ") + w->objectName();
    clickOn(s, qPrintable(w->objectName()));
}

void Monkey::pressSomeKey(ui::Screen *s)
{
    // Twenty key and modifier pairs, among them editing keys, Ctrl+V and Alt+F4.
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, {}}, {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}, {Qt::Key_Left, {}},
        {Qt::Key_Right, {}}, {Qt::Key_A, {}}, {Qt::Key_Z, {}}, {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_F4, Qt::AltModifier}};
    const auto &[key, mods] = keys[pick(int(std::size(keys)))];
    // Plain V is not in the table, so this is Ctrl+V. The clipboard gets random text first, so the
    // paste carries the same hostile text that typing does.
    if (key == Qt::Key_V)
        QGuiApplication::clipboard()->setText(randomText());
    m_lastEvent = QStringLiteral("key %1 (modifiers %2)").arg(key).arg(mods.toInt());
    pressKey(s, key, mods);
}

void Monkey::typeSomething(ui::Screen *s)
{
    // With no focused widget nothing is sent and m_lastEvent keeps the previous event's
    // description.
    QWidget *w = s->focusWidget();
    if (!w)
        return;
    const QString text = randomText();
    m_lastEvent = QStringLiteral("%1 characters typed into %2").arg(text.size()).arg(nameOf(w));
    // One key event carries the whole text, as an input method may send it.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

void Monkey::tickSomeClock()
{
    // Chooses any screen from 1 to the current one, not only the shown one. For example, current 3
    // with pick(3) == 0 ticks Form1 1 to 120 times.
    const int n = pick(m_run->chain().current()) + 1;
    const int times = pick(120) + 1;
    m_lastEvent = QStringLiteral("%1 ticks of Form%2").arg(times).arg(n);
    m_run->tick(n, times);
}

// What a pupil who knows the answer does next on this screen.
void Monkey::knowingMove(ui::Screen *s)
{
    // On a task screen it places one still-shown loose picture per event by clicking its Command
    // control, then the picture. Only when none is shown does it choose the answer in Combo1 and
    // click ImageRed2. On the final test it takes the shown red lights in order, but each is
    // skipped half the time, so the order of answers varies.
    if (auto *task = qobject_cast<tasks::TaskScreen *>(s)) {
        for (const pack::Fragment &f : task->task().fragments) {
            const QString loose = QStringLiteral("Image%1").arg(f.number);
            if (isShown(s, qPrintable(loose))) {
                m_lastEvent = QStringLiteral("knowing placement of ") + loose;
                clickOn(s, qPrintable(QStringLiteral("Command%1").arg(f.number)));
                clickOn(s, qPrintable(loose));
                return;
            }
        }
        if (isShown(s, "ImageRed2")) {
            m_lastEvent = QStringLiteral("knowing name");
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("Combo1"));
            combo->setCurrentIndex(combo->findText(task->task().answer));
            clickOn(s, "ImageRed2");
        }
    } else if (qobject_cast<closing::FinalTestScreen *>(s)) {
        // Without the return, the loop goes on to the next shown light; a light passed over here
        // may be answered on a later event.
        for (qsizetype i = 0; i < testQuiz().finalTest.items.size(); ++i) {
            const QString red = QStringLiteral("ImageR%1").arg(i + 1);
            if (isShown(s, qPrintable(red)) && chance(50)) {
                m_lastEvent = QStringLiteral("knowing name for ") + red;
                replaceText(s->findChild<QLineEdit *>(qstr(testQuiz().finalTest.items[i].field)),
                            qstr(testQuiz().finalTest.items[i].answer));
                clickOn(s, qPrintable(red));
                return;
            }
        }
    }
}

bool Monkey::run(long events)
{
    newRun();
    // e counts events within this call and is the number printed on failure. m_events goes on
    // counting for report().
    for (long e = 1; e <= events; ++e, ++m_events) {
        // A finished run is replaced before the next event, so one call can go through many runs.
        if (m_run->finished())
            newRun();
        const int n = m_run->chain().current();
        m_reached.insert(n);
        ui::Screen *s = m_run->screen(n);
        // When the arrow shows, half the events follow it, so that runs move on to later screens.
        if (isShown(s, "ImageNext") && chance(50)) {
            m_lastEvent = QStringLiteral("the arrow");
            clickOn(s, "ImageNext");
        } else {
            // Of the 100 rolls, 28 click anywhere, 20 click an element, 16 press a key, 10 type,
            // 12 tick a clock and 13 make a knowing move. On roll 99, four picks in five still
            // make a knowing move, so the window is closed through its frame on about one event in
            // 500.
            const int roll = pick(100);
            if (roll < 28)
                clickAnywhere(s);
            else if (roll < 48)
                clickSomeElement(s);
            else if (roll < 64)
                pressSomeKey(s);
            else if (roll < 74)
                typeSomething(s);
            else if (roll < 86)
                tickSomeClock();
            else if (roll < 99 || pick(5) > 0)
                knowingMove(s);
            else {
                m_lastEvent = QStringLiteral("window closed through its frame");
                s->windowHandle()->close();
            }
        }
        // The rules are checked after every event, and the first one broken ends the call.
        const QString why = broken();
        if (!why.isEmpty()) {
            std::printf("FAIL: seed %u, event %ld (%s): %s\n", m_seed, e, qPrintable(m_lastEvent), qPrintable(why));
            return false;
        }
    }
    return true;
}

// Exactly one screen is visible while the chain goes on, and none once it has ended. Then every
// screen up to the current one is checked in order: its task or final-test rules first, and its
// clock only if those hold.
QString Monkey::broken()
{
    app::ScreenChain &chain = m_run->chain();
    int visible = 0;
    for (int n = 1; n <= chain.count(); ++n)
        visible += chain.screen(n) && chain.screen(n)->isVisible();
    if (visible != (chain.ended() ? 0 : 1))
        return QStringLiteral("%1 screens visible").arg(visible);
    for (int n = 1; n <= chain.current(); ++n) {
        QString why;
        if (auto *task = qobject_cast<tasks::TaskScreen *>(chain.screen(n)))
            why = brokenOnTask(n, task);
        else if (auto *final = qobject_cast<closing::FinalTestScreen *>(chain.screen(n)))
            why = brokenOnFinal(final);
        if (why.isEmpty())
            why = brokenClock(n);
        if (!why.isEmpty())
            return QStringLiteral("Form%1: %2").arg(n).arg(why);
    }
    return {};
}

// A loose picture, once hidden, is recorded for this run, and seeing it shown again is a failure.
// For example, with three fragments of which two are hidden, placed() must be 2, and the screen
// must show ImageRed1 and hide ImageGreen1, Combo1 and both second lights. With all three hidden
// this flips, and exactly one of ImageRed2 and ImageGreen2 must show.
QString Monkey::brokenOnTask(int n, tasks::TaskScreen *s)
{
    const auto fragments = s->task().fragments;
    int selected = 0, hidden = 0;
    for (const pack::Fragment &f : fragments) {
        selected += s->assembly().isSelected(f.number);
        const QString loose = QStringLiteral("Image%1").arg(f.number);
        if (isShown(s, qPrintable(loose))) {
            if (m_placed[n].contains(loose))
                return loose + QStringLiteral(" came back");
        } else {
            ++hidden;
            m_placed[n].insert(loose);
        }
    }
    if (selected > 1)
        return QStringLiteral("%1 fragments selected").arg(selected);
    if (s->assembly().placed() != hidden || hidden > int(fragments.size()))
        return QStringLiteral("%1 placed, %2 pictures hidden").arg(s->assembly().placed()).arg(hidden);
    const bool complete = hidden == int(fragments.size());
    if (complete != isShown(s, "ImageGreen1") || complete == isShown(s, "ImageRed1")
        || complete != isShown(s, "Combo1")
        || complete != (isShown(s, "ImageRed2") || isShown(s, "ImageGreen2")))
        return QStringLiteral("lights and list do not match the assembly");
    // The list must always hold exactly the task's names, whatever text has been typed or pasted
    // into it.
    if (s->findChild<QComboBox *>(QStringLiteral("Combo1"))->count() != int(s->task().names.size()))
        return QStringLiteral("the list gained an item");
    if (isShown(s, "ImageNext") != isShown(s, "ImageGreen2"))
        return QStringLiteral("the arrow and the check light disagree");
    return {};
}

// The green lights ImageG1 to ImageG<item count> must match namesDone(), and the arrow shows
// exactly when six are green.
QString Monkey::brokenOnFinal(closing::FinalTestScreen *s)
{
    int green = 0;
    for (qsizetype i = 1; i <= testQuiz().finalTest.items.size(); ++i)
        green += isShown(s, qPrintable(QStringLiteral("ImageG%1").arg(i)));
    if (green != s->namesDone())
        return QStringLiteral("%1 names done, %2 green lights").arg(s->namesDone()).arg(green);
    if (isShown(s, "ImageNext") != (green == 6))
        return QStringLiteral("the arrow shows with %1 names").arg(green);
    return {};
}

// Digits only, at least two, seconds 00 to 59; a screen that last wrote its
// clock before the run's first second shows its seconds as "0". A shown
// clock's labels show the time it holds.
QString Monkey::brokenClock(int n)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{2,}$"));
    ui::Screen *s = m_run->screen(n);
    const ui::ClockText held = s->clock()->text();
    // The labels are compared only while the screen is visible; a hidden screen's clock is checked
    // only through the text it holds.
    if (s->isVisible() && (labelText(s, "LabelMin") != held.min || labelText(s, "LabelSec") != held.sec))
        return QStringLiteral("the labels show other than the clock holds");
    if (!digits.match(held.min).hasMatch())
        return QStringLiteral("the minutes read \"%1\"").arg(held.min);
    // operator[] gives false for a screen that never reported loading, so "0" is excused only when
    // it was written before the run's first second. "07" passes, while "5" and "60" fail below.
    if (held.sec == QLatin1String("0") && m_emptyAtWrite[n])
        return {};
    if (!digits.match(held.sec).hasMatch() || held.sec.toInt() > 59)
        return QStringLiteral("the seconds read \"%1\"").arg(held.sec);
    return {};
}

void Monkey::report() const
{
    QStringList reached;
    for (int n : m_reached)
        reached << QStringLiteral("Form%1").arg(n);
    // m_reached is a std::set, so the screens are listed in ascending order.
    std::printf("seed %u: %ld events, %ld runs, screens reached: %s\n", m_seed, m_events, m_runs,
                qPrintable(reached.join(' ')));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The monkey closes windows on purpose, and this keeps the application from quitting when the
    // last one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    quint32 seed = 1;
    long events = 2000;
    const QStringList args = QApplication::arguments();
    // Arguments are read in pairs. An unknown flag skips its following word, and a flag with no
    // value after it is ignored. Text that does not parse gives 0, either as the seed or as the
    // number of events.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--events"))
            events = args[i + 1].toLong();
    }
    Monkey monkey(seed);
    const bool held = monkey.run(events);
    monkey.report();
    // Exit status 1 means a rule broke; the report is printed either way.
    return held ? 0 : 1;
}
